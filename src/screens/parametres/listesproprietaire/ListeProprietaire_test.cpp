// The shared parts of the settings lists whose articles have an owner, on a real skinned list:
// the menu's commands and the states it shows, the list set up with and without its creation row
// (and the ranks its ghost and hint texts ask for), the selection kept in step, and a row's owner
// and profile read from the base's user copies.

#include "screens/parametres/listesproprietaire/ListeProprietaire.h"
#include "screens/parametres/listesproprietaire/MenuListeProprietaire.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/MenuContextuel.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/testing/MenuContextuelCheminEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include <map>
#include <string>

namespace orv {
namespace {

using Rangs = std::vector<uint32_t>;

// Every command of the menu counts its runs under its name.
TCommandesListeProprietaire CommandesComptees(std::map<std::string, int>& ACompte)
{
    // The inner lambda copies the name's pointer, since the outer one's parameter is gone when the
    // command runs; the map is held by reference and must outlive the commands. A command run for
    // the first time starts from 0, as the map creates its entry.
    auto compter = [&ACompte](const char* ANom) { return [&ACompte, ANom] { ++ACompte[ANom]; }; };
    // Filled by position: the order must follow the fields of TCommandesListeProprietaire, or a
    // command would count under another's name.
    return {compter("tout"),    compter("proprietaire"), compter("visible"), compter("tousVisibles"),
            compter("masquer"), compter("supprimer"),    compter("preparer")};
}

// The menu made on a real list on show, each command counting its runs; the items are chosen by
// the texts the fixture's translations give them.
class MenuListeProprietaireEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Loaded before the menu is made, since the tests find its items by these texts. A failed
        // load stops the set up there.
        ASSERT_TRUE(Traductions.Charger({{QStringLiteral("SupConstToutSelectionner"), QStringLiteral("Tout sélectionner")},
                                         {QStringLiteral("EcrMenusModifierLaSelection"), QStringLiteral("Modifier")},
                                         {QStringLiteral("EcrMenusModifierProprio"), QStringLiteral("Modifier le proprio")},
                                         {QStringLiteral("SupConstReductionListe"), QStringLiteral("Oeil")},
                                         {QStringLiteral("EcrMenusAfficherSelection"), QStringLiteral("Rendre visible")},
                                         {QStringLiteral("EcrMenusTousVisible"), QStringLiteral("Tous visibles")},
                                         {QStringLiteral("EcrMenusNePasAfficherSelection"), QStringLiteral("Rendre non visible")},
                                         {QStringLiteral("SupConstSupprimer_la_sélection4"), QStringLiteral("&Supprimer la sélection")}}));
        menu.Creer(*liste.MenuContextuel(), CommandesComptees(compte));
    }
    // A right click on the first row of the list on show, chosen first (the list shows its menu
    // over a chosen row), then the path of texts chosen in its menu.
    void Choisir(const std::vector<QString>& AChemin)
    {
        // Shown first, so that the list has a row 1 to open the menu on.
        Montrer();
        test::ChoisirCheminDuMenuDeLaLigne(liste, 1, AChemin);
    }
    // Can be called again within a test: it builds the column and rows once, and clicks a row only
    // when none is selected.
    void Montrer()
    {
        // True until rows exist below the fixed ones; later calls then add neither a second column
        // nor more rows.
        if (liste.RowCount() <= liste.FixedRows()) {
            liste.AjouterColonne(liste.Liste()->CreerColonne(QStringLiteral("Nom"), 120));
            liste.InitialiserNombreLignes(3, 0);
        }
        liste.resize(300, 200);
        liste.show();
        // An existing selection is left as it is; otherwise the first row is clicked.
        if (liste.NombreLignesSelectionnees() == 0)
            test::CliquerLigne(liste, 1);
    }

    // Members are destroyed in reverse order: the menu goes before the list it was made on, and
    // the translations go after both.
    test::TTraductionsEssai Traductions;
    TSXSkinListe liste;
    TMenuListeProprietaire menu;
    std::map<std::string, int> compte;
};

