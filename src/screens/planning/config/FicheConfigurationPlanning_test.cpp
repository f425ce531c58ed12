// The planning configuration dialog over settings in memory: the pages a caller offers, the day
// range, the numbers of days, weeks and resources, the axis swap, and the pictures of both pages.
#include "screens/planning/config/FicheChoixAffichageCoursOrdre.h"
#include "screens/planning/config/FicheConfigurationPlanning.h"
#include "screens/planning/config/FicheParametresGrilleJours.h"
#include "screens/planning/config/ParametresAffichagePlanningEssai.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/mobilier/SXbsSkinPageControl.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/testing/ClicCelluleListeEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>

#include <memory>

namespace orv {
namespace {

// The settings and the table belong to the fixture while the dialog is a local of the test, so the
// dialog dies first. That order matters because the grid page writes to FParametres when it is
// destroyed.
class ConfigurationPlanning : public ::testing::Test
{
protected:
    // Values a test needs in FParametres must be set before this call, since the day range is read
    // while the frames are being built.
    Possede<TFicheConfigurationPlanning> Creer()
    {
        // The table is filled first because the course frame receives it in its constructor.
        FInfos.RemplirParDefaut();
        return FairePossede<TFicheConfigurationPlanning>(FParametres, FInfos);
    }
    // The dialog prepared and on show as its caller opens it, left modeless so that the test
    // clicks in it.
    static void Ouvrir(TFicheConfigurationPlanning& AFiche)
    {
        AFiche.Preparer();
        // show() does not block as a modal run would; processEvents then lets the pending display
        // events through before the first simulated click.
        AFiche.show();
        QApplication::processEvents();
    }

