// The sites page and the travel-delay dialog driven through their real controls over a spy
// catalogue: site management switched on with one site, the breaks' boxes and their pushing
// rule, the maximum lists, the delay rows, duplicate names, the default site and its refusals.

#include "screens/planning/parametres/FicheParametreEtablissementSites.h"

#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/parametres/FicheDelaiTrajetSite.h"
#include "screens/planning/parametres/testing/ParametresEtablissementEssai.h"
#include "screens/planning/parametres/PresentationDelaiTrajet.h"
#include "timetable/tables/DureeTrajetSite.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace orv {
namespace {

using test::TMondeParametresEtablissementEssai;
using TPDT = TypePresentationDureeTrajet;

// Once the in-place input opens under AParent, types ATexte in it and ends it with ATouche.
void RepondreSaisie(QWidget* AParent, const QString& ATexte, Qt::Key ATouche)
{
    // Call this before the gesture that opens the input: it returns at once, and the timer then
    // looks for the editor every 5 ms. Being a child of AParent, the timer dies with it if no
    // input ever opens.
    auto* minuterie = new QTimer(AParent);
    minuterie->setInterval(5);
    // The captures are copies because this function has returned by the time the timer fires. The
    // timer is also the connection's context, so the lambda cannot outlive it.
    QObject::connect(minuterie, &QTimer::timeout, minuterie, [=] {
        QLineEdit* editeur = nullptr;
        // Several children may bear that name, for instance an earlier input not yet destroyed, so
        // a hidden one is passed over.
        for (QLineEdit* e : AParent->findChildren<QLineEdit*>(QStringLiteral("SaisieEnPlace")))
            if (e->isVisible())
                editeur = e;
        if (!editeur)
            return;
        // Stopped before the first key: handling a key may run the event loop, and another tick
        // would type the answer a second time.
        minuterie->stop();
        // Typed over the editor's text, as a user retypes it.
        QTest::keyClick(editeur, Qt::Key_A, Qt::ControlModifier);
        // An empty answer types no key that could replace the selected text, so Delete clears it
        // instead.
        if (ATexte.isEmpty())
            QTest::keyClick(editeur, Qt::Key_Delete);
        else
            test::TaperLesTouches(*editeur, ATexte);
        QTest::keyClick(editeur, ATouche);
        // Deleted later, not here, since this lambda is running from the timer's own signal.
        minuterie->deleteLater();
    });
    minuterie->start();
}

// A double click in the middle of that cell of a list on show, as a user opens it: the list
// receives a press and a release, then the double click in place of the second press, and its
// release.
void DoubleCliquerCase(QTableWidget& AListe, int ALigne, int AColonne)
{
    // A failed ASSERT leaves this helper only; the calling test goes on, and its own expectations
    // then fail as well.
    ASSERT_TRUE(AListe.isVisible()) << test::NomEtCache(AListe);
    // visualRect gives viewport coordinates, which is why the mouse events go to the viewport.
    // Cutting the cell to the viewport puts the click on its visible part, and a cell scrolled out
    // of view gives an empty rectangle, caught below.
    const QRect cellule = AListe.visualRect(AListe.model()->index(ALigne, AColonne)) & AListe.viewport()->rect();
    ASSERT_FALSE(cellule.isEmpty()) << AListe.objectName().toStdString() << ": cell " << ALigne << ", " << AColonne
                                    << " is not on show";
    QTest::mouseClick(AListe.viewport(), Qt::LeftButton, {}, cellule.center());
    QTest::mouseDClick(AListe.viewport(), Qt::LeftButton, {}, cellule.center());
    QTest::mouseRelease(AListe.viewport(), Qt::LeftButton, {}, cellule.center());
    QApplication::processEvents();
}

// The row chosen by a click on its name, then Delete pressed in the list.
void SupprimerLigne(QTableWidget& AListe, int ALigne)
{
    ASSERT_TRUE(AListe.isVisible()) << test::NomEtCache(AListe);
    const QRect cellule = AListe.visualRect(AListe.model()->index(ALigne, 1)) & AListe.viewport()->rect();
    ASSERT_FALSE(cellule.isEmpty()) << AListe.objectName().toStdString() << ": row " << ALigne << " is not on show";
    QTest::mouseClick(AListe.viewport(), Qt::LeftButton, {}, cellule.center());
    // Delete acts on the selection, so this makes sure that the click reached the intended row
    // before anything is removed.
    ASSERT_EQ(AListe.currentRow(), ALigne);
    // The key goes to the list itself, unlike the click, which goes to its viewport.
    QTest::keyClick(&AListe, Qt::Key_Delete);
    QApplication::processEvents();
}

// The page keeps a reference to Env without owning it. A page held by a test body is destroyed
// before the fixture's members, so Env outlives it.
class Sites : public ::testing::Test
{
protected:
    // The page is shown because the mouse helpers demand a visible list. Tests that write sites,
    // mode or breaks straight into the catalogue do so before calling this.
    Possede<TFicheParametreEtablissementSites> Page()
    {
        auto page = FairePossede<TFicheParametreEtablissementSites>(nullptr, Env);
        page->show();
        return page;
    }
    // Leaves Nord as the default site at rank 1 and Sud at rank 2 in name order, with one travel
    // between them and site management on.
    void DeuxSites()
    {
        Nord = Env.Catalogue.Ajouter(QStringLiteral("Nord"), true);
        Sud = Env.Catalogue.Ajouter(QStringLiteral("Sud"));
        Env.Catalogue.Mode = TypeGenreActivation::ToutMoment;
    }

