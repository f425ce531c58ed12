/*
 * Drives the resource extraction dialog through simulated mouse input over an in-memory world and
 * checks the criteria it builds and the resources it marks as extracted. The fixture fills the
 * world and opens a dialog before each test body. A test that needs other data changes Monde or
 * Contexte and calls Ouvrir again. Drags on the grid become sets of place numbers, which the
 * assertions compare with Criteres(), while button clicks are judged by Monde.Extraites(), the
 * dialog result and the refresh counter.
 */
#include "screens/listes/extraction/FicheExtractionRessource.h"

#include "screens/listes/extraction/ExtractionRessourcesCriteres.h"
#include "screens/listes/extraction/MondeExtractionRessourceEssai.h"
#include "screens/planning/jourshoraires/TempsJoursHorairesEssai.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "controls/grillesimple/SXCustomGrille.h"
#include "controls/testing/ClicsEssai.h"
#include "platform/rtl/Possede.h"
#include "screens/testing/SourisGrilleEssai.h"
#include "values/testing/DomaineEssai.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeWidget>

namespace orv {
namespace {

// A click on the tick of a row of a tree, where the tree's style draws it.
void CliquerCoche(QTreeWidget& AArbre, QTreeWidgetItem& ALigne)
{
    // A failed ASSERT leaves this helper alone; the calling test goes on to its next statement.
    ASSERT_TRUE(AArbre.isVisible() && AArbre.isEnabled()) << AArbre.objectName().toStdString();
    QStyleOptionViewItem option;
    option.initFrom(AArbre.viewport());
    option.rect = AArbre.visualItemRect(&ALigne);
    // The style reserves room for a tick only when the option says the row has one, so
    // HasCheckIndicator must be set before the rectangle is asked for.
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = ALigne.text(0);
    const QRect coche =
        AArbre.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &AArbre) & AArbre.viewport()->rect();
    // The rectangle was cut to the viewport, so a tick scrolled out of sight comes out empty and
    // fails here instead of sending a click that hits nothing.
    ASSERT_FALSE(coche.isEmpty()) << ALigne.text(0).toStdString() << ": its tick is not on show";
    QTest::mouseClick(AArbre.viewport(), Qt::LeftButton, {}, coche.center());
}

class FicheExtractionRessourceEcran : public ::testing::Test
{
protected:
    FicheExtractionRessourceEcran()
    {
        Monde.NombrePlaces = 40;
        Monde.SiteDefaut = 70;
        for (uint32_t n = 1; n <= 3; ++n)
            Monde.Ajouter(n);
        Monde.ListeFamilles = {{QStringLiteral("Bâtiments"), {{100, QStringLiteral("A"), {}}, {101, QStringLiteral("B"), {}}}}};
        Monde.Copies = {{31, QStringLiteral("admin"), false}, {32, QStringLiteral("dupont"), true}};
        Monde.SitesVisibles = true;
        Monde.ListeSites = {{70, QStringLiteral("Nord"), QColor(Qt::red)}, {71, QStringLiteral("Sud"), {}}};
        // Contexte was built with a null Monde, so the pointer has to be set before Ouvrir hands
        // the context to a dialog.
        Contexte.Monde = &Monde;
        Contexte.DomaineAffichage = test::Intervalle(1, 10);
        Contexte.ActualiserAffichage = [this] { ++Actualisations; };
        Ouvrir();
    }

    void Ouvrir()
    {
        // The new dialog takes the place of the earlier one, so references to controls of the
        // previous dialog must be fetched again after this call.
        Fiche = FairePossede<TFicheExtractionRessource>(Contexte);
        Fiche->show();
        // Clicks are aimed at positions on screen, so the window has to be exposed first. ASSERT
        // needs a function returning void, which a constructor is not.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Fiche.get()));
    }

