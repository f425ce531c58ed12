/*
 * Checks, over a fake request base and fake texts, how a list of booking requests is filled,
 * sorted, searched, updated and selected, and what its cells and hints hold. The fixture points
 * Base at the fake tables, a test creates its requests, and the list is then built and filled, so
 * requests and their names have to be in place before the filling. Later changes go straight to
 * the fake base or to Textes, and a test makes them visible with MettreAJourLignes or SetColTri.
 * Textes also counts its reads, which shows when a row is really computed.
 */
#include "screens/demandes/lignes/AffichageListeDemandeReservation.h"

#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/demandes/lignes/TextesListeDemandesEssai.h"
#include "screens/testing/NumerosVisiblesEssai.h"
#include "timetable/testing/RequetesDemandesReservationEssai.h"

#include <gtest/gtest.h>

#include <map>

namespace orv {
namespace {

using Col = TypeColonneDemandeReservation;
using E = TypeEtatDemandeReservation;
using D = TypeAffichageDestinataireDemandeReservation;
using test::Semaines;

// The loop starts at 1, so the column of value 0 stays out of the visible set.
TEnsembleColonnesLignes Toutes()
{
    TEnsembleColonnesLignes r;
    for (int32_t c = 1; c < NombreColonnesDemandeReservation; ++c)
        r.Inclure(Col(c));
    return r;
}

// The widest state filter: with it no row is dropped because of its state. A test narrows it by
// excluding a state.
TypeEnsembleEtatDemandeReservation EtatsTous()
{
    TypeEnsembleEtatDemandeReservation e;
    for (E etat : {E::tdrDemandeAttente, E::tdrDemandeAnnulee, E::tdrDemandeValidee, E::tdrDemandeRefusee})
        e.Inclure(etat);
    return e;
}

class ListeDemandes : public ::testing::Test
{
protected:
    ListeDemandes()
    {
        // The state column's hint for a request without course is looked up under this key, so the
        // entry is loaded before a table is built.
        EXPECT_TRUE(Traductions.Charger({{QStringLiteral("ErcListeDEmandeReservationAucunCoursAssocie"),
                                          QStringLiteral("Aucun cours associé")}}));
        Base.Demandes = &T.Demandes;
        Base.Requetes = &T.Requetes;
        Base.Copies = T.C.R.Copies.get();
        // The filter is read at the moment of the call, not when the table is built. A test can
        // thus change EtatsParametres on a filled table and see the next update follow it.
        Base.EtatsAffiches = [this] { return EtatsParametres; };
    }

    // The course is created first, on the same weeks as the request, and its number is given to
    // the request. The result is the request's number, which is also how the tests name its row.
    uint32_t Demande(E AEtat = E::tdrDemandeAttente, const TypeDomaine& ASemaines = Semaines(1, 4))
    {
        return T.Demande(T.Cours(ASemaines), ASemaines, AEtat);
    }
    // Reads the whole record, lets the caller change it and writes it back. A table that is
    // already filled needs MettreAJourLignes afterwards to take the change in.
    void Modifier(uint32_t ADemande, const std::function<void(TypeDemandeReservation&)>& AChangement)
    {
        TypeDemandeReservation d = T.Demandes.Get(ADemande);
        AChangement(d);
        T.Demandes.ModifierCS(ADemande, d);
    }
    // Builds the table with the columns of Toutes visible and fills it at once with the requests
    // present at that moment. The default arguments put no limit on the recipient and leave
    // non-extracted requests without a row.
    Possede<TAffichageListeDemandeReservation> Table(Col AColTri, D AAffDest = D::add_Toutes,
                                                     bool AAvecNonExtrait = false)
    {
        auto t = FairePossede<TAffichageListeDemandeReservation>(Base, Textes, AColTri, Toutes());
        t->Initialiser(EtatsParametres, AAffDest, Moi(), AAvecNonExtrait);
        return t;
    }
    TypeAdministre Moi() const { return {TypeGenreAdministre::User, T.Demandeur}; }
    static std::vector<uint32_t> Ordre(TAffichageListeDemandeReservation& ATable)
    {
        return test::NumerosVisiblesEssai(ATable);
    }