    TMondeParametresEtablissementEssai Env;
    uint32_t Nord = 0;
    uint32_t Sud = 0;
};

// Ticking the box with a single site opens the entry of a second name. Escape and a name made of
// spaces both leave one site, the box unticked and the mode at Aucune; "Sud" makes the second site
// and brings the mode to ToutMoment.
TEST_F(Sites, ActiverAvecUnSeulSiteDemandeUnSecondSite)
{
    const struct
    {
        const char* Saisie;
        Qt::Key Touche;
        bool Active;
        uint32_t NombreSites;
    } cas[] = {{"", Qt::Key_Escape, false, 1}, {"  ", Qt::Key_Return, false, 1}, {"Sud", Qt::Key_Return, true, 2}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Saisie);
        TMondeParametresEtablissementEssai env;
        env.Catalogue.Ajouter(QStringLiteral("Nord"), true);
        TFicheParametreEtablissementSites page(nullptr, env);
        page.show();
        // Set up before the click, which is what opens the input; the viewport is where the editor
        // is looked for.
        RepondreSaisie(page.ListeSite()->viewport(), QString::fromLatin1(c.Saisie), c.Touche);
        test::CliquerCase(*page.ActiveSite());
        EXPECT_EQ(page.ActiveSite()->isChecked(), c.Active);
        EXPECT_EQ(env.Catalogue.GetNombreSites(), c.NombreSites);
        EXPECT_EQ(env.Catalogue.Mode, c.Active ? TypeGenreActivation::ToutMoment : TypeGenreActivation::Aucune);
        EXPECT_EQ(page.TitreGestionSite()->text(),
                  c.Active ? QStringLiteral("Gestion des sites activée") : QStringLiteral("Gestion des sites inactive"));
        // A list of n sites has n(n-1)/2 pairs, which equals n-1 for the counts used here: none
        // for one site, one for two. Three sites would give three pairs, so this shortcut does not
        // extend to them.
        EXPECT_EQ(page.TrajetsTries().size(), size_t(c.NombreSites - 1));
    }
}

