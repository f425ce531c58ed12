#pragma once
// For tests: a command of the test runner's window chosen as the developer does, by a click on its
// button in the row above the tree ("Exécuter", "Sélectionner les échecs"...); the button must be
// on show and enabled.
//
//   test::CliquerCommandeDuLanceur(fenetre, *fenetre.RunAction);

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/testing/ClicsEssai.h"
#include "selftest/lanceur/GUITestRunner.h"

#include <QAction>

#include <gtest/gtest.h>

namespace orv::test {

inline void CliquerCommandeDuLanceur(TGUITestRunner& ALanceur, const QAction& ACommande)
{
    auto* bouton = ALanceur.findChild<TSXbsSkinButton*>(QStringLiteral("Btn") + ACommande.objectName());
    ASSERT_NE(bouton, nullptr) << "the runner has no button for " << ACommande.objectName().toStdString();
    CliquerBouton(*bouton);
}

} // namespace orv::test