    void Bouton(const char* ANom) { test::CliquerBouton(Fiche->Bouton(ANom)); }
    void Souris(QEvent::Type AType, const TCoordonneeGrille& ACellule)
    {
        test::SourisSurCellule(Fiche->GrilleExtraction(), AType, ACellule);
    }
    void Glisser(const TCoordonneeGrille& ADe, const TCoordonneeGrille& AVers)
    {
        // One move straight to the far cell is enough to span the rectangle. With ADe equal to
        // AVers the drag covers that single cell.
        Souris(QEvent::MouseButtonPress, ADe);
        Souris(QEvent::MouseMove, AVers);
        Souris(QEvent::MouseButtonRelease, AVers);
    }
    // The places carrying a mark (8 places a day: place = column x 8 + row).
    static std::set<uint32_t> Places(const TypeOccupation& AMarques)
    {
        std::set<uint32_t> r;
        // Reads 32 bits for each element of the mark table, so a place p is bit p % 32 of element
        // p / 32; place 40 would be bit 8 of element 1.
        for (uint32_t p = 0; p < AMarques.size() * 32; ++p)
            if (TMethodesBitSet::BitIsIncluded(AMarques, uint16_t(p)))
                r.insert(p);
        return r;
    }
    std::set<uint32_t> Occupees() const { return Places(Fiche->Criteres().MarquesOccupe); }
    std::set<uint32_t> Libres() const { return Places(Fiche->Criteres().MarquesLibre); }