// The active breaks must stay a run starting at break 1: a break cannot be switched off while a
// later one is on, nor switched on while the one before it is off. A refused click puts the box
// back and leaves the catalogue as it was.
TEST_F(Sites, LesCasesDesPausesGardentLeurOrdre)
{
    DeuxSites();
    Env.Catalogue.Mode = TypeGenreActivation::SurPauses;
    Env.Catalogue.PausesActives = {true, true, true};
    {
        auto page = Page();
        EXPECT_TRUE(page->CasePause(2)->isChecked());
        test::CliquerCase(*page->CasePause(2));
        EXPECT_TRUE(page->CasePause(2)->isChecked());
        EXPECT_TRUE(Env.Catalogue.PausesActives[1]);
        test::CliquerCase(*page->CasePause(1));
        EXPECT_TRUE(page->CasePause(1)->isChecked());
    }
    // The first page is gone at the end of its block, so the new state is read by a fresh page.
    Env.Catalogue.PausesActives = {true, false, false};
    {
        auto page = Page();
        // The box must be enabled for this check to mean anything: the click gets through, and it
        // is the order rule that undoes it.
        ASSERT_TRUE(page->CasePause(3)->isEnabled());
        test::CliquerCase(*page->CasePause(3));
        EXPECT_FALSE(page->CasePause(3)->isChecked());
        EXPECT_FALSE(Env.Catalogue.PausesActives[2]);
        // Break 2 first, then break 3 may come.
        test::CliquerCase(*page->CasePause(2));
        test::CliquerCase(*page->CasePause(3));
        EXPECT_EQ(Env.Catalogue.PausesActives, (std::array<bool, 3>{true, true, true}));
        // isVisibleTo asks whether the list would show if the page did, so the answer depends on
        // the list's own state and not on the window's.
        EXPECT_TRUE(page->ComboPause(3)->isVisibleTo(page.get()));
    }
}

// Places must rise strictly from one break to the next. Moving a break pushes a later one just far
// enough to stay behind it, even when that later break is not active.
TEST_F(Sites, DeplacerUnePausePousseLesSuivantes)
{
    DeuxSites();
    Env.Catalogue.Mode = TypeGenreActivation::SurPauses;
    Env.Catalogue.PausesActives = {true, false, false};
    Env.Catalogue.PlacesPauses = {4, 8, 9};
    auto page = Page();
    QComboBox* pause1 = page->ComboPause(1);
    ASSERT_EQ(pause1->count(), 19);
    // Break 1's list starts at place 1, so a row is the place minus one: place 4 is row 3.
    EXPECT_EQ(pause1->currentIndex(), 3);
    test::ChoisirDansLaListe(*pause1, 7);
    // Row 7 is place 8. Break 2 stood at 8 and goes to 9, which in turn pushes break 3 from 9 to
    // 10.
    EXPECT_EQ(Env.Catalogue.PlacesPauses, (std::array<uint32_t, 3>{8, 9, 10}));

    // Break 2 active: break 1's list stops before it, and break 2 moved pushes break 3.
    test::CliquerCase(*page->CasePause(2));
    ASSERT_TRUE(Env.Catalogue.PausesActives[1]);
    // Break 2 is at place 9, so break 1 keeps places 1 to 8.
    EXPECT_EQ(pause1->count(), 8);
    QComboBox* pause2 = page->ComboPause(2);
    // Break 2's list starts just after break 1, at place 9, so row 0 is its present place. Row 2
    // is then place 11, and break 3 goes from 10 to 12.
    EXPECT_EQ(pause2->currentIndex(), 0);
    test::ChoisirDansLaListe(*pause2, 2);
    EXPECT_EQ(Env.Catalogue.PlacesPauses, (std::array<uint32_t, 3>{8, 11, 12}));
}

// The choices stop below the number of places in a day and do not go past 3: three places give 0
// to 2, while twelve give 0 to 3.
TEST_F(Sites, LesMaximaSuiventLesPlacesDuJour)
{
    const struct
    {
        uint32_t Places;
        QStringList Choix;
    } cas[] = {{3, {"0", "1", "2"}}, {12, {"0", "1", "2", "3"}}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Places);
        TMondeParametresEtablissementEssai env;
        env.NombrePlacesParJour = c.Places;
        // Higher than the last choice of both cases, so that the page has to fall back on the last
        // row of the list.
        env.Catalogue.MaxProfs = 7;
        // The maxima are chosen while site management is on.
        env.Catalogue.Ajouter(QStringLiteral("Nord"), true);
        env.Catalogue.Ajouter(QStringLiteral("Sud"));
        env.Catalogue.Mode = TypeGenreActivation::ToutMoment;
        TFicheParametreEtablissementSites page(nullptr, env);
        page.show();
        QStringList choix;
        for (int i = 0; i < page.ComboMaxProfs()->count(); ++i)
            choix << page.ComboMaxProfs()->itemText(i);
        EXPECT_EQ(choix, c.Choix);
        EXPECT_EQ(page.ComboMaxProfs()->currentIndex(), c.Choix.size() - 1);
        EXPECT_EQ(page.ComboMaxEleves()->currentIndex(), 1);
        test::ChoisirDansLaListe(*page.ComboMaxEleves(), 0);
        EXPECT_EQ(env.Catalogue.MaxClasses, 0u);
    }
}

