// The editable pick lists and the pickers of parents' references over a recording world: OK
// without a row, a duplicate creation, a refused creation's reason, the rows shown for 5 and 40
// entries, a country's three texts asked in turn, a refused rename told, a deletion asked first
// or refused, the picker's chosen row and a deleted chosen entry.

#include "platform/rtl/StatutException.h"
#include "screens/personnes/listes/ChoixReference.h"
#include "screens/personnes/listes/ContenuSelecReference.h"
#include "screens/personnes/listes/ListeEdition.h"
#include "screens/personnes/listes/testing/MondeListeEditionEssai.h"

#include <QFont>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace orv {
namespace {

using G = TypeGenreListeEdition;

// Valider answers false while no row is chosen, so the caller gets no entry by default. Once a row
// is chosen it also hands the entry's number to RendreCourant, which the fake keeps in Courant.
TEST(ListeEdition, OkWithoutARowIsRefusedAndAChosenRowBecomesCurrent)
{
    test::MondeListeEditionEssai monde;
    monde.Remplir(G::EditionLieuNaissance, 3);
    TListeEdition liste(monde, G::EditionLieuNaissance);
    EXPECT_FALSE(liste.Valider());
    liste.Selectionner(1);
    EXPECT_TRUE(liste.Valider());
    // Rows count from 0 but Remplir numbers its entries from 1, so row 1 is entry 2. Courant
    // starts at 0, a value no entry here has.
    EXPECT_EQ(monde.Courant, 2u);
}

TEST(ListeEdition, ADuplicatePlaceBeepsTellsAndCreatesNothing)
{
    test::MondeListeEditionEssai monde;
    monde.Tables[G::EditionLieuNaissance] = {{5, {QStringLiteral("Lyon")}}};
    TListeEdition liste(monde, G::EditionLieuNaissance);
    // The fake's Creer ignores case but not blanks: " lyon " would differ from "Lyon" there. The
    // text therefore has to lose its outer blanks before that comparison, or a second Lyon would
    // be added.
    EXPECT_FALSE(liste.Creer([](int, QString& t) {
        t = QStringLiteral(" lyon ");
        return true;
    }));
    EXPECT_EQ(liste.Lignes().size(), 1u);
    // An assertion that stops the test, because the next lines index the journal and would read
    // past its end if fewer calls were recorded.
    ASSERT_EQ(monde.Journal.size(), 3u);
    EXPECT_EQ(monde.Journal[1], QStringLiteral("Bip"));
    EXPECT_TRUE(monde.Journal[2].startsWith(QStringLiteral("Alerter:")));
    EXPECT_EQ(liste.Selection(), -1);
}

TEST(ListeEdition, ARefusedCreationTellsTheServicesReasonElseThatTheNameIsTaken)
{
    struct Cas
    {
        const char* Nom;
        QString Raison;
        QString Alerte;
    };
    const Cas cas[] = {
        {"la raison du service", QStringLiteral("Droits insuffisants"), QStringLiteral("Alerter:Droits insuffisants")},
        {"sans raison", MsgEchecSansRaison(), QStringLiteral("Alerter:Ce nom est déjà dans la liste.")},
    };
    // "Menuisier" is not in the table, so the fake's duplicate check cannot be what refuses it:
    // the refusal comes from RaisonCreation in both cases. Only the text of the alert differs, the
    // service's own words or the list's sentence about a name already taken.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        test::MondeListeEditionEssai monde;
        monde.Tables[G::EditionProfession] = {{5, {QStringLiteral("Boulanger")}}};
        monde.RaisonCreation = c.Raison;
        TListeEdition liste(monde, G::EditionProfession);
        liste.Selectionner(0);
        // Emptied here so that the comparison of the whole journal below covers the creation
        // alone.
        monde.Journal.clear();
        EXPECT_FALSE(liste.Creer([](int, QString& t) {
            t = QStringLiteral("Menuisier");
            return true;
        }));
        // The whole journal is compared, which also fixes the order: the service is asked first,
        // then the beep, then a single alert.
        EXPECT_EQ(monde.Journal,
                  (std::vector<QString>{QStringLiteral("Creer:Menuisier"), QStringLiteral("Bip"), c.Alerte}));
        EXPECT_EQ(liste.Lignes().size(), 1u);
        EXPECT_EQ(liste.Selection(), 0) << "the chosen row stays";
    }
}

