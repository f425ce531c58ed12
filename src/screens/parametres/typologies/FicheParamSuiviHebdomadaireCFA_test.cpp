// The weekly tracking options: the boxes show the bits of the user's setting, a box released
// changes its bit only and writes the set at once, a week chosen is written at once.

#include "screens/parametres/typologies/FicheParamSuiviHebdomadaireCFA.h"

#include "business/testing/BaseEssaiRelations.h"
#include "users/parametres/EnumerationsParametresUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "values/numerique/BitSet.h"

#include <QCheckBox>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace orv {
namespace {

using S = TypeAffichageRealiseSemaineConcernee;

// Parametres is built on F.Base, so F has to stay declared before it: members are built in
// declaration order and destroyed in the reverse one.
class FicheParamSuiviHebdomadaireCFAEssai : public ::testing::Test
{
protected:
    test::TBaseEssaiVide F;
    TParametresUtilisateur Parametres{*F.Base};
};

TEST_F(FicheParamSuiviHebdomadaireCFAEssai, UneCaseNeChangeQueSonBit)
{
    struct Cas
    {
        const char* Case;
        uint32_t Avant;
        uint32_t Apres;
    };
    // Each row pairs the bits before one click with the bits after it. From 0xFFFF,
    // CheckBoxPeriode clears 0x0100 and leaves 0xFEFF; from 0x0001 the same box sets it and gives
    // 0x0101. Both directions are needed to show a toggle.
    const Cas cas[] = {
        {"CheckBoxPeriode", 0xFFFFu, 0xFEFFu},
        {"CheckBoxPeriode", 0x0001u, 0x0101u},
        {"CheckBoxT2Th", 0x0000u, 0x0010u},
        {"CheckBoxRealise", 0x8003u, 0x8001u},
        {"CheckBoxT2Realise", 0x00FFu, 0x00DFu},
    };
    for (const Cas& c : cas) {
        Parametres.SetSuiviHebdomadaireCFA(BitSet{c.Avant});
        TFicheParamSuiviHebdomadaireCFA fiche(Parametres);
        fiche.show();
        // Every box is compared with its own bit, so a box tied to a wrong bit fails even when it
        // is not the one clicked.
        for (size_t i = 0; i < BitsSuiviHebdomadaireCFA.size(); ++i)
            EXPECT_EQ(fiche.CasesACocher[i]->isChecked(), (c.Avant & BitsSuiviHebdomadaireCFA[i].Valeur) != 0)
                << BitsSuiviHebdomadaireCFA[i].NomCase;
        QCheckBox* boite = fiche.findChild<QCheckBox*>(QString::fromLatin1(c.Case));
        ASSERT_NE(boite, nullptr) << c.Case;
        test::CliquerCase(*boite);
        // The setting is read while the dialog is still open, so a write put off until closing
        // would fail here.
        EXPECT_EQ(Parametres.SuiviHebdomadaireCFA().Bits, c.Apres) << c.Case << " from " << c.Avant;
    }
}

TEST_F(FicheParamSuiviHebdomadaireCFAEssai, LaSemaineChoisieEstEcrite)
{
    Parametres.SetAffichageRealiseSemaineConcernee(S::SemaineCourante);
    TFicheParamSuiviHebdomadaireCFA fiche(Parametres);
    fiche.show();
    EXPECT_TRUE(fiche.RBSemaineCourante->isChecked());
    struct Cas
    {
        QRadioButton* Bouton;
        S Attendu;
    };
    // The current week comes last because its button is already checked on opening; after the two
    // others, clicking it is a real change.
    for (const Cas& c : {Cas{fiche.RBSemaineFiltre, S::SemaineFiltre}, Cas{fiche.RBSemainePrecedente, S::SemainePrecedente},
                         Cas{fiche.RBSemaineCourante, S::SemaineCourante}}) {
        test::CliquerCase(*c.Bouton);
        EXPECT_EQ(Parametres.AffichageRealiseSemaineConcernee(), c.Attendu) << c.Bouton->objectName().toStdString();
    }
}

} // namespace
} // namespace orv