// Checks both directions: a stored delay gives a kind and a row, and that kind and row give the
// same delay back. Zero is no delay, a positive value is in hours, a small negative one in days,
// and the values in weeks lie at the bottom of the 32-bit range, far from the days.
TEST(DelaiTrajetSite, LignesDesDelais)
{
    const struct
    {
        int32_t Delai;
        uint32_t PlacesParHeure;
        TPDT Genre;
        int32_t Ligne;
    } cas[] = {{0, 2, TPDT::TPDTAucun, 0},           {90, 4, TPDT::TPDTHeure, 5},       {30, 2, TPDT::TPDTHeure, 0},
               {-1, 2, TPDT::TPDTJour, 0},           {-14, 2, TPDT::TPDTJour, 13},      {-2147483646, 2, TPDT::TPDTSemaine, 1},
               {cDureeTrajetQuatreSemaines, 2, TPDT::TPDTSemaine, 2}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Delai);
        // No case expects -1, so a row left unwritten by the call shows up as a failure.
        int32_t ligne = -1;
        EXPECT_EQ(PresentationDelaiTrajet(c.Delai, c.PlacesParHeure, 20, ligne), c.Genre);
        EXPECT_EQ(ligne, c.Ligne);
        EXPECT_EQ(DelaiDeLigne(c.Genre, c.Ligne, c.PlacesParHeure), c.Delai);
    }
}

// The confirm button is enabled only while the choice differs from the stored delay, so going back
// to the first choice disables it again.
TEST_F(Sites, LeDialogueDuDelaiNeValideQuUnChangement)
{
    DeuxSites();
    // Sets the step of the hours list to 15, which puts the delay of 90 on row 5.
    Env.NombrePlacesParHeure = 4;
    const uint32_t trajet = Env.Catalogue.NumerosTrajets().front();
    const struct
    {
        int32_t Stocke;
        // Pointers to members let one loop drive a different radio button and list for each case;
        // (fiche.*c.Radio) reads the one chosen.
        QRadioButton* TFicheDelaiTrajetSite::*Radio;
        QComboBox* TFicheDelaiTrajetSite::*Combo;
        int Ligne;
    } cas[] = {{-2147483646, &TFicheDelaiTrajetSite::RBSemaine, &TFicheDelaiTrajetSite::ComboBoxSemaine, 1},
               {90, &TFicheDelaiTrajetSite::RBHeure, &TFicheDelaiTrajetSite::ComboBoxHeure, 5},
               {-3, &TFicheDelaiTrajetSite::RBJour, &TFicheDelaiTrajetSite::ComboBoxJour, 2}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Stocke);
        // Written before the dialog is given its travel, so that the dialog opens on this delay.
        Env.Catalogue.Trajets[trajet].Duree = c.Stocke;
        TFicheDelaiTrajetSite fiche(nullptr, Env);
        fiche.SetNumeroArticleTrajetSite(trajet);
        fiche.show();
        EXPECT_TRUE((fiche.*c.Radio)->isChecked());
        EXPECT_TRUE((fiche.*c.Combo)->isEnabled());
        EXPECT_EQ((fiche.*c.Combo)->currentIndex(), c.Ligne);
        EXPECT_FALSE(fiche.BtnValider->isEnabled());
        test::CliquerCase(*fiche.RBAucun);
        EXPECT_EQ(fiche.DureeTrajetSite(), 0);
        EXPECT_TRUE(fiche.BtnValider->isEnabled());
        test::CliquerCase(*(fiche.*c.Radio));
        // The list has kept its row while "none" was chosen, so clicking the radio button alone
        // brings the stored delay back.
        EXPECT_EQ(fiche.DureeTrajetSite(), c.Stocke);
        EXPECT_FALSE(fiche.BtnValider->isEnabled());
    }
}