TEST_F(MenuListeProprietaireEssai, ChaqueCommandeLanceLaSienne)
{
    // Each case gives the texts to follow from the menu's top level down and the counter expected
    // to move. The delete item is sought without the & of its loaded text.
    const struct
    {
        std::vector<QString> Chemin;
        const char* Commande;
    } cas[] = {
        {{QStringLiteral("Tout sélectionner")}, "tout"},
        {{QStringLiteral("Modifier"), QStringLiteral("Modifier le proprio")}, "proprietaire"},
        {{QStringLiteral("Oeil"), QStringLiteral("Rendre visible")}, "visible"},
        {{QStringLiteral("Oeil"), QStringLiteral("Tous visibles")}, "tousVisibles"},
        {{QStringLiteral("Oeil"), QStringLiteral("Rendre non visible")}, "masquer"},
        {{QStringLiteral("Supprimer la sélection")}, "supprimer"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Commande);
        // The fixture serves all the cases, so the counts restart for each; otherwise "preparer"
        // would reach 2 on the second one.
        compte.clear();
        Choisir(c.Chemin);
        // Each opening asks the page to prepare the menu first.
        EXPECT_EQ(compte, (std::map<std::string, int>{{"preparer", 1}, {c.Commande, 1}}));
        // A menu left open would still be found by MenuOuvert in the next case.
        if (QMenu* reste = test::MenuOuvert())
            reste->close();
    }
    // The two sub-menus' heads only open their sub-menus: a click on them runs nothing.
    for (const QString& tete : {QStringLiteral("Modifier"), QStringLiteral("Oeil")}) {
        SCOPED_TRACE(tete.toStdString());
        compte.clear();
        Montrer();
        // The menu is opened by hand here rather than through Choisir, because the path stops on a
        // sub-menu's head and the sub-menu itself is wanted.
        QMenu* ouvert = nullptr;
        TOzMStringList& grille = *liste.Liste();
        // The first data row's cell, cut to the viewport so that its centre is a point on show
        // even when the cell runs past the edge.
        const QRect ligne = grille.CellRect(grille.LeftCol(), grille.FixedRows()) & grille.viewport()->rect();
        test::OuvrirMenuContextuel(*grille.viewport(), ligne.center(), ouvert);
        // Stops the test before the pointer is dereferenced below.
        ASSERT_NE(ouvert, nullptr);
        QMenu* sous = nullptr;
        test::CliquerItemDuMenu(*ouvert, tete, &sous);
        // The sub-menu did open, so the count below shows that the click reached the head and
        // still ran no command.
        ASSERT_NE(sous, nullptr);
        EXPECT_EQ(compte, (std::map<std::string, int>{{"preparer", 1}}));
        // Two menus can be open at this point, the list's and the sub-menu, so closing goes on
        // until none is left.
        while (QMenu* m = test::MenuOuvert())
            m->close();
    }
}

