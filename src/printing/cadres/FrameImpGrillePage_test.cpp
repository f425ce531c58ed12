// The page and title frames on a program report: margins bounded by the paper and the printer,
// the reset, the publication's page, the ruler boxes and the tag insertion.

#include "printing/cadres/FrameImpGrillePage.h"
#include "printing/cadres/FrameImpPageTitre.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/listes/TypesListe.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/MenusEssai.h"
#include "controls/testing/ScenarioSaisieEssai.h"
#include "printing/cadres/SXSkinImpressionPrevi.h"
#include "printing/testing/CadresImpressionEssai.h"
#include "printing/communs/OptionsImprimableGrilleOV.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsRapport.h"
#include "printing/rapport/AccesRapport.h"
#include "rules/selection/EquipePedagogique.h"

#include <QAction>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

using namespace orv;

namespace {

using TCote = TFrameImpGrillePage::TCoteMarge;

// Puts the page frame and its sketch on the harness's report and runs Init at once, so a test body
// starts from a page already loaded. The two accessors return references: a test plants settings
// through them and reads back what the page wrote.
struct TPageEssai : test::TCadreEssai<TFrameImpGrillePage, TSXSkinImpressionPrevi>
{
    int Notifications = 0;
    explicit TPageEssai(bool APublication = false)
    {
        // The lambda holds this, so the object must stay where it was built. Notifications is
        // initialised before this body runs, and calls made during Init already count.
        Cadre->Init(Rapport(), &Previ, APublication, [this] { ++Notifications; },
                    TypeGenreRessourceGrille::RG_Professeur, QStringLiteral("GRILLEOZMNG"));
        Hote.show();
    }
    TMarges& Marges() { return Rapport().Options().MargesPage; }
    TMarges& NonImprimables() { return Rapport().CibleRapport()->Options().MargesNonImprimable; }
};

} // namespace

// 13 cm asked on the left comes back as 12: with the 2 cm on the right that makes 14, which is two
// thirds of 21 cm.
TEST(FrameImpGrillePage, MargeBorneeParLesDeuxTiersDuPapier)
{
    TPageEssai e;
    e.Marges().SetDroite(2);
    e.Cadre->AppliquerSaisieMarge(TCote::Gauche, 13, TypeToucheDeValidation::tvRetour);
    EXPECT_DOUBLE_EQ(double(e.Marges().Gauche()), 12.0);
    EXPECT_EQ(e.Cadre->EditMargeGauche->text(), QStringLiteral("12,00"));
    // The sketch counts in millimetres: 12 cm is 120.
    EXPECT_EQ(e.Previ.MargeGauche(), 120);
    // Within the limit the value is kept as entered.
    e.Cadre->AppliquerSaisieMarge(TCote::Haut, 2.5, TypeToucheDeValidation::tvRetour);
    EXPECT_DOUBLE_EQ(double(e.Marges().Haut()), 2.5);
}

TEST(FrameImpGrillePage, SaisieParLEditeurEnPlace)
{
    TPageEssai e;
    e.Marges().SetDroite(2);
    const int avant = e.Notifications;
    test::TScenarioSaisie s;
    // The typing is prepared before the click because the editor opens during mouseClick; Fini()
    // right after it tells that the prepared step has been played.
    s.QuandEditeur([] { test::Taper(QStringLiteral("13")); });
    QTest::mouseClick(e.Cadre->EditMargeGauche, Qt::LeftButton);
    EXPECT_TRUE(s.Fini());
    EXPECT_DOUBLE_EQ(double(e.Marges().Gauche()), 12.0);
    EXPECT_GT(e.Notifications, avant);
}

TEST(FrameImpGrillePage, MargeRemonteeAuNonImprimable)
{
    TPageEssai e;
    // Set once Init has run, so the test holds only if the page reads the target's margins at each
    // entry instead of keeping a copy.
    e.NonImprimables().SetHaut(1.5);
    e.Cadre->AppliquerSaisieMarge(TCote::Haut, 0.5, TypeToucheDeValidation::tvRetour);
    EXPECT_DOUBLE_EQ(double(e.Marges().Haut()), 1.5);
    // Saved settings below the printer's margins are raised when they are shown.
    e.NonImprimables().SetBas(0.8);
    e.Marges().SetBas(0.2);
    e.Cadre->ActualiserMarges();
    EXPECT_DOUBLE_EQ(double(e.Marges().Bas()), 0.8);
}

TEST(FrameImpGrillePage, Reinitialisation)
{
    TPageEssai e;
    // All four sides start at 4, far from the expected 1, so a side left out by the reset shows
    // up, and its index is printed.
    for (int cote = 0; cote < 4; ++cote)
        e.Marges().SetMarge(cote, 4);
    e.Cadre->ReinitialiserMarges();
    for (int cote = 0; cote < 4; ++cote)
        EXPECT_DOUBLE_EQ(double(e.Marges().Marge(cote)), 1.0) << cote;
    EXPECT_EQ(e.Cadre->EditMargeHaut->text(), QStringLiteral("1,00"));
    // A printer margin above 1 cm wins.
    e.NonImprimables().SetGauche(1.25);
    // The floor is taken side by side: left goes to 1.25 while right stays at 1.
    e.Cadre->ReinitialiserMarges();
    EXPECT_DOUBLE_EQ(double(e.Marges().Gauche()), 1.25);
    EXPECT_DOUBLE_EQ(double(e.Marges().Droite()), 1.0);
}