TEST_F(Sites, LeDelaiChoisiEstStockeEtLaListeRefaite)
{
    DeuxSites();
    auto page = Page();
    ASSERT_EQ(page->ListeTrajetSite()->rowCount(), 1);
    // The answers are queued before the double click, because the dialog is modal and the test
    // gets control back only once it has closed.
    test::TPiloteBoites pilote;
    pilote.Puis([](QWidget& ABoite) {
        auto* fiche = dynamic_cast<TFicheDelaiTrajetSite*>(&ABoite);
        ASSERT_NE(fiche, nullptr);
        test::CliquerCase(*fiche->RBJour);
        // Row 1 of the days is two days, stored as -2.
        test::ChoisirDansLaListe(*fiche->ComboBoxJour, 1);
        test::CliquerBouton(*fiche->BtnValider);
    });
    DoubleCliquerCase(*page->ListeTrajetSite(), 0, 2); // the delay of the first pair of sites
    EXPECT_EQ(Env.Catalogue.Appels.filter("SetDureeTrajet"), QStringList{"SetDureeTrajet 1 -2"});
    // The item is fetched after the change, since the list may have been filled again and an older
    // item pointer would no longer hold.
    EXPECT_EQ(page->ListeTrajetSite()->item(0, 2)->text(), "-2");

    // Cancelled: nothing stored.
    pilote.Puis([](QWidget& ABoite) { test::CliquerBouton(*dynamic_cast<TFicheDelaiTrajetSite&>(ABoite).BtnAnnule); });
    DoubleCliquerCase(*page->ListeTrajetSite(), 0, 2);
    EXPECT_EQ(Env.Catalogue.Appels.filter("SetDureeTrajet").size(), 1);
}

TEST_F(Sites, UnNomEnDoubleEstRefuse)
{
    DeuxSites();
    auto page = Page();
    const int ligneSud = page->LigneDeSite(2);
    ASSERT_EQ(page->ListeSite()->item(ligneSud, 1)->text(), "Sud");
    // Equal to "Nord" once trimmed and compared without regard to case, so it counts as a
    // duplicate.
    RepondreSaisie(page->ListeSite()->viewport(), QStringLiteral(" nord "), Qt::Key_Return);
    DoubleCliquerCase(*page->ListeSite(), ligneSud, 1);
    RepondreSaisie(page->ListeSite()->viewport(), QStringLiteral("Sud"), Qt::Key_Return);
    DoubleCliquerCase(*page->ListeSite(), page->LigneCreation(), 1);
    EXPECT_EQ(Env.Messages.size(), 2);
    // Both duplicates are stopped by the page itself: the spy has recorded neither a renaming nor
    // a creation.
    EXPECT_TRUE(Env.Catalogue.Appels.filter("SetNomSite").isEmpty());
    EXPECT_TRUE(Env.Catalogue.Appels.filter("Creer").isEmpty());
    EXPECT_EQ(Env.Catalogue.GetNomSite(Sud), "Sud");

    // A free name is taken, trimmed.
    RepondreSaisie(page->ListeSite()->viewport(), QStringLiteral(" Est "), Qt::Key_Return);
    DoubleCliquerCase(*page->ListeSite(), ligneSud, 1);
    EXPECT_EQ(Env.Catalogue.GetNomSite(Sud), "Est");
    // "Est" sorts before "Nord", so the renamed site moves from rank 2 to rank 1 and its row has
    // to be looked up again.
    EXPECT_EQ(page->ListeSite()->item(page->LigneDeSite(1), 1)->text(), "Est");
}

TEST_F(Sites, LeSiteParDefautEtLesSuppressions)
{
    DeuxSites();
    // In name order the ranks are now Nord 1, Ouest 2 and Sud 3.
    const uint32_t ouest = Env.Catalogue.Ajouter(QStringLiteral("Ouest"));
    Env.Catalogue.Sites[Sud].Utilise = true;
    auto page = Page();
    // The row is worked out from the rank at each call, because a deletion shifts the rows after
    // it.
    const auto supprimer = [&](uint32_t AOrdre) {
        SupprimerLigne(*page->ListeSite(), page->LigneDeSite(AOrdre));
    };
    // Nord (rank 1) is the default site.
    supprimer(1);
    // The default site is refused with a message and no question; the single question counted
    // further down is Sud's.
    EXPECT_EQ(Env.Messages.size(), 1);
    EXPECT_EQ(Env.Catalogue.GetNombreSites(), 3u);
    // Sud (rank 3) is used: asked, refused, then accepted.
    Env.ReponseConfirmation = false;
    supprimer(3);
    EXPECT_EQ(Env.Questions.size(), 1);
    EXPECT_EQ(Env.Catalogue.GetNombreSites(), 3u);
    Env.ReponseConfirmation = true;
    supprimer(3);
    EXPECT_EQ(Env.Catalogue.GetNombreSites(), 2u);
    // Three sites had three pairs; with Sud gone only Nord and Ouest remain, so one travel is
    // left.
    EXPECT_EQ(page->ListeTrajetSite()->rowCount(), 1);
    // Down to one site, management goes off.
    supprimer(2);
    EXPECT_EQ(Env.Catalogue.Sites.count(ouest), 0u);
    EXPECT_FALSE(page->ActiveSite()->isChecked());
    EXPECT_EQ(Env.Catalogue.Mode, TypeGenreActivation::Aucune);
}

