// The course information order frame over the default table of block lines and settings in
// memory: which rows may move, the hidden site line, ticks, the sub-frame of the selected line,
// the order-number frame and the colour choice.
#include "screens/planning/config/FicheChoixAffichageCoursOrdre.h"
#include "screens/planning/config/FicheChoixAffichageGrillePromoTDOpt.h"
#include "screens/planning/config/FicheChoixAffichageNumeroOrdreSeance.h"
#include "screens/planning/config/FicheChoixChampsAffichageSalles.h"
#include "screens/planning/config/ParametresAffichagePlanningEssai.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/mobilier/SXSkinPuceTitre.h"
#include "controls/testing/ClicCelluleListeEssai.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

namespace orv {
namespace {

using GR = TypeGenreRessourceEx;
using GA = TypeGenreAAfficher;

// The table and the settings are members, so they outlive the pages made in a test body; the pages
// only hold references to them. GoogleTest builds a new fixture for each test, so an order changed
// in one test is not seen by the next.
class OrdreCours : public ::testing::Test
{
protected:
    void SetUp() override { FInfos.RemplirParDefaut(); }

    // The page on show as its own window, so that its controls take clicks.
    Possede<TFicheChoixAffichageCoursOrdre> Creer(GR AGenre)
    {
        auto f = FairePossede<TFicheChoixAffichageCoursOrdre>(nullptr, FParametres, FInfos);
        f->SetGenreRessource(AGenre);
        f->show();
        // Qt delivers the pending show and layout events here, so the cells and buttons have their
        // final places before a test clicks on them.
        QApplication::processEvents();
        return f;
    }
    // A click on the line's label (the column beside its tick) selects it.
    static void Selectionner(TFicheChoixAffichageCoursOrdre& AFrame, int32_t ARow)
    {
        test::CliquerCellule(*AFrame.ListGenres(), 1, uint32_t(ARow));
        // A failed ASSERT returns from this helper only; the calling test then goes on with
        // whatever row is selected.
        ASSERT_EQ(AFrame.ListGenres()->NombreLignesSelectionnees(), 1);
        ASSERT_EQ(AFrame.ListGenres()->LigneSelectionnee(1), uint32_t(ARow));
    }
    // Only for pairs that the default table holds, since the line found is dereferenced directly.
    uint32_t Rang(GR AGenre, GA ALigne) const { return FInfos.Chercher(AGenre, ALigne)->RangAffiche; }

