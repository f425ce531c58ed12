// The Assistance settings dialog driven by clicks on its real boxes: the status it starts from,
// the one the boxes give, and the display box following the assistance box.

#include "display/parametres/FicheParamsInfosDynamiques.h"

#include "controls/cases/SXSkinCheckBox.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

namespace orv {
namespace {

void Cliquer(QWidget* ACase)
{
    QTest::mouseClick(ACase, Qt::LeftButton, Qt::NoModifier, QPoint(8, ACase->height() / 2));
}

TEST(FicheParamsInfosDynamiques, EtatDesCasesSelonLeStatut)
{
    const struct
    {
        int Statut;
        bool Assistance;
        bool AffichageActif;
        bool Affichage;
    } cas[] = {{0, false, false, false}, {1, true, true, true}, {2, true, true, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Statut);
        TFicheParamsInfosDynamiques fiche;
        fiche.SetStatut(c.Statut);
        EXPECT_EQ(fiche.CB_ActiverAssistance()->Checked(), c.Assistance);
        EXPECT_EQ(fiche.CB_ActiverAffichage()->isEnabled(), c.AffichageActif);
        EXPECT_EQ(fiche.CB_ActiverAffichage()->Checked(), c.Affichage);
        EXPECT_EQ(fiche.Statut(), c.Statut);
    }
}

TEST(FicheParamsInfosDynamiques, LesClicsDonnentLeStatut)
{
    TFicheParamsInfosDynamiques fiche;
    fiche.SetExplications(QStringLiteral("Les nouvelles de l'éditeur"));
    EXPECT_EQ(fiche.LabelExplications()->text(), "Les nouvelles de l'éditeur");
    EXPECT_EQ(fiche.Caption(), "Paramétrer le contenu du menu Assistance");
    fiche.SetStatut(2);
    fiche.show();

    // Display on, then assistance off: 0, the display box greyed and unchecked.
    Cliquer(fiche.CB_ActiverAffichage());
    EXPECT_EQ(fiche.Statut(), 1);
    Cliquer(fiche.CB_ActiverAssistance());
    EXPECT_EQ(fiche.Statut(), 0);
    EXPECT_FALSE(fiche.CB_ActiverAffichage()->isEnabled());
    EXPECT_FALSE(fiche.CB_ActiverAffichage()->Checked());
    // Assistance on again: 2, the display box stays unchecked.
    Cliquer(fiche.CB_ActiverAssistance());
    EXPECT_EQ(fiche.Statut(), 2);
    EXPECT_TRUE(fiche.CB_ActiverAffichage()->isEnabled());
    EXPECT_FALSE(fiche.CB_ActiverAffichage()->Checked());
    fiche.hide();
}

} // namespace
} // namespace orv
