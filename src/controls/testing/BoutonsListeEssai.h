#pragma once
// For tests: a user's clicks on the buttons of a skinned list's right bar, its key button (the
// column customisation) and its level buttons, each in its middle as CliquerBouton clicks. A list
// that has not the button fails the test, as the user finds no button to click.
//
//   test::CliquerCle(*ecran.Liste());
//   test::CliquerNiveau(*ecran.Liste(), 1);

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ClicsEssai.h"

#include <gtest/gtest.h>

namespace orv::test {

inline void CliquerCle(TSXSkinListe& AListe)
{
    TSXFlatBoutonImage* cle = AListe.PanelDroite()->Bouton(TBoutonListe::Cle);
    ASSERT_NE(cle, nullptr) << AListe.objectName().toStdString() << ": the list has no key button";
    CliquerBouton(*cle);
}

// The button of that level, from 1 (the first level alone) to the list's number of levels (every
// level); the bar shows the highest level at its top.
inline void CliquerNiveau(TSXSkinListe& AListe, int ANiveau)
{
    ASSERT_GE(ANiveau, 1);
    ASSERT_LE(ANiveau, AListe.NombreNiveaux()) << AListe.objectName().toStdString();
    TSXFlatBoutonImage* bouton = AListe.PanelDroite()->BoutonCumul(AListe.NombreNiveaux() - ANiveau);
    ASSERT_NE(bouton, nullptr) << AListe.objectName().toStdString() << ": no button for level " << ANiveau;
    CliquerBouton(*bouton);
}

} // namespace orv::test