// A change of a site refused by the service is told once, with the service's reason on the line
// after the page's text, and the site stays as it was.
TEST_F(Sites, UnChangementDeSiteRefuseDitLaRaisonUneFois)
{
    DeuxSites();
    // An unused site is deleted without a question, so the refusal comes from the catalogue and
    // not from the confirmation.
    Env.Catalogue.Sites[Sud].Utilise = false;
    auto page = Page();
    Env.Catalogue.RaisonRefus = QStringLiteral("Droits insuffisants");
    struct Cas
    {
        const char* Nom;
        QString Operation;
        std::function<void()> Agir;
        QString Alerte;
    };
    // The cases share one page. This works because each is refused: Sud stays at rank 2 for the
    // next one.
    const Cas cas[] = {
        {"renamed", QStringLiteral("SetNomSite"),
         [&] {
             RepondreSaisie(page->ListeSite()->viewport(), QStringLiteral("Est"), Qt::Key_Return);
             DoubleCliquerCase(*page->ListeSite(), page->LigneDeSite(2), 1);
         },
         QStringLiteral("Ce nom existe déjà dans la liste.\nDroits insuffisants")},
        {"created", QStringLiteral("Creer"),
         [&] {
             RepondreSaisie(page->ListeSite()->viewport(), QStringLiteral("Ouest"), Qt::Key_Return);
             DoubleCliquerCase(*page->ListeSite(), page->LigneCreation(), 1);
         },
         QStringLiteral("Ce nom existe déjà dans la liste.\nDroits insuffisants")},
        {"deleted", QStringLiteral("Supprimer"),
         [&] {
             SupprimerLigne(*page->ListeSite(), page->LigneDeSite(2));
         },
         QStringLiteral("La modification a été refusée.\nDroits insuffisants")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Env.Messages.clear();
        Env.Catalogue.Refuser = {c.Operation};
        c.Agir();
        // Comparing the whole list checks the count along with the text: a second message would
        // fail the case.
        EXPECT_EQ(Env.Messages, QStringList{c.Alerte});
        EXPECT_EQ(Env.Catalogue.GetNombreSites(), 2u);
        EXPECT_EQ(Env.Catalogue.GetNomSite(Sud), "Sud");
    }
}

// A site parameter refused by the service is told once, with its reason on the line after the
// page's text, also when one choice changes several breaks; the parameter stays as it was.
TEST_F(Sites, UnParametreRefuseDitLaRaisonUneFois)
{
    const QString alerte = QStringLiteral("La modification a été refusée.\nDroits insuffisants");
    struct Cas
    {
        const char* Nom;
        QString Operation;
        TypeGenreActivation Mode;
        std::function<void(TFicheParametreEtablissementSites&)> Agir;
        std::function<bool()> Inchange;
    };
    // A reference, not a copy, so that Inchange reads the catalogue as it stands after the action.
    const auto& catalogue = Env.Catalogue;
    const Cas cas[] = {
        {"site management off", QStringLiteral("SetGenreActivation"), TypeGenreActivation::ToutMoment,
         [](TFicheParametreEtablissementSites& p) { test::CliquerCase(*p.ActiveSite()); },
         [&] { return catalogue.Mode == TypeGenreActivation::ToutMoment; }},
        {"changes at the breaks", QStringLiteral("SetGenreActivation"), TypeGenreActivation::ToutMoment,
         [](TFicheParametreEtablissementSites& p) { test::CliquerCase(*p.RBSurPauses()); },
         [&] { return catalogue.Mode == TypeGenreActivation::ToutMoment; }},
        {"break 2 on", QStringLiteral("SetActivationPause"), TypeGenreActivation::SurPauses,
         [](TFicheParametreEtablissementSites& p) { test::CliquerCase(*p.CasePause(2)); },
         [&] { return !catalogue.PausesActives[1]; }},
        {"break 1 moved, pushing the others", QStringLiteral("SetPlacePause"), TypeGenreActivation::SurPauses,
         [](TFicheParametreEtablissementSites& p) { test::ChoisirDansLaListe(*p.ComboPause(1), 7); },
         [&] { return catalogue.PlacesPauses == std::array<uint32_t, 3>{4, 8, 9}; }},
        {"students' maximum", QStringLiteral("SetMaxChangements"), TypeGenreActivation::ToutMoment,
         [](TFicheParametreEtablissementSites& p) { test::ChoisirDansLaListe(*p.ComboMaxEleves(), 0); },
         [&] { return catalogue.MaxClasses == 1u; }},
    };
    DeuxSites();
    Env.Catalogue.RaisonRefus = QStringLiteral("Droits insuffisants");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Env.Catalogue.Mode = c.Mode;
        // Break 1 is active only in the mode that uses the breaks, so break 2 may be switched on
        // and break 1 may be moved.
        Env.Catalogue.PausesActives = {c.Mode == TypeGenreActivation::SurPauses, false, false};
        // Moving break 1 to place 8 would also push the others to 9 and 10; this start makes one
        // choice touch three places and still expects a single message.
        Env.Catalogue.PlacesPauses = {4, 8, 9};
        // Differs from the 0 chosen in the last case, so that choice is a real change.
        Env.Catalogue.MaxClasses = 1;
        auto page = Page();
        // Cleared once the page is open, so that only what the action itself says is counted.
        Env.Messages.clear();
        Env.Catalogue.Refuser = {c.Operation};
        c.Agir(*page);
        EXPECT_EQ(Env.Messages, QStringList{alerte});
        EXPECT_TRUE(c.Inchange());
        Env.Catalogue.Refuser.clear();
    }
}