    test::TParametresAffichagePlanningEssai FParametres;
    TXiInfoAfficheePlanning FInfos;
};

TEST_F(ConfigurationPlanning, PagesOffertes)
{
    auto f = Creer();
    TypeParametrageFicheConfigurationGrille p;
    p.FAvecOngletCours = false;
    // The kind is forwarded to the course frame even though its page is hidden, as the check on
    // GenreChoisi shows.
    p.FGenreOngletCours = TypeGenreRessourceEx::SalleEx;
    p.FAvecHintGrilleVisible = false;
    f->SetParametreConfigurationGrille(p);
    f->Preparer();
    TSXbsSkinPageControl* onglets = f->OngletConfigurationPlanning();
    EXPECT_TRUE(onglets->isTabVisible(onglets->indexOf(f->TabGrille())));
    EXPECT_FALSE(onglets->isTabVisible(onglets->indexOf(f->TabCours())));
    EXPECT_EQ(f->ChoixAffichageCoursOrdre()->GenreChoisi(), TypeGenreRessourceEx::SalleEx);
    // isHidden reads the widget's own flag. isVisible would be false here in any case, because the
    // dialog itself is not shown.
    EXPECT_TRUE(f->ChoixAffichageCoursAffichage()->CheckBoxAfficherHintGrille()->isHidden());
    // The public flag is changed directly and Preparer run again, to check that a hidden page can
    // return on the same dialog.
    f->FAvecOngletCours = true;
    f->Preparer();
    EXPECT_TRUE(onglets->isTabVisible(onglets->indexOf(f->TabCours())));
}

TEST_F(ConfigurationPlanning, PlageDeJours)
{
    FParametres.PremierJour = 2;
    FParametres.DernierJour = 3;
    auto f = Creer();
    TFicheParametresGrilleJours* jours = f->ChoixAffichageCoursAffichage()->ChoixAffichageGrilleJours();
    // The checks below treat an index as the day minus one, which holds for this list of six; a
    // different count stops the test here.
    ASSERT_EQ(jours->PremierJour()->count(), 6);
    EXPECT_EQ(jours->PremierJour()->ItemIndex(), 1);
    EXPECT_EQ(jours->DernierJour()->ItemIndex(), 2);
    Ouvrir(*f);
    // Index 4 is day 5. It passes the end, still at index 2, so the end is dragged to 4 and both
    // settings become 5.
    test::ChoisirDansLaListe(*jours->PremierJour(), 4);
    EXPECT_EQ(jours->DernierJour()->ItemIndex(), 4);
    EXPECT_EQ(FParametres.PremierJour, 5);
    EXPECT_EQ(FParametres.DernierJour, 5);
    // The opposite case: an end at index 0 pulls the start back from 4 to 0, and both settings
    // become 1.
    test::ChoisirDansLaListe(*jours->DernierJour(), 0);
    EXPECT_EQ(jours->PremierJour()->ItemIndex(), 0);
    EXPECT_EQ(FParametres.PremierJour, 1);
    EXPECT_EQ(FParametres.DernierJour, 1);
    test::CliquerCase(*jours->CheckBoxAfficherDuree());
    EXPECT_TRUE(FParametres.Duree);
}

TEST_F(ConfigurationPlanning, NombresALEcran)
{
    // Five working days give a list of five entries. The entries count from one, so 3 stored days
    // select index 2.
    FParametres.Ouvres = {1, 2, 3, 4, 5};
    FParametres.NombreJours = 3;
    auto f = Creer();
    TFicheChoixAffichageCoursAffichage* grille = f->ChoixAffichageCoursAffichage();
    EXPECT_EQ(grille->NombreJours()->count(), 5);
    EXPECT_EQ(grille->NombreJours()->ItemIndex(), 2);
    EXPECT_EQ(grille->NombreRessource()->count(), 52);
    Ouvrir(*f);
    // Index 20 stands for 21 weeks: before any slice type is given, this box works on
    // NombreSemaines.
    test::ChoisirDansLaListe(*grille->NombreRessource(), 20);
    EXPECT_EQ(FParametres.NombreSemaines, 21);
    // The same box now serves resources: its list goes from 52 entries to 99, its selection
    // follows NombreRessources, and the next pick is written there while the 21 weeks stay as they
    // were.
    grille->SetParametreTranche(TypeParametreTranche::pt_Ressource);
    EXPECT_EQ(grille->NombreRessource()->count(), 99);
    EXPECT_EQ(grille->NombreRessource()->ItemIndex(), FParametres.NombreRessources - 1);
    test::ChoisirDansLaListe(*grille->NombreRessource(), 98);
    EXPECT_EQ(FParametres.NombreRessources, 99);
    EXPECT_EQ(FParametres.NombreSemaines, 21);
    // The number of days is stored when the page goes, and only then.
    test::ChoisirDansLaListe(*grille->NombreJours(), 4);
    EXPECT_EQ(FParametres.NombreJours, 3);
    // Index 4 stands for 5 days, which reach the settings only with this call. It also deletes the
    // frame behind grille, so the pointer must not be used afterwards and the last check asks the
    // dialog again.
    f->Fermer();
    EXPECT_EQ(FParametres.NombreJours, 5);
    EXPECT_EQ(f->ChoixAffichageCoursAffichage(), nullptr);
}

TEST_F(ConfigurationPlanning, PermutationDesAxes)
{
    auto f = Creer();
    TypeParametrageFicheConfigurationGrille p;
    // puv_Ozm selects the flag that the swap works on, VerticalOzm. The test needs it true at the
    // start, hence the ASSERT below.
    p.FAfficherLesCoursVertical = TypeParametreUtilisateurVertical::puv_Ozm;
    p.FTexteTranche = QStringLiteral("Heures");
    p.FTexteHoraire = QStringLiteral("Semaine");
    f->SetParametreConfigurationGrille(p);
    TFicheChoixAffichageCoursAffichage* grille = f->ChoixAffichageCoursAffichage();
    ASSERT_TRUE(FParametres.VerticalOzm);
    EXPECT_EQ(grille->LblTranche()->text(), QStringLiteral("Heures"));
    EXPECT_EQ(grille->LblHoraire()->text(), QStringLiteral("Semaine"));
    Ouvrir(*f);
    test::CliquerBouton(*grille->ImgBtnPermuterAxesFlecheHaut());
    EXPECT_FALSE(FParametres.VerticalOzm);
    // The captions trade places along with the flag, so both labels are checked after each swap.
    EXPECT_EQ(grille->LblTranche()->text(), QStringLiteral("Semaine"));
    EXPECT_EQ(grille->LblHoraire()->text(), QStringLiteral("Heures"));
    // A double click on an axis label swaps back.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    // sendEvent delivers at once and does not take ownership, which is why the event can live on
    // the stack; postEvent would need one allocated on the heap.
    QApplication::sendEvent(grille->LblHoraire(), &dbl);
    EXPECT_TRUE(FParametres.VerticalOzm);
    EXPECT_EQ(grille->LblTranche()->text(), QStringLiteral("Heures"));
    EXPECT_FALSE(FParametres.VerticalPlanning); // the other flag untouched
}

// The pages as drawn, in the reference pictures' font; the application's font and style come back.
class ImagesConfigurationPlanning : public ConfigurationPlanning
{
protected:
    // The font and style must be fixed before the test body builds its dialog, because the
    // comparison with the reference pictures depends on both.
    void SetUp() override
    {
        FPolice = QApplication::font();
        // The style is saved by name, not by pointer: setStyle deletes the style it replaces when
        // the application owns it.
        FStyle = QApplication::style()->name();
        // Covers widgets that ask for Arial by name, which the application font set below would
        // not change.
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("DejaVu Sans"));
        QFont police(QStringLiteral("DejaVu Sans"));
        police.setPointSize(9);
        QApplication::setFont(police);
        QApplication::setStyle(QStringLiteral("Fusion"));
    }
    void TearDown() override
    {
        QApplication::setFont(FPolice);
        QApplication::setStyle(FStyle);
    }

    QFont FPolice;
    QString FStyle;
};

TEST_F(ImagesConfigurationPlanning, PagesGrilleEtCours)
{
    auto f = Creer();
    TypeParametrageFicheConfigurationGrille p;
    p.FTexteTranche = QStringLiteral("Semaines");
    p.FTexteHoraire = QStringLiteral("Jours");
    f->SetParametreConfigurationGrille(p);
    f->Preparer();
    // grab() can render a widget that has not been shown, so the grid page is compared before
    // show(). The course page is reached by clicks and therefore needs the dialog on screen.
    EXPECT_TRUE(test::ComparerAvecReference(f->grab().toImage(), ::orv::test::DossierReferencesEssai(),
                                            QStringLiteral("configuration_grille")));
    f->show();
    QApplication::processEvents();
    test::CliquerOnglet(*f->OngletConfigurationPlanning(), f->OngletConfigurationPlanning()->indexOf(f->TabCours()));
    // The label of the fourth line, beside its tick.
    test::CliquerCellule(*f->ChoixAffichageCoursOrdre()->ListGenres(), 1, 3);
    EXPECT_TRUE(test::ComparerAvecReference(f->grab().toImage(), ::orv::test::DossierReferencesEssai(),
                                            QStringLiteral("configuration_cours")));
}

} // namespace
} // namespace orv