// Creer does three things when it succeeds: it shows the entry at its sorted place, chooses that
// row and makes the entry current. The caller needs no call to Selectionner or Valider afterwards.
TEST(ListeEdition, ANewEntryTakesItsPlaceInTheOrderAndIsChosen)
{
    test::MondeListeEditionEssai monde;
    monde.Remplir(G::EditionModaliteAdmission, 20);
    TListeEdition liste(monde, G::EditionModaliteAdmission);
    ASSERT_TRUE(liste.Creer([](int, QString& t) {
        t = QStringLiteral("Entree 010b");
        return true;
    }));
    // Remplir pads its numbers to three digits, so text order is number order: "Entree 010" is row
    // 9 and "Entree 011" was row 10. "Entree 010b" sorts between them and takes row 10.
    EXPECT_EQ(liste.Selection(), 10);
    EXPECT_EQ(liste.Lignes()[10].Textes.value(0), QStringLiteral("Entree 010b"));
    EXPECT_EQ(monde.Courant, liste.Lignes()[10].Numero);
    // Row 11 (from 1) among 10 visible rows shown from the first: the list moves by one.
    EXPECT_EQ(TListeEdition::PremiereLigneVisible(11, 1, 10), 2);
    // The arguments are the row to show, the first row shown now and the number of visible rows.
    // Row 5 already lies within 3 to 12, so nothing scrolls; row 2 lies above 3, so it becomes the
    // first. Below the window the row becomes the last visible one: 11 - 10 + 1 = 2 in the case
    // above.
    EXPECT_EQ(TListeEdition::PremiereLigneVisible(5, 3, 10), 3);
    EXPECT_EQ(TListeEdition::PremiereLigneVisible(2, 3, 10), 2);
}

TEST(ListeEdition, RowsShownStayBetweenEightAndTwelve)
{
    struct Cas
    {
        G Genre;
        int Entrees;
        int Lignes;
        bool Ascenseur;
    };
    // Five entries still get 8 rows and 40 get only 12, while 10 lies between the bounds and is
    // taken as it is. Twelve entries are the edge case: they just fill the list, so no scroll bar
    // is wanted yet.
    for (const Cas c : {Cas{G::EditionLieuNaissance, 5, 8, false}, Cas{G::EditionLieuNaissance, 10, 10, false},
                        Cas{G::EditionProvince, 12, 12, false}, Cas{G::EditionProvince, 40, 12, true}}) {
        test::MondeListeEditionEssai monde;
        monde.Remplir(c.Genre, c.Entrees);
        TListeEdition liste(monde, c.Genre);
        EXPECT_EQ(liste.LignesAffichees(), c.Lignes) << c.Entrees;
        EXPECT_EQ(liste.AvecAscenseur(), c.Ascenseur) << c.Entrees;
    }
}

TEST(ListeEdition, ACountryAsksCodeNameAndNationalityAndACancelledNameCreatesNothing)
{
    test::MondeListeEditionEssai monde;
    TListeEdition liste(monde, G::EditionNationalite);
    std::vector<int> demandees;
    // The callback gets the column asked and returns false to cancel. Accepting column 0 and
    // cancelling column 1 must end the questions, so column 2 is never asked, although a text was
    // written for the cancelled column.
    EXPECT_FALSE(liste.Creer([&](int AColonne, QString& t) {
        demandees.push_back(AColonne);
        t = QStringLiteral("BEL");
        return AColonne == 0;
    }));
    EXPECT_EQ(demandees, (std::vector<int>{0, 1}));
    // Cancelling is no error: neither the service, the beep nor an alert is called.
    EXPECT_TRUE(monde.Journal.empty());

    // The index is the column number, in the order code, name, nationality. The five-letter
    // "BELGE" shows the cut to "BEL", while the two other texts pass whole.
    const QStringList textes{QStringLiteral("BELGE"), QStringLiteral("Belgique"), QStringLiteral("Belge")};
    ASSERT_TRUE(liste.Creer([&](int AColonne, QString& t) {
        t = textes[AColonne];
        return true;
    }));
    // The code is cut to its three characters.
    EXPECT_EQ(monde.Journal, std::vector<QString>{QStringLiteral("Creer:BEL|Belgique|Belge")});
}