    test::TMondeExtractionRessourceEssai Monde;
    // ExecuterAvecPatience stays empty in these tests, so the extraction runs directly and its
    // result can be checked as soon as the click returns.
    TContexteFicheExtractionRessource Contexte{test::TempsEssai(8, 4), {}, nullptr, {}, {}, {}, {}};
    int Actualisations = 0;
    // Declared last and therefore destroyed first: the dialog keeps a reference to Contexte, whose
    // callback touches Actualisations, and both must still exist while it goes away.
    Possede<TFicheExtractionRessource> Fiche;
};

TEST_F(FicheExtractionRessourceEcran, LesPinceauxPosentEtEffacentLeursMarques)
{
    EXPECT_TRUE(Fiche->PinceauOccupe());
    // The week editor is disabled while the grid has no mark; the first drag below enables it.
    EXPECT_FALSE(Fiche->DomaineExtraction().isEnabled());
    // Occupied marks over days 0-1, places 1-2.
    Glisser({0, 1}, {1, 2});
    // Columns 0-1 by rows 1-2 give 0x8+1, 0x8+2, 1x8+1 and 1x8+2.
    EXPECT_EQ(Occupees(), (std::set<uint32_t>{1, 2, 9, 10}));
    EXPECT_TRUE(Fiche->DomaineExtraction().isEnabled());
    // The free brush over day 1, places 2-3: it takes place 10 from the occupied marks.
    test::CliquerBouton(Fiche->Pinceau(false));
    EXPECT_FALSE(Fiche->PinceauOccupe());
    Glisser({1, 2}, {1, 3});
    // A place never carries both marks here: 1x8+2 = 10 leaves the occupied set as the free brush
    // takes it, and 11, unmarked before, simply becomes free.
    EXPECT_EQ(Occupees(), (std::set<uint32_t>{1, 2, 9}));
    EXPECT_EQ(Libres(), (std::set<uint32_t>{10, 11}));
    // Back to the occupied brush through its label; a drag starting on an occupied mark erases
    // the occupied marks of the rectangle and leaves the free ones.
    test::CocherCase(static_cast<TSXSkinRadioButton&>(Fiche->Controle("PanelBtnOccupe")), true);
    EXPECT_TRUE(Fiche->PinceauOccupe());
    // The drag starts on place 1, which is occupied, so it erases. Its rectangle covers 1-3 and
    // 9-11: occupied 1, 2 and 9 go, free 10 and 11 stay.
    Glisser({0, 1}, {1, 3});
    EXPECT_TRUE(Occupees().empty());
    EXPECT_EQ(Libres(), (std::set<uint32_t>{10, 11}));
    // The free brush starting on a free mark erases only free marks.
    test::CliquerBouton(Fiche->Pinceau(false));
    // Place 8 has no mark, so this drag draws 8 and 9. The next one starts on 10, already free,
    // and erases it, leaving 8, 9 and 11.
    Glisser({1, 0}, {1, 1});
    Glisser({1, 2}, {1, 2});
    EXPECT_EQ(Libres(), (std::set<uint32_t>{8, 9, 11}));
}

TEST_F(FicheExtractionRessourceEcran, LesBoutonsExtraientEtFerment)
{
    // With nothing marked or ticked the three resources match, so each button acts on the whole
    // list; ExtraitesAvant gives a starting state in which its effect shows.
    const struct
    {
        const char* Bouton;
        bool ExtraitesAvant;
        std::set<uint32_t> Attendues;
    } cas[] = {{"BtnExtraire", false, {1, 2, 3}}, {"BtnAjouter", false, {1, 2, 3}}, {"BtnEnlever", true, {}}};
    for (const auto& c : cas) {
        for (uint32_t n = 1; n <= 3; ++n)
            Monde.Ressources[n].Extraite = c.ExtraitesAvant;
        Actualisations = 0;
        Ouvrir();
        Bouton(c.Bouton);
        EXPECT_EQ(Monde.Extraites(), c.Attendues) << c.Bouton;
        EXPECT_FALSE(Fiche->isVisible()) << c.Bouton;
        EXPECT_EQ(Fiche->result(), QDialog::Accepted) << c.Bouton;
        // At least one refresh is required; the exact number is left open.
        EXPECT_GE(Actualisations, 1) << c.Bouton;
    }
    // Cancelling extracts nothing.
    Monde.Ressources[1].Extraite = false;
    // The last case emptied the extraction, so a resource appearing after the cancel could come
    // only from the cancel itself.
    Ouvrir();
    Bouton("BtnAnnuler");
    EXPECT_TRUE(Monde.Extraites().empty());
    EXPECT_EQ(Fiche->result(), QDialog::Rejected);
}

TEST_F(FicheExtractionRessourceEcran, LesChoixDeLaFicheDeviennentLesCriteres)
{
    // The three resources share rubric 101 and owner 32. Resource 1 differs by its site and
    // resource 3 by being occupied at place 9, so each remaining criterion removes exactly one and
    // resource 2 is left.
    Monde.Ressources[1].Rubriques = {101};
    Monde.Ressources[1].Proprietaire = 32;
    Monde.Ressources[1].Site = 71;
    Monde.Ressources[2].Rubriques = {101};
    Monde.Ressources[2].Proprietaire = 32;
    Monde.Ressources[3].Rubriques = {101};
    Monde.Ressources[3].Proprietaire = 32;
    Monde.Ressources[3].PlacesOccupees = {9};
    Ouvrir();
    auto& arbre = static_cast<QTreeWidget&>(Fiche->Controle("TreeCtrlChoixRubrique"));
    ASSERT_EQ(arbre.topLevelItemCount(), 1);
    CliquerCoche(arbre, *arbre.topLevelItem(0)->child(1));
    EXPECT_EQ(arbre.topLevelItem(0)->child(1)->checkState(0), Qt::Checked);
    auto& proprietaire = static_cast<QComboBox&>(Fiche->Controle("ComboBoxProprietaire"));
    // The two copies come after one extra entry, so index 2 is copy 32, "dupont".
    ASSERT_EQ(proprietaire.count(), 3);
    test::ChoisirDansLaListe(proprietaire, 2);
    // The access box lists only the copies a user may be given access with.
    EXPECT_EQ(static_cast<QComboBox&>(Fiche->Controle("ComboBoxAcces")).count(), 2);
    // Site "Nord", the default: room 1 (on "Sud") goes.
    auto& sites = static_cast<QTreeWidget&>(Fiche->Controle("ListeSite"));
    ASSERT_EQ(sites.topLevelItemCount(), 2);
    // A click on a row toggles its site.
    QTest::mouseClick(sites.viewport(), Qt::LeftButton, {}, sites.visualItemRect(sites.topLevelItem(1)).center());
    // One click on the second row leaves 71 alone in the set. Clicking that row again and then the
    // first one ends with 70 alone, as checked after the extraction.
    EXPECT_EQ(Fiche->Criteres().Sites, (std::set<uint32_t>{71}));
    QTest::mouseClick(sites.viewport(), Qt::LeftButton, {}, sites.visualItemRect(sites.topLevelItem(1)).center());
    QTest::mouseClick(sites.viewport(), Qt::LeftButton, {}, sites.visualItemRect(sites.topLevelItem(0)).center());
    // Free on day 1, place 1: room 3 goes.
    test::CliquerBouton(Fiche->Pinceau(false));
    Glisser({1, 1}, {1, 1});
    Bouton("BtnExtraire");
    EXPECT_EQ(Monde.Extraites(), (std::set<uint32_t>{2}));
    // The criteria can still be read once the dialog has closed. The weeks were not touched in
    // this test, so they are the display weeks 1 to 10 of the context.
    const TCriteresExtractionRessource& c = Fiche->Criteres();
    EXPECT_EQ(c.Rubriques, (std::set<uint32_t>{101}));
    EXPECT_EQ(c.Proprietaire, 32u);
    EXPECT_EQ(c.Sites, (std::set<uint32_t>{70}));
    EXPECT_EQ(c.Semaines, test::Intervalle(1, 10));
}

TEST_F(FicheExtractionRessourceEcran, LOngletDecideDesPanneaux)
{
    const struct
    {
        TypeGenreRessource Genre;
        const char* Onglet;
        // The groups tab expects no family tree although the world still has a family, so there
        // the tab decides and not an empty list.
        bool Acces, Sites, Parties, Familles;
    } cas[] = {{TypeGenreRessource::Salle, "SALLES", true, true, false, true},
               {TypeGenreRessource::Classe, "CLASSES", false, false, true, true},
               {TypeGenreRessource::Groupe, "GROUPES", false, false, false, false},
               {TypeGenreRessource::Professeur, "PROFS", false, false, false, true}};
    for (const auto& c : cas) {
        Monde.GenreListe = c.Genre;
        Monde.Onglet = QString::fromLatin1(c.Onglet);
        Ouvrir();
        // isVisible is true only if the parents are shown too, so these checks rely on Ouvrir
        // having shown the dialog.
        EXPECT_EQ(Fiche->Controle("ComboBoxAcces").isVisible(), c.Acces) << c.Onglet;
        EXPECT_EQ(Fiche->Controle("PanelAvecSite").isVisible(), c.Sites) << c.Onglet;
        EXPECT_EQ(Fiche->Controle("CBAvecParties").isVisible(), c.Parties) << c.Onglet;
        EXPECT_EQ(Fiche->Controle("GroupBoxFamilles").isVisible(), c.Familles) << c.Onglet;
    }
    // Without the site column, the rooms tab shows no site list; without families, no tree.
    Monde.GenreListe = TypeGenreRessource::Salle;
    Monde.Onglet = QStringLiteral("SALLES");
    Monde.SitesVisibles = false;
    Monde.ListeFamilles.clear();
    Ouvrir();
    EXPECT_FALSE(Fiche->Controle("PanelAvecSite").isVisible());
    EXPECT_FALSE(Fiche->Controle("GroupBoxFamilles").isVisible());
}

// The week editor is bound to the user's calendars while the dialog shows and unbound when it
// hides; its calendar button opens the calendar editor and binds the calendars again.
TEST_F(FicheExtractionRessourceEcran, LEditeurDeSemainesSuitLesCalendriers)
{
    // The dialog opened by the fixture refers to the same Contexte. It is destroyed before the
    // callbacks are set, so that its hiding does not add an entry to the journal.
    Fiche.reset();
    QStringList journal;
    Contexte.LierCalendriers = [&journal](TSXSkinObjetDomaine&, bool ALier) {
        journal << (ALier ? QStringLiteral("lier") : QStringLiteral("delier"));
    };
    Contexte.EditerCalendriers = [&journal] { journal << QStringLiteral("editer"); };
    Ouvrir();
    EXPECT_EQ(journal, QStringList{QStringLiteral("lier")});
    TSXSkinObjetDomaine& domaine = Fiche->DomaineExtraction();
    ASSERT_TRUE(domaine.SurClickBoutonCalendrier2);
    domaine.SurClickBoutonCalendrier2(domaine.BoutonCalendrier2());
    EXPECT_EQ(journal, (QStringList{QStringLiteral("lier"), QStringLiteral("editer"), QStringLiteral("lier")}));
    Fiche->hide();
    EXPECT_EQ(journal.last(), QStringLiteral("delier"));
    // The callbacks capture the local journal by reference while the dialog and the context belong
    // to the fixture, so both are let go before journal ends.
    Fiche.reset();
    Contexte.LierCalendriers = nullptr;
    Contexte.EditerCalendriers = nullptr;
}

TEST_F(FicheExtractionRessourceEcran, LaCaseDElargissementExtraitUnePromotionParSonTD)
{
    Monde.GenreListe = TypeGenreRessource::Classe;
    Monde.Onglet = QStringLiteral("CLASSES");
    // Resource 1 has no occupied place of its own; its part 11 is occupied at place 0, the cell
    // marked below. It can be found only once the search is widened to parts, and resources 2 and
    // 3 stay out.
    Monde.Ressources[1].Parties = {1, 11};
    Monde.Partie(11).PlacesOccupees = {0};
    Ouvrir();
    Glisser({0, 0}, {0, 0});
    test::CocherCase(Fiche->CheckBox("CBAvecParties"), true);
    EXPECT_TRUE(Fiche->Criteres().RecherchePartie);
    Bouton("BtnExtraire");
    EXPECT_EQ(Monde.Extraites(), (std::set<uint32_t>{1}));
}

} // namespace
} // namespace orv