TEST_F(MenuListeProprietaireEssai, LesEtatsSelonLaPage)
{
    // Each case pairs a page state with what the menu must then show. In these cases the first
    // flag of the state hides the top items, the second disables the owner's change and deletion,
    // and the last enables hiding the selection.
    const struct
    {
        const char* Nom;
        TEtatMenuListeProprietaire Etat;
        bool Visible, Modifier, Afficher, TousVisibles, Masquer;
    } cas[] = {
        {"un clic qui finit une saisie: menu vide", {true, false, false, false, false}, false, true, false, false, false},
        {"consultation: ni propriétaire ni suppression", {false, true, true, true, true}, true, false, true, true, true},
        {"sélection visible seule", {false, false, false, false, true}, true, true, false, false, true},
        {"sélection masquée, d'autres masqués", {false, false, true, true, false}, true, true, true, true, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        // One menu goes through all the cases in turn, so a state left over from the previous case
        // would fail the next one.
        menu.Preparer(c.Etat);
        for (QAction* a : {menu.ToutSelectionner, menu.Modifier, menu.Reduction, menu.Supprimer})
            EXPECT_EQ(a->isVisible(), c.Visible);
        // A hidden action is a disabled one.
        EXPECT_EQ(menu.Modifier->isEnabled(), c.Modifier && c.Visible);
        // Compared without Visible, unlike its parent: only the four top items are hidden. In the
        // first case Modifier is hidden, hence disabled, while this one stays enabled.
        EXPECT_EQ(menu.ModifierProprio->isEnabled(), c.Modifier);
        EXPECT_EQ(menu.Supprimer->isEnabled(), c.Modifier && c.Visible);
        EXPECT_EQ(menu.AfficherSelection->isEnabled(), c.Afficher);
        EXPECT_EQ(menu.TousVisibles->isEnabled(), c.TousVisibles);
        EXPECT_EQ(menu.NePasAfficherSelection->isEnabled(), c.Masquer);
    }
}

TEST(ListeProprietaire, LaListeSelonQuElleCreeOuNon)
{
    // The creation row accounts for the difference: titles and creation make two fixed rows,
    // titles alone make one.
    const struct
    {
        const char* Nom;
        bool Creation;
        int32_t LignesFixes;
    } cas[] = {{"avec création", true, 2}, {"sans création", false, 1}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        TSXSkinListe liste;
        // The ranks the name and hint callbacks receive, kept to check both the conversion and the
        // calls that must not happen.
        Rangs noms, hints;
        int suppressions = 0, selections = 0, creations = 0, editions = 0;
        // The configuration is a temporary, filled in the order of its fields; the handlers called
        // below work on the copies the list took.
        ConfigurerListeProprietaire(
            liste, TConfigurationListeProprietaire{
                       c.Creation, QStringLiteral("Nouveau"), QStringLiteral("Cliquez pour créer"), 18,
                       [&] { ++suppressions; },
                       [&](uint32_t ARang) {
                           noms.push_back(ARang);
                           return QStringLiteral("nom %1").arg(ARang);
                       },
                       [&](const QString& ACol, uint32_t ARang) {
                           hints.push_back(ARang);
                           return ACol + QString::number(ARang);
                       },
                       [&] { ++selections; },
                       [&] {
                           ++creations;
                           return true;
                       },
                       [&] { ++editions; }});
        // Checked with the options below: the fixed rows, creation and deletion change together,
        // while multiple selection and hints are there in both cases.
        EXPECT_EQ(liste.FixedRows(), c.LignesFixes);
        EXPECT_EQ((liste.Liste()->OzMOptions() & AvecCreation) != 0, c.Creation);
        EXPECT_EQ((liste.Liste()->OzMOptions() & AvecSuppression) != 0, c.Creation);
        EXPECT_NE(liste.Liste()->OzMOptions() & AvecMultiSelec, 0);
        EXPECT_TRUE(liste.Liste()->ShowOzMHint);
        // The first row under the fixed ones is rank 1; a fixed row has none. The list asks a
        // hint with the data row's rank (from 1, 0 or less over the fixed rows), whatever the
        // number of fixed rows.
        const int32_t premiere = c.LignesFixes;
        // Named variables, because the handler takes the column's name and the width by non-const
        // reference.
        QString colonne = QStringLiteral("Nom");
        int32_t largeur = 0;
        ASSERT_TRUE(liste.SurAccederHint);
        // Rank 3 comes through as 3 with one fixed row as with two: nothing is subtracted from it.
        EXPECT_EQ(liste.SurAccederHint(&liste, 1, 3, colonne, largeur), QStringLiteral("Nom3"));
        EXPECT_EQ(liste.SurAccederHint(&liste, 1, 0, colonne, largeur), QString());
        // Gives -1 with two fixed rows and 0 with one; neither is a data row's rank.
        EXPECT_EQ(liste.SurAccederHint(&liste, 1, 1 - premiere, colonne, largeur), QString());
        // Of the three calls only rank 3 reached the callback; the other two were answered with an
        // empty text before it.
        EXPECT_EQ(hints, Rangs{3});
        if (c.Creation) {
            ASSERT_TRUE(liste.SurAccederInfoFantome);
            // Here a list row is passed: 2 - 2 + 1 = 1, so the name of rank 1 is asked. Row 0
            // below gives -1 and asks for nothing, which is why a single rank is recorded.
            EXPECT_EQ(liste.SurAccederInfoFantome(&liste, 0, premiere), QStringLiteral("nom 1"));
            EXPECT_EQ(liste.SurAccederInfoFantome(&liste, 0, 0), QString());
            EXPECT_EQ(noms, Rangs{1});
            liste.SurSuppression(&liste);
        } else {
            // Without creation these handlers are never set, and calling an empty std::function
            // would throw, so they are only tested.
            EXPECT_FALSE(liste.SurAccederInfoFantome);
            EXPECT_FALSE(liste.SurSuppression);
        }
        liste.SurSelection(&liste);
        // The callback's own answer comes back through the handler; without a callback it would be
        // false.
        EXPECT_TRUE(liste.SurTerminerCreation(liste.Liste()));
        liste.SurTerminerEdition(liste.Liste());
        // The deletion handler was called only in the case that creates; the other three run in
        // both.
        EXPECT_EQ(suppressions, c.Creation ? 1 : 0);
        EXPECT_EQ(selections, 1);
        EXPECT_EQ(creations, 1);
        EXPECT_EQ(editions, 1);
    }
}

TEST(ListeProprietaire, LaSelectionDeLaListe)
{
    TSXSkinListe liste;
    // Only Creation is set: the callbacks stay empty, and the handlers made from them do nothing
    // when the selection changes.
    TConfigurationListeProprietaire configuration;
    configuration.Creation = true;
    ConfigurerListeProprietaire(liste, configuration);
    // Five rows are counted and two of them selected, so the ranks read back are neither all the
    // rows nor a run from 1.
    MontrerSelectionListe(liste, 5, {2, 4});
    EXPECT_EQ(RangsSelectionnesListe(liste), (Rangs{2, 4}));
    // Shown again: the earlier selection goes.
    MontrerSelectionListe(liste, 5, {3});
    // Ranks 2 and 4 would still be there if the new ranks were simply added.
    EXPECT_EQ(RangsSelectionnesListe(liste), Rangs{3});
    ViderSelectionListe(liste);
    EXPECT_TRUE(RangsSelectionnesListe(liste).empty());
    // The list still counts five rows: the number passed, not the list's own count, bounds the
    // selection. It starts from the empty selection checked just above.
    SelectionnerToutListe(liste, 3);
    EXPECT_EQ(RangsSelectionnesListe(liste), (Rangs{1, 2, 3}));
}

TEST(ListeProprietaire, LeProprietaireEtSonProfil)
{
    test::TBaseEssaiVide f;
    // Refers to the base the fixture holds, so f has to live as long as it is used.
    TBaseXiOV& base = *f.Base;
    TypeCopieGroupeUtilisateur g;
    base.XiCopieGroupeUtilisateur()->InitialiserArticle(g);
    g.NoOriginal = 7;
    g.Nom = QStringLiteral("Profs");
    // The number the base gives the group; the user copy below refers to it by this number.
    const uint32_t groupe = base.XiCopieGroupeUtilisateur()->CreerCS(g);
    // Creates a user copy in the base and returns its number; a group of 0 stands for no group.
    auto copie = [&](const QString& ANom, uint32_t AGroupe, uint32_t AOriginal) {
        TypeCopieUtilisateur u;
        base.XiCopieUtilisateur()->InitialiserArticle(u);
        u.NoOriginal = AOriginal;
        u.Nom = ANom;
        u.NoCopieGroupe = AGroupe;
        return base.XiCopieUtilisateur()->CreerCS(u);
    };
    const uint32_t martin = copie(QStringLiteral("Martin"), groupe, 42);
    const uint32_t durand = copie(QStringLiteral("Durand"), 0, 43);
    // Covers each way the lookup can end: name and profile, name alone, no owner (0), and a number
    // that neither of the two copies created above is expected to have.
    const struct
    {
        const char* Nom;
        uint32_t Proprietaire;
        QString AttenduNom, AttenduProfil;
    } cas[] = {
        {"avec son groupe", martin, QStringLiteral("Martin"), QStringLiteral("Profs")},
        {"sans groupe", durand, QStringLiteral("Durand"), QString()},
        {"aucun propriétaire", 0, QString(), QString()},
        {"une copie qui n'existe pas", 999, QString(), QString()},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        // What the row held before is not kept.
        QString nom = QStringLiteral("ancien"), profil = QStringLiteral("ancien");
        // Both texts start as "ancien", so a lookup that left one untouched would show in the
        // comparisons.
        RemplirProprietaireEtProfil(base, c.Proprietaire, nom, profil);
        EXPECT_EQ(nom, c.AttenduNom);
        EXPECT_EQ(profil, c.AttenduProfil);
    }
}

} // namespace
} // namespace orv