    test::TParametresAffichagePlanningEssai FParametres;
    TXiInfoAfficheePlanning FInfos;
};

TEST_F(OrdreCours, LeLignePublicResteEnTete)
{
    // The three kinds share one table. The only move tried in the loop must be refused, so each
    // page starts from the default order.
    for (GR genre : {GR::GroupeEx, GR::ClasseEx, GR::EleveEx}) {
        SCOPED_TRACE(int(genre));
        auto f = Creer(genre);
        // Up is refused on both rows for different reasons: row 1 is the public line itself, and
        // row 2 would take its place. Row 3 is the first one free to go both ways.
        for (int32_t r : {1, 2}) {
            Selectionner(*f, r);
            EXPECT_FALSE(f->BtnUp()->isEnabled()) << r;
        }
        Selectionner(*f, 3);
        EXPECT_TRUE(f->BtnUp()->isEnabled());
        EXPECT_TRUE(f->BtnDown()->isEnabled());
        // Moving row 2 up does nothing.
        Selectionner(*f, 2);
        // The disabled button's handler reached in code, where no click can.
        f->BtnUpClick();
        EXPECT_EQ(Rang(genre, GA::AffClasse), 1u);
    }
    // Teachers have no fixed first line, so only the ends of the list disable a button: up on row
    // 1, down on row 8, the last one while sites are shown.
    auto f = Creer(GR::ProfesseurEx);
    Selectionner(*f, 2);
    EXPECT_TRUE(f->BtnUp()->isEnabled());
    Selectionner(*f, 1);
    EXPECT_FALSE(f->BtnUp()->isEnabled());
    Selectionner(*f, 8);
    EXPECT_FALSE(f->BtnDown()->isEnabled());
}

TEST_F(OrdreCours, SansSitesLaLigneSiteGardeSonRang)
{
    FParametres.Sites = false;
    auto f = Creer(GR::ProfesseurEx);
    EXPECT_EQ(f->NombreLignes(), 7);
    // The list counts one row more than there are lines, as the rows of lines are numbered from 1.
    EXPECT_EQ(f->ListGenres()->RowCount(), 8);
    Selectionner(*f, 1);
    // The subject starts at rank 1. Three clicks take it to ranks 2, 3 and 4; the fourth must jump
    // over the hidden rank 5.
    for (int i = 0; i < 4; ++i)
        test::CliquerBouton(*f->BtnDown());
    // Past the rooms (rank 4), the weighting (rank 6) comes next: the site keeps rank 5.
    EXPECT_EQ(Rang(GR::ProfesseurEx, GA::AffMatiere), 6u);
    // The two neighbours exchange ranks, nothing is shifted: the weighting receives 4, the rank
    // the subject has just left.
    EXPECT_EQ(Rang(GR::ProfesseurEx, GA::AffPond), 4u);
    EXPECT_EQ(Rang(GR::ProfesseurEx, GA::AffSite), 5u);
    // Rows and ranks part from the hidden line on: rows 1 to 4 show ranks 1 to 4, row 5 shows rank
    // 6. The selection has to follow the moved line to that row.
    EXPECT_EQ(f->LigneDeRangee(5)->GenreAffiche, GA::AffMatiere);
    EXPECT_EQ(f->ListGenres()->LigneSelectionnee(1), 5u);
    // One click up undoes the jump, from rank 6 straight back to 4.
    test::CliquerBouton(*f->BtnUp());
    EXPECT_EQ(Rang(GR::ProfesseurEx, GA::AffMatiere), 4u);
    EXPECT_EQ(Rang(GR::ProfesseurEx, GA::AffSite), 5u);
}

TEST_F(OrdreCours, UneLigneDecocheeDisparaitDesBlocs)
{
    auto f = Creer(GR::SalleEx);
    // A copy taken before any click, which later changes to the table cannot alter.
    const TypeArrayOfGenreAAfficher avant = FInfos.ListeGenreAfficher(GR::SalleEx, true);
    // The expected list below is the old one without its first element, which holds only if the
    // row clicked is the first line drawn.
    ASSERT_EQ(f->LigneDeRangee(1)->GenreAffiche, GA::AffMatiere);
    test::CliquerCellule(*f->ListGenres(), 0, 1); // the tick
    TypeArrayOfGenreAAfficher attendu(avant.begin() + 1, avant.end());
    EXPECT_EQ(FInfos.ListeGenreAfficher(GR::SalleEx, true), attendu);
    // Hiding a line leaves its rank alone; that is why the second click brings back exactly the
    // earlier list, with the subject in front.
    EXPECT_EQ(Rang(GR::SalleEx, GA::AffMatiere), 1u);
    test::CliquerCellule(*f->ListGenres(), 0, 1); // the tick
    EXPECT_EQ(FInfos.ListeGenreAfficher(GR::SalleEx, true), avant);
}

TEST_F(OrdreCours, UnePartieMontreLesLignesDesClasses)
{
    auto f = Creer(GR::PartieEx);
    // A part has no lines of its own here: the combo box must stand on the classes, whose nine
    // lines begin with the public one.
    EXPECT_EQ(f->GenreChoisi(), GR::ClasseEx);
    EXPECT_EQ(f->NombreLignes(), 9);
    EXPECT_EQ(f->LigneDeRangee(1)->GenreAffiche, GA::AffClasse);
    EXPECT_EQ(TFicheChoixAffichageCoursOrdre::LibelleLigne(GA::AffClasse, GR::ProfesseurEx), QStringLiteral("Public"));
}

TEST_F(OrdreCours, SousFrameDeLaLigneChoisie)
{
    auto f = Creer(GR::ProfesseurEx);
    Selectionner(*f, 4); // rooms
    // The cast is also the check of which frame was made: another type, or no frame, gives null
    // and stops the test.
    auto* salles = dynamic_cast<TFicheChoixChampsAffichageSalles*>(f->SousFrame());
    ASSERT_TRUE(salles);
    EXPECT_EQ(salles->GenreAffichage(), TypeGenreAffichage::GA_Grille);
    // The host takes the sub-frame's panel into its own area, while SousFrame still returns the
    // frame that drives it.
    EXPECT_EQ(salles->PanelParent()->parentWidget(), f->PanelParametres());
    EXPECT_FALSE(f->PuceTitreChampsAffichage()->isHidden());
    for (QWidget* w : salles->PanelParent()->findChildren<QWidget*>())
        if (dynamic_cast<TSXFlatBoutonImage*>(w)) {
            // isHidden reads the button's own state, so the check does not depend on whether its
            // parents are visible.
            EXPECT_TRUE(w->isHidden());
        }
    Selectionner(*f, 6); // weighting
    // SousFrame reads a QPointer, which turns null once the frame is deleted. The pointer kept for
    // the rooms is not to be used after this selection.
    EXPECT_EQ(f->SousFrame(), nullptr);
    EXPECT_TRUE(f->PuceTitreChampsAffichage()->isHidden());
    Selectionner(*f, 3); // the public of a teacher's course: the composite frame, without bullet title
    auto* composite = dynamic_cast<TFicheChoixAffichageGrillePromoTDOpt*>(f->SousFrame());
    ASSERT_TRUE(composite);
    // The composite carries a bullet title for each of its two parts, so it goes into the outer
    // panel and the page's own title stays hidden.
    EXPECT_EQ(composite->PanelParent()->parentWidget(), f->PnlParametresAffichage());
    EXPECT_TRUE(f->PuceTitreChampsAffichage()->isHidden());
}

TEST_F(OrdreCours, NumeroDOrdreEtCouleur)
{
    FParametres.NumeroOrdre = TypeNumeroOrdreSeance::TNOS_FonctionDePublicMatiere;
    auto f = Creer(GR::ProfesseurEx);
    TFicheChoixAffichageNumeroOrdreSeance* n = f->ChoixAffichageNumeroOrdreSeance();
    EXPECT_TRUE(n->CheckBoxNumeroOrdreSession()->Checked());
    // The setting's number is the button's rank: the count by public and subject is 2, so the
    // second button is ticked.
    EXPECT_TRUE(n->RBNumeroOrdre(2)->Checked());
    test::CliquerCase(*n->CheckBoxNumeroOrdreSession());
    EXPECT_EQ(FParametres.NumeroOrdre, TypeNumeroOrdreSeance::TNOS_Sans);
    for (int k = 1; k <= 3; ++k)
        EXPECT_FALSE(n->RBNumeroOrdre(k)->isEnabled());
    test::CliquerCase(*n->CheckBoxNumeroOrdreSession());
    // The count chosen before the box was cleared is not remembered. Ticking it again finds no
    // count stored and starts from the one by service.
    EXPECT_EQ(FParametres.NumeroOrdre, TypeNumeroOrdreSeance::TNOS_FonctionDuService);
    EXPECT_TRUE(n->RBNumeroOrdre(1)->Checked());
    test::CliquerCase(*n->RBNumeroOrdre(3));
    EXPECT_EQ(FParametres.NumeroOrdre, TypeNumeroOrdreSeance::TNOS_FonctionDePublicEnseignant);
    // One redraw for each click so far: box cleared, box ticked, third button.
    EXPECT_EQ(FParametres.Actualisations, 3);

    test::CliquerCase(*f->RadioBtnCouleurTypologie());
    EXPECT_EQ(FParametres.Couleur, TypeGenreAffichageCouleurCours::ACP_Typologie);
    FParametres.Sites = false;
    // A second page over the same settings, made after sites went off: it hides the site colour
    // and reads back the typology stored by the first page's click.
    auto sansSites = Creer(GR::ProfesseurEx);
    EXPECT_TRUE(sansSites->RadioBtnCouleurSite()->isHidden());
    EXPECT_TRUE(sansSites->RadioBtnCouleurTypologie()->Checked());
}

} // namespace
} // namespace orv