TEST_F(Sites, UnChangementDeSiteParDefautRefuseLeDit)
{
    DeuxSites();
    auto page = Page();
    Env.Catalogue.Refuser.insert(QStringLiteral("ModifierParDefaut"));
    Env.Catalogue.RaisonRefus = QStringLiteral("Droits insuffisants");
    // Column 2 holds the default mark, and rank 2 is Sud. The default must stay with Nord as long
    // as the catalogue refuses.
    DoubleCliquerCase(*page->ListeSite(), page->LigneDeSite(2), 2);
    // Told once, with the service's reason.
    EXPECT_EQ(Env.Messages, QStringList{"Modification Impossible !\nDroits insuffisants"});
    EXPECT_TRUE(Env.Catalogue.EstUnSiteParDefaut(Nord));

    Env.Catalogue.Refuser.clear();
    DoubleCliquerCase(*page->ListeSite(), page->LigneDeSite(2), 2);
    EXPECT_TRUE(Env.Catalogue.EstUnSiteParDefaut(Sud));
    EXPECT_EQ(page->ListeSite()->item(page->LigneDeSite(2), 2)->text(), QStringLiteral("✔"));

    // The colour goes through the colour dialog.
    Env.CouleurChoisie = 0x0000FF;
    DoubleCliquerCase(*page->ListeSite(), page->LigneDeSite(1), 0);
    EXPECT_EQ(Env.Catalogue.GetCouleurSite(Nord), 0x0000FF);
}

// The name is spelled out rather than taken from NomClasse, so a change of that constant fails
// here. The cast checks that the registry builds this very page and not just some frame.
TEST_F(Sites, LaPageSEnregistreSousSonNomDeClasse)
{
    TRegistreClassesCadres registre;
    TFicheParametreEtablissementSites::Enregistrer(registre, Env);
    QWidget proprietaire;
    EXPECT_NE(dynamic_cast<TFicheParametreEtablissementSites*>(
                  registre.Creer(QStringLiteral("TFicheParametreEtablissementSites"), &proprietaire)),
              nullptr);
}

} // namespace
} // namespace orv