TEST(ListeEdition, ARefusedRenameIsToldAndTheRowKeepsItsText)
{
    test::MondeListeEditionEssai monde;
    monde.Tables[G::EditionProvince] = {{1, {QStringLiteral("MI")}}, {2, {QStringLiteral("TO")}}};
    // These are entry numbers, not rows: number 2 is "TO", which sorts after "MI" and so sits on
    // row 1.
    monde.RenommagesRefuses = {2};
    TListeEdition liste(monde, G::EditionProvince);
    EXPECT_FALSE(liste.Renommer(1, 0, QStringLiteral("RM")));
    EXPECT_EQ(liste.Lignes()[1].Textes.value(0), QStringLiteral("TO"));
    EXPECT_EQ(monde.Journal, (std::vector<QString>{QStringLiteral("Renommer:RM"), QStringLiteral("Bip"),
                                                   QStringLiteral("Alerter:Refusé par le service")}));
    // Accepted: the row shows the new text where it was; a province keeps two characters.
    monde.Journal.clear();
    // "MIL" is cut to "MI" before it is stored, so the row reads "MI" and the renaming still
    // counts as accepted.
    EXPECT_TRUE(liste.Renommer(0, 0, QStringLiteral("MIL")));
    EXPECT_EQ(liste.Lignes()[0].Textes.value(0), QStringLiteral("MI"));
    // A text of blanks alone is refused, whatever the service would have answered.
    EXPECT_FALSE(liste.Renommer(0, 0, QStringLiteral("   ")));
}

TEST(ListeEdition, ARenameRefusedWithoutAReasonSaysTheNameIsTaken)
{
    test::MondeListeEditionEssai monde;
    monde.Tables[G::EditionLieuNaissance] = {{1, {QStringLiteral("Lyon")}}};
    monde.RenommagesRefuses = {1};
    // Replaces the fake's default reason, so that the list has to supply its own sentence. The
    // journal below shows that the service was still asked first.
    monde.RaisonRenommage = MsgEchecSansRaison();
    TListeEdition liste(monde, G::EditionLieuNaissance);
    EXPECT_FALSE(liste.Renommer(0, 0, QStringLiteral("Paris")));
    EXPECT_EQ(monde.Journal, (std::vector<QString>{QStringLiteral("Renommer:Paris"), QStringLiteral("Bip"),
                                                   QStringLiteral("Alerter:Ce nom est déjà dans la liste.")}));
    EXPECT_EQ(liste.Lignes()[0].Textes.value(0), QStringLiteral("Lyon"));
}

TEST(ListeEdition, AnUnusedPlaceIsDeletedAfterTheQuestionAUsedOneIsRefused)
{
    test::MondeListeEditionEssai monde;
    monde.Tables[G::EditionLieuNaissance] = {{1, {QStringLiteral("Lyon")}}, {2, {QStringLiteral("Paris")}}};
    monde.Utilises = {2};
    TListeEdition liste(monde, G::EditionLieuNaissance);
    liste.Selectionner(0);
    // Row 1 is Paris, marked as used. The one journal entry is the alert, so the user is not asked
    // to confirm a deletion that cannot happen and the service is not called.
    EXPECT_FALSE(liste.Supprimer(1));
    ASSERT_EQ(monde.Journal.size(), 1u);
    EXPECT_TRUE(monde.Journal[0].startsWith(QStringLiteral("Alerter:")));

    monde.Journal.clear();
    monde.ReponseConfirmation = false;
    EXPECT_FALSE(liste.Supprimer(0));
    monde.ReponseConfirmation = true;
    EXPECT_TRUE(liste.Supprimer(0));
    // The question answered no leaves one entry and the accepted deletion two, its question and
    // the service call. A "Supprimer:" after the first answer would make four.
    ASSERT_EQ(monde.Journal.size(), 3u);
    EXPECT_TRUE(monde.Journal[0].startsWith(QStringLiteral("Confirmer:")));
    EXPECT_EQ(monde.Journal[2], QStringLiteral("Supprimer:1"));
    EXPECT_EQ(liste.Lignes().size(), 1u);
    // The deleted row was the chosen one; the choice is dropped instead of passing to Paris, which
    // now has row 0.
    EXPECT_EQ(liste.Selection(), -1);
}

