#pragma once
// For the program tests that change owners: in the owner dialog on screen, the first user of its
// owner list other than the one shown (or the one of a given name), clicked in the opened list and validated by the button,
// as an administrator of the profile does. When the list is disabled (a user who may not change
// owners) or offers nobody else, the dialog is cancelled, so that the test fails rather than
// waits on it.
//
//   QTimer::singleShot(20, &garde, [&] { choisi = test::DonnerAutreProprietaire(*fiche, listeOuverte); });

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/testing/ClicsEssai.h"
#include "screens/listes/dialogues/FicheProprio.h"

#include <QString>

#include <gtest/gtest.h>

namespace orv::test {

// The user clicked and validated, empty when the dialog was cancelled; AListeOuverte tells
// whether the owner list was enabled. With ANom, the other user of that name (none: cancelled).
inline QString DonnerAutreProprietaire(TFicheProprio& AFiche, bool& AListeOuverte, const QString& ANom = QString())
{
    TSXbsSkinComboBox& combo = *AFiche.ComboBoxProprietaire();
    AListeOuverte = combo.isEnabled();
    int ligne = -1;
    for (int i = 0; i < combo.count() && ligne < 0; ++i)
        if (i != combo.currentIndex() && (ANom.isEmpty() || combo.itemText(i) == ANom))
            ligne = i;
    if (AListeOuverte && ligne >= 0) {
        ChoisirDansLaListe(combo, ligne);
        EXPECT_EQ(combo.currentIndex(), ligne) << "the owner list does not show the user clicked";
    }
    if (!AListeOuverte || ligne < 0 || combo.currentIndex() != ligne) {
        CliquerBouton(*AFiche.BtnAnnuler());
        return QString();
    }
    const QString choisi = combo.currentText();
    CliquerBouton(*AFiche.BtnValider());
    return choisi;
}

} // namespace orv::test