TEST(FrameImpGrillePage, PublicationSansEnteteNiMarges)
{
    // No call follows the constructor, so each expectation describes what Init alone does for a
    // publication.
    TPageEssai e(true);
    const TOptionsRapport& o = e.Rapport().Options();
    EXPECT_FALSE(o.AvecDate || o.AvecPage || o.AvecBase || o.AvecEtab);
    EXPECT_TRUE(e.Cadre->GroupBoxMarges->isHidden());
    EXPECT_TRUE(e.Cadre->GroupBoxEntete->isHidden());
    for (int cote = 0; cote < 4; ++cote)
        EXPECT_DOUBLE_EQ(double(e.Marges().Marge(cote)), 1.0) << cote;
    EXPECT_FALSE(e.Previ.AfficheLaDate());
}

TEST(FrameImpGrillePage, EnteteEtPiedsEcritsAussitot)
{
    TPageEssai e;
    // The option is cleared behind the page and the page reloaded, so the click ticks the box
    // rather than unticks it.
    e.Rapport().Options().AvecBase = false;
    e.Cadre->ActualiserAffichageAvecOptions();
    QTest::mouseClick(e.Cadre->CheckBoxEnteteBase, Qt::LeftButton);
    EXPECT_TRUE(e.Rapport().Options().AvecBase);
    EXPECT_TRUE(e.Previ.AfficheNomDeLabase());
    e.Cadre->SXMemoPied->setFocus();
    QTest::keyClicks(e.Cadre->SXMemoPied, QStringLiteral("Lycee d'essai"));
    EXPECT_EQ(e.Rapport().Options().Pied, QStringList{QStringLiteral("Lycee d'essai")});
    EXPECT_EQ(e.Previ.LibellePiedDePage(), QStringLiteral("Lycee d'essai"));
    // The grid footer holds one line of at most 80 characters.
    e.Cadre->EditPiedGrille->setFocus();
    QTest::keyClicks(e.Cadre->EditPiedGrille, QString(90, QLatin1Char('a')));
    EXPECT_EQ(DonnerOptionsGrille(e.Rapport()).PiedGrilles, QString(80, QLatin1Char('a')));
}

// Unticking the one ticked box of the pair ticks the other: date off brings week on, then week off
// brings date back. The options are checked as well as the box, as they must move together.
TEST(FrameImpPageTitre, UneDesDeuxCasesDeRegletteToujoursCochee)
{
    TPageEssai e;
    TFrameImpPageTitre& t = *e.Cadre->FramePageTitre();
    TOptionsTitre& options = DonnerOptionsGrilleOV(e.Rapport()).OptionsTitre;
    t.ActualiserOptionsTitre(true, true, true, false);
    // Turns the ruler on; the ASSERTs then fix the starting point, date ticked and week not,
    // without which the two clicks below would prove nothing.
    QTest::mouseClick(t.CBPeriodeSurReglette, Qt::LeftButton);
    ASSERT_TRUE(options.AvecReglette);
    ASSERT_TRUE(t.CBDateSurReglette->isEnabled());
    ASSERT_TRUE(t.CBDateSurReglette->Checked());
    ASSERT_FALSE(t.CBSemaineSurReglette->Checked());
    QTest::mouseClick(t.CBDateSurReglette, Qt::LeftButton);
    EXPECT_FALSE(options.AvecDateSurReglette);
    EXPECT_TRUE(options.AvecSemaineSurReglette);
    EXPECT_TRUE(t.CBSemaineSurReglette->Checked());
    QTest::mouseClick(t.CBSemaineSurReglette, Qt::LeftButton);
    EXPECT_TRUE(options.AvecDateSurReglette);
    EXPECT_FALSE(options.AvecSemaineSurReglette);
    // Without a ruler for the layout, the three boxes go.
    t.ActualiserOptionsTitre(false, true, true, false);
    EXPECT_FALSE(options.AvecRegletteActif);
    EXPECT_TRUE(t.CBPeriodeSurReglette->isHidden());
    EXPECT_TRUE(t.CBDateSurReglette->isHidden());
}

TEST(FrameImpPageTitre, InsertionDesBalisesQuandLeTitreALeFocus)
{
    TPageEssai e;
    TFrameImpPageTitre& t = *e.Cadre->FramePageTitre();
    EXPECT_FALSE(t.ButtonInserer->isEnabled());
    t.METexteTitre->setFocus();
    // Focus changes arrive as events, so they are let through before the button's state is read.
    QApplication::processEvents();
    ASSERT_TRUE(t.METexteTitre->hasFocus());
    EXPECT_TRUE(t.ButtonInserer->isEnabled());
    // Every tag of the teachers' titles has its entry; choosing one writes it at the cursor.
    QAction* premiere = nullptr;
    // Entries that cannot be ticked are passed over; the first that can is taken as tag number 0,
    // whose text is expected below.
    for (QAction* a : t.PMChoixBalise->actions())
        if (a->isCheckable()) {
            premiere = a;
            break;
        }
    ASSERT_NE(premiere, nullptr);
    // A reference to the live options, so TexteTitre read after the insertion is the value the
    // page wrote.
    const TOptionsTitre& options = DonnerOptionsGrilleOV(e.Rapport()).OptionsTitre;
    const QString texteBalise = options.BalisesTitre.TexteBaliseNumero(0);
    // Emptied so that the title afterwards holds the tag's text and nothing else.
    t.METexteTitre->clear();
    test::CliquerBouton(*t.ButtonInserer);
    test::CliquerItemDuMenu(*t.PMChoixBalise, *premiere);
    EXPECT_EQ(t.METexteTitre->toPlainText(), texteBalise);
    EXPECT_EQ(options.TexteTitre, texteBalise);
    t.CBPeriodeSurReglette->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(t.ButtonInserer->isEnabled());
}