TEST(ListesEditionRefus, ADeletionTheServiceRefusesIsToldOnceWithItsReasonAndTheEntryStays)
{
    // The edit list (one row after its question) and the pick list (several rows, going on past
    // a refusal) alike.
    struct Cas
    {
        const char* Nom;
        std::function<bool(test::MondeListeEditionEssai&)> Supprimer;
        size_t LignesRestantes;
    };
    // Each function builds its list on the world and drops it after the call, so the results are
    // read from the world. The edit list is asked for Lyon only and keeps both entries; the pick
    // list is asked for both, fails on Lyon, still deletes Paris and keeps one. Both return false,
    // even though the second deleted something.
    const Cas cas[] = {
        {"liste", [](test::MondeListeEditionEssai& M) { return TListeEdition(M, G::EditionLieuNaissance).Supprimer(0); }, 2},
        {"choix",
         [](test::MondeListeEditionEssai& M) { return TChoixReference(M, G::EditionLieuNaissance, 0).Supprimer({0, 1}); },
         1},
    };
    for (const Cas& c : cas) {
        test::MondeListeEditionEssai monde;
        monde.Tables[G::EditionLieuNaissance] = {{1, {QStringLiteral("Lyon")}}, {2, {QStringLiteral("Paris")}}};
        monde.SuppressionsRefusees = {1};
        EXPECT_FALSE(c.Supprimer(monde)) << c.Nom;
        // This count finds the service's exact reason and the next one finds alerts of whatever
        // text. Both being 1 means that the reason was told once and no general message was added
        // to it.
        EXPECT_EQ(std::count(monde.Journal.begin(), monde.Journal.end(), QStringLiteral("Alerter:") + monde.RaisonSuppression), 1)
            << c.Nom;
        EXPECT_EQ(std::count_if(monde.Journal.begin(), monde.Journal.end(),
                                [](const QString& J) { return J.startsWith(QStringLiteral("Alerter:")); }),
                  1)
            << c.Nom;
        EXPECT_EQ(monde.Entrees(G::EditionLieuNaissance).size(), c.LignesRestantes) << c.Nom;
        EXPECT_EQ(monde.Entrees(G::EditionLieuNaissance).front().Numero, 1u) << c.Nom;
    }
}

TEST(ChoixReference, OpensOnTheChosenRowAndValidatingWithoutARowGivesZero)
{
    test::MondeListeEditionEssai monde;
    monde.Tables[G::EditionProfession] = {{12, {QStringLiteral("Médecin")}}, {3, {QStringLiteral("Artisan")}}};
    TChoixReference choix(monde, G::EditionProfession, 12);
    // The rows are sorted by text, not by number: Artisan (3) is row 0 and Médecin (12) is row 1.
    EXPECT_EQ(choix.LigneChoisie(), 1);
    EXPECT_TRUE(choix.Valider({0}));
    EXPECT_EQ(choix.Numero(), 3u);
    // Unlike TListeEdition::Valider, no row is a valid answer here: it stands for no reference and
    // gives the number 0.
    EXPECT_TRUE(choix.Valider({}));
    EXPECT_EQ(choix.Numero(), 0u);
}