    test::TTraductionsEssai Traductions;
    test::TDemandesEssai T;
    test::TTextesListeDemandesEssai Textes;
    TBaseListeDemandes Base;
    // Used twice: Table passes it as the filter of the filling, and the function in
    // Base.EtatsAffiches returns it for later updates.
    TypeEnsembleEtatDemandeReservation EtatsParametres = EtatsTous();
};

TEST_F(ListeDemandes, SortsOnTheColumnKeepingTheOrderOfEqualRows)
{
    struct Cas
    {
        const char* Nom;
        Col Colonne;
        // The weeks and the requester's name of each request, in the order they are made.
        std::vector<std::pair<TypeDomaine, QString>> Demandes;
        // The expected order, as indexes into Demandes.
        std::vector<size_t> Attendu;
    };
    TypeDomaine d35, d45, d3;
    d35.Ajouter(3), d35.Ajouter(5), d45.Ajouter(4), d45.Ajouter(5), d3.Ajouter(3);
    // Two week sets are decided by the first week that only one of them has. {3,5} and {4,5} first
    // differ at week 3, so {3,5} comes first; {3} and {3,5} first differ at week 5, which {3,5}
    // has, so the longer set comes first. For names, "martin" and "Martin" tie, and index 0 stays
    // before index 2.
    const Cas cas[] = {
        {"equal names keep insertion order", Col::ColEnseignantDR,
         {{d35, "Martin"}, {d35, "Martin"}, {d35, "Martin"}}, {0, 1, 2}},
        {"names by collation, ties in insertion order", Col::ColEnseignantDR,
         {{d35, "martin"}, {d35, "Bernard"}, {d35, "Martin"}}, {1, 0, 2}},
        {"{3,5} before {4,5}", Col::ColCalendrierEtPeriodeDR, {{d45, "A"}, {d35, "A"}}, {1, 0}},
        {"equal week sets compare equal", Col::ColCalendrierEtPeriodeDR, {{d45, "A"}, {d35, "A"}, {d45, "A"}}, {1, 0, 2}},
        {"the set that has the first differing week first", Col::ColCalendrierEtPeriodeDR,
         {{d3, "A"}, {d35, "A"}}, {1, 0}},
    };
    // Each case gets its own base, otherwise the requests of earlier cases would add rows. It is
    // declared before the table in the loop body, so it is destroyed after the table that reads
    // it.
    for (const Cas& c : cas) {
        test::TDemandesEssai base;
        Base.Demandes = &base.Demandes;
        Base.Requetes = &base.Requetes;
        std::vector<uint32_t> numeros;
        for (const auto& [semaines, nom] : c.Demandes) {
            numeros.push_back(base.Demande(base.Cours(semaines), semaines));
            // Textes is shared by the cases, so the name is written for each new request before
            // the table computes its sort keys.
            Textes.Noms[numeros.back()] = nom;
        }
        TAffichageListeDemandeReservation table(Base, Textes, c.Colonne, Toutes());
        table.Initialiser(EtatsTous(), D::add_Toutes, Moi(), false);
        std::vector<uint32_t> attendu;
        // Turns indexes into request numbers: {1, 0, 2} becomes the second request made, then the
        // first, then the third.
        for (size_t i : c.Attendu)
            attendu.push_back(numeros[i]);
        EXPECT_EQ(Ordre(table), attendu) << c.Nom;
    }
}

TEST_F(ListeDemandes, APendingRequestWithoutCourseReadsNoCourse)
{
    // Course number 0 means that the request has no course.
    const uint32_t sansCours = T.Demande(0, Semaines(1, 4));
    // Sorting on the duration makes the filling need a duration key, so the read count below
    // covers the sort key as well as the displayed cells.
    auto table = Table(Col::ColDureeDR);
    ASSERT_EQ(table->NombreArticlesVisibles(), 1u);
    TypeAffichageListeDemandeReservation ligne;
    ASSERT_TRUE(table->GetIndexTri(1, ligne));
    // The count is taken after the filling and after a full read of the row, so neither of them
    // went to a course.
    EXPECT_EQ(Textes.CoursLus, 0);
    EXPECT_TRUE(ligne.StrDuree.isEmpty());
    EXPECT_TRUE(ligne.StrCreneau.isEmpty());
    EXPECT_TRUE(ligne.DureeEtPlace.empty());
    EXPECT_EQ(table->GetHint(QStringLiteral("ColEtatDR"), 1), QStringLiteral("Aucun cours associé"));

    // With a course the same row reads it, and the state hint is the state's text.
    Modifier(sansCours, [this](TypeDemandeReservation& d) { d.NumeroCours = T.Cours(Semaines(1, 4)); });
    // The row was already computed without a course; the update is what makes the next read
    // compute it again.
    table->MettreAJourLignes({sansCours});
    ASSERT_TRUE(table->GetIndexTri(1, ligne));
    EXPECT_GT(Textes.CoursLus, 0);
    EXPECT_EQ(ligne.StrDuree, QStringLiteral("2h"));
    EXPECT_EQ(table->GetHint(QStringLiteral("ColEtatDR"), 1), QStringLiteral("etat 0"));
}

TEST_F(ListeDemandes, RowsAreComputedOnFirstReadAndAgainAfterASortChange)
{
    const uint32_t d = Demande();
    Textes.Noms[d] = QStringLiteral("Avant");
    auto table = Table(Col::ColDateDR);
    // Taken before the first GetIndexTri, because that call computes the row and would raise the
    // count.
    const int lecturesAuRemplissage = Textes.Lectures;
    EXPECT_EQ(lecturesAuRemplissage, 0) << "only the sort key of the date column is computed";
    TypeAffichageListeDemandeReservation ligne;
    ASSERT_TRUE(table->GetIndexTri(1, ligne));
    EXPECT_TRUE(ligne.EstCalcule);
    EXPECT_EQ(ligne.Demandeur, QStringLiteral("Avant"));

    // Only the text source changes here and the table is not told, so the next read has to return
    // the stored name.
    Textes.Noms[d] = QStringLiteral("Après");
    ASSERT_TRUE(table->GetIndexTri(1, ligne));
    EXPECT_EQ(ligne.Demandeur, QStringLiteral("Avant")) << "a computed row is not computed again";
    // Changing the sort column marks the rows as not computed, which is why the new name appears
    // without any MettreAJourLignes.
    table->SetColTri(Col::ColCapaciteDR);
    ASSERT_TRUE(table->GetIndexTri(1, ligne));
    EXPECT_EQ(ligne.Demandeur, QStringLiteral("Après"));
}

TEST_F(ListeDemandes, UpdatesFollowTheStateFilterAndKeepTheCount)
{
    const uint32_t a = Demande(), b = Demande(), nonExtraite = Demande();
    // Done before the table is built. The filling then gives this request no row but counts it:
    // two rows, a total of three.
    Modifier(nonExtraite, [](TypeDemandeReservation& d) { d.EstExtrait = false; });
    auto table = Table(Col::ColDateDR);
    EXPECT_EQ(table->NombreArticlesVisibles(), 2u);
    EXPECT_EQ(table->NombreExtraitEtNonExtrait(), 3u) << "the non-extracted request is counted";
    // Both rows are selected so that the updates below can show a selection disappearing together
    // with its row.
    table->SetSelectionSelonDemandes({a, b});
    ASSERT_EQ(table->NombreDemandesSelectionnees(), 2u);

    // a is validated while the user shows only pending requests: its row and selection go.
    EtatsParametres.Exclure(E::tdrDemandeValidee);
    Modifier(a, [](TypeDemandeReservation& d) { d.EtatDemande = E::tdrDemandeValidee; });
    table->MettreAJourLignes({a});
    EXPECT_EQ(Ordre(*table), std::vector<uint32_t>{b});
    EXPECT_EQ(table->GetDemandesSelectionnees(), std::vector<uint32_t>{b});
    EXPECT_EQ(table->NombreExtraitEtNonExtrait(), 3u) << "the count follows the filter of the filling";

    // A request deleted elsewhere loses its row; a new one gets a row.
    const uint32_t nouvelle = Demande();
    // The table still holds a row for b at this point. The update names both numbers, so one call
    // covers a removal and an addition.
    T.Demandes.DetruireCS(b);
    table->MettreAJourLignes({b, nouvelle});
    EXPECT_EQ(Ordre(*table), std::vector<uint32_t>{nouvelle});
    EXPECT_EQ(table->NombreDemandesSelectionnees(), 0u);
    // One request has gone and another has come since the filling, yet the total is still the one
    // counted then.
    EXPECT_EQ(table->NombreExtraitEtNonExtrait(), 3u);
}

// The connected user belongs to a group, and the filter accepts what is addressed to either of
// them. The request sent to another user is the one that has to stay out.
TEST_F(ListeDemandes, MyGroupAndMeListsARequestAddressedOnlyToMyGroup)
{
    const uint32_t groupe = T.CopieGroupe(QStringLiteral("Gestion"), 7);
    const uint32_t moi = T.CopieUtilisateur(QStringLiteral("Moi"), 42, groupe);
    const uint32_t autre = T.CopieUtilisateur(QStringLiteral("Autre"), 43);
    const uint32_t aMonGroupe = Demande(), aLAutre = Demande(), aMoi = Demande();
    T.Adresser(aMonGroupe, TypeGenreAdministre::Grp, groupe);
    T.Adresser(aLAutre, TypeGenreAdministre::User, autre);
    T.Adresser(aMoi, TypeGenreAdministre::User, moi);

    // Built by hand rather than with Table, because that helper passes Moi(), and the filter has
    // to work here with the user placed in the group.
    TAffichageListeDemandeReservation table(Base, Textes, Col::ColDateDR, Toutes());
    table.Initialiser(EtatsTous(), D::add_MonGroupeEtMoi, {TypeGenreAdministre::User, moi}, false);
    std::vector<uint32_t> lignes = table.GetListeDemandeReservation();
    // Only presence is checked; the order of the rows does not matter to this filter.
    EXPECT_NE(std::find(lignes.begin(), lignes.end(), aMonGroupe), lignes.end());
    EXPECT_NE(std::find(lignes.begin(), lignes.end(), aMoi), lignes.end());
    EXPECT_EQ(std::find(lignes.begin(), lignes.end(), aLAutre), lignes.end());

    // An update keeps the recipient filter: the other's request gets no row.
    table.MettreAJourLignes({aLAutre, aMonGroupe});
    lignes = table.GetListeDemandeReservation();
    EXPECT_EQ(std::find(lignes.begin(), lignes.end(), aLAutre), lignes.end());
    EXPECT_NE(std::find(lignes.begin(), lignes.end(), aMonGroupe), lignes.end());
}

// The search returns the rank of the first row whose key is not below the typed text, whether or
// not it starts with it.
TEST_F(ListeDemandes, TypeAheadFindsTheFirstRowNotBelowTheText)
{
    for (const char* nom : {"Bernard", "Dupont", "Martin"})
        Textes.Noms[Demande()] = QString::fromLatin1(nom);
    auto table = Table(Col::ColEnseignantDR);
    struct Cas
    {
        QString Texte;
        int32_t Rang;
    };
    // "a" is below Bernard, so rank 1. "c" is above Bernard and below Dupont, so rank 2. "dupont"
    // equals the second name without regard to case. "zz" is above all three names and gives the
    // row count, 3.
    const Cas cas[] = {{"a", 1}, {"b", 1}, {"c", 2}, {"dupont", 2}, {"m", 3}, {"zz", 3}};
    for (const Cas& c : cas)
        EXPECT_EQ(table->GetRangPourParseur(c.Texte), c.Rang) << c.Texte.toStdString();
    table->SetColTri(Col::ColDateDR);
    // On the date column a typed text finds no rank. On the capacity column the text has to be a
    // number: "trois" gives -1, while "0" gives 1, as the first row is not below zero.
    EXPECT_EQ(table->GetRangPourParseur(QStringLiteral("zz")), -1);
    table->SetColTri(Col::ColCapaciteDR);
    EXPECT_EQ(table->GetRangPourParseur(QStringLiteral("trois")), -1);
    EXPECT_EQ(table->GetRangPourParseur(QStringLiteral("0")), 1);
}

TEST_F(ListeDemandes, TheUserMayProcessOnlyPendingRequestsHeIsGiven)
{
    const uint32_t attente = Demande(), autre = Demande(), validee = Demande(E::tdrDemandeValidee);
    // The processed request is also in the set the user may change, so its false result below
    // comes from its state alone. The request named autre is pending but not in the set, which
    // tests the other condition.
    Textes.Modifiables = {attente, validee};
    auto table = Table(Col::ColDateDR);
    // Results are kept by request number, so the checks do not depend on the order of the rows.
    // Ranks run from 1 to the row count inclusive.
    std::map<uint32_t, bool> modifiable;
    for (uint32_t rang = 1; rang <= table->NombreArticlesVisibles(); ++rang) {
        TypeAffichageListeDemandeReservation ligne;
        ASSERT_TRUE(table->GetIndexTri(rang, ligne));
        modifiable[ligne.Numero] = ligne.EstModifiable;
    }
    EXPECT_TRUE(modifiable[attente]);
    EXPECT_FALSE(modifiable[autre]);
    EXPECT_FALSE(modifiable[validee]);
}

TEST_F(ListeDemandes, CommentsShowTheirFirstLineAndHintTheWhole)
{
    const uint32_t d = Demande();
    // One text has a second line, the other only a line break at its end. Nothing follows that
    // break, so the second text does not count as cut and gets no hint.
    Modifier(d, [](TypeDemandeReservation& r) {
        r.CommentaireDemandeur = QStringLiteral("Vidéoprojecteur\r\nsalle au rez-de-chaussée");
        r.MotifTransfert = QStringLiteral("Une ligne\r\n");
    });
    auto table = Table(Col::ColDateDR);
    TypeAffichageListeDemandeReservation ligne;
    ASSERT_TRUE(table->GetIndexTri(1, ligne));
    EXPECT_EQ(ligne.CommentaireDemandeur, QStringLiteral("Vidéoprojecteur"));
    EXPECT_TRUE(ligne.CommentaireDemandeurEstTronque);
    EXPECT_TRUE(table->AutoriserHint(QStringLiteral("ColCommentaireDemandeur"), 1));
    // The hint gives the text as stored, with its line break, although the cell keeps only the
    // first line.
    EXPECT_EQ(table->GetHint(QStringLiteral("ColCommentaireDemandeur"), 1),
              QStringLiteral("Vidéoprojecteur\r\nsalle au rez-de-chaussée"));
    EXPECT_FALSE(ligne.MotifTransfertEstTronque);
    EXPECT_FALSE(table->AutoriserHint(QStringLiteral("ColMotifTransfert"), 1));
}

TEST_F(ListeDemandes, SelectionPrintsRequestsWhateverTheFilter)
{
    const uint32_t a = Demande(E::tdrDemandeRefusee), b = Demande();
    Modifier(b, [](TypeDemandeReservation& d) { d.EstExtrait = false; });
    TAffichageListeDemandeReservation table(Base, Textes, Col::ColDateDR, Toutes());
    // No filling comes first. The refused request and the non-extracted one both get a row, and
    // 9999, which is no request in the base, gets none. The result lists a before b although the
    // argument has them the other way round.
    table.InitialiserSelection({b, a, 9999});
    EXPECT_EQ(table.GetListeDemandeReservation(), (std::vector<uint32_t>{a, b}));
}

} // namespace
} // namespace orv