TEST(ChoixReference, DeletingTheChosenLinkLeavesZero)
{
    test::MondeListeEditionEssai monde;
    monde.Tables[G::EditionLienParente] = {{1, {QStringLiteral("Mère")}}, {2, {QStringLiteral("Père")}}};
    TChoixReference choix(monde, G::EditionLienParente, 2);
    EXPECT_TRUE(choix.Supprimer({0}));
    // The choice is held by number: once Mère is gone, Père moves from row 1 to row 0 and stays
    // chosen. The next deletion therefore asks LigneChoisie for the row instead of reusing the old
    // one.
    EXPECT_EQ(choix.Numero(), 2u);
    EXPECT_TRUE(choix.Supprimer({choix.LigneChoisie()}));
    EXPECT_EQ(choix.Numero(), 0u);
    EXPECT_TRUE(choix.Liste().Lignes().empty());
    // Renaming to nothing changes nothing.
    EXPECT_TRUE(choix.Creer(QStringLiteral("Tuteur")));
    EXPECT_FALSE(choix.Renommer(0, QString()));
    EXPECT_EQ(choix.Liste().Lignes()[0].Textes.value(0), QStringLiteral("Tuteur"));
}

} // namespace
} // namespace orv

namespace orv {
namespace {

TEST(ContenuSelecReference, ThePickerOpensOnItsRowCreatesRenamesAndDeletesThroughTheList)
{
    test::MondeListeEditionEssai monde;
    monde.Tables[TypeGenreListeEdition::EditionProfession] = {{12, {QStringLiteral("Médecin")}},
                                                              {3, {QStringLiteral("Artisan")}}};
    TContenuSelecReference contenu(monde, TypeGenreListeEdition::EditionProfession, 12);
    QStringList reponses{QStringLiteral("Boulanger"), QStringLiteral("Avocat")};
    std::vector<int32_t> longueurs;
    contenu.SaisieTexte = [&](const QRect&, int32_t ALongueurMax, QString& ATexte) {
        longueurs.push_back(ALongueurMax);
        // The length is recorded before this test, so a cancelled box counts too. With both
        // answers used up, the box reports a cancellation, which the last OnEdit below relies on.
        if (reponses.isEmpty())
            return false;
        ATexte = reponses.takeFirst();
        return true;
    };
    TTableauEntiers plus, moins;
    int32_t nombre = 0;
    (void)contenu.RecalculerChoix(nullptr, plus, moins, nombre, false);
    EXPECT_EQ(nombre, 2);
    EXPECT_EQ(plus, TTableauEntiers{1});

    QFont police;
    int32_t brosse = 0;
    QRect rect;
    uint32_t format = 0;
    EXPECT_TRUE(contenu.OnNew(nullptr, QRect(), false));
    // "Boulanger" sorts between Artisan and Médecin, hence row 1.
    EXPECT_EQ(contenu.GetTexte(nullptr, 0, 1, false, police, brosse, rect, format, 0), QStringLiteral("Boulanger"));
    // Renames Artisan to the second answer, "Avocat"; a changed text asks the box to be rebuilt, a
    // cancelled one asks nothing.
    EXPECT_EQ(contenu.OnEdit(nullptr, 0, 0, QRect(), TypeModeEdition::tMENormal), TypeResultatEdition::cEditionReconstruire);
    EXPECT_EQ(longueurs, (std::vector<int32_t>{40, 40}));
    EXPECT_EQ(contenu.OnEdit(nullptr, 0, 0, QRect(), TypeModeEdition::tMENormal), TypeResultatEdition::cEditionAucune);

    // The chosen profession deleted from the box: nothing chosen.
    (void)contenu.RecalculerChoix(nullptr, plus, moins, nombre, false);
    // The rows are read again because the creation moved Médecin from row 1 to row 2; the result
    // of the first call no longer fits.
    ASSERT_EQ(plus.size(), 1u);
    EXPECT_TRUE(contenu.OnDelete(nullptr, plus));
    EXPECT_EQ(contenu.Numero(), 0u);
    EXPECT_TRUE(contenu.ValiderSelection(nullptr, {}, {}));
    EXPECT_EQ(contenu.Numero(), 0u);
}

} // namespace
} // namespace orv
