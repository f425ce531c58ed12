/*
 * Checks the follow-up list of a user's own requests over a fake base: which requests get a row,
 * what is counted, the answer text, sorting on duration and keyboard search. Demande creates a
 * request and puts it in Miennes, the set that plays the user's extraction, and Table builds and
 * fills the list from the numbers it is given. A test changes Miennes or the fake texts to set up
 * its case, then reads the rows back by rank.
 */
#include "screens/demandes/lignes/AffichageListeSuiviDeDemandes.h"

#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/demandes/lignes/TextesListeDemandesEssai.h"
#include "screens/testing/NumerosVisiblesEssai.h"
#include "timetable/testing/RequetesDemandesReservationEssai.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace orv {
namespace {

using ColS = TypeColonneSuiviDeDemandes;
using E = TypeEtatDemandeReservation;
using test::Semaines;

// The fake texts with a duration per request.
class TTextesSuiviEssai : public test::TTextesListeDemandesEssai
{
public:
    // Counts as a course read, as a call here means the list went to the course. A request without
    // an entry in Durees lasts 2 places.
    uint32_t Duree(uint32_t ADemande) override
    {
        ++CoursLus;
        const auto it = Durees.find(ADemande);
        return it == Durees.end() ? 2 : it->second;
    }
    std::map<uint32_t, uint32_t> Durees;
};

class SuiviDemandes : public ::testing::Test
{
protected:
    SuiviDemandes()
    {
        EXPECT_TRUE(Traductions.Charger({{QStringLiteral("SupConstLe"), QStringLiteral("le")}}));
        Base.Demandes = &T.Demandes;
        // Looks in Miennes at each call, so a test can move a request in or out of the extraction
        // after the table has been filled.
        Base.DansMesDemandesExtraites = [this](uint32_t ADemande) { return Miennes.count(ADemande) != 0; };
    }
    // Without course, the request gets course number 0. It enters Miennes in both cases, and a
    // test that wants it outside the extraction erases it afterwards.
    uint32_t Demande(E AEtat = E::tdrDemandeAttente, bool AAvecCours = true)
    {
        const uint32_t d = T.Demande(AAvecCours ? T.Cours(Semaines(1, 4)) : 0, Semaines(1, 4), AEtat);
        Miennes.insert(d);
        return d;
    }
    // The numbers are passed on as they are: the table itself filters them on the extraction and
    // counts them all.
    Possede<TAffichageListeSuiviDeDemandes> Table(ColS AColTri, const std::vector<uint32_t>& ADemandes)
    {
        TEnsembleColonnesLignes visibles;
        for (int32_t c = 1; c < NombreColonnesSuiviDeDemandes; ++c)
            visibles.Inclure(ColS(c));
        auto t = FairePossede<TAffichageListeSuiviDeDemandes>(Base, Textes, AColTri, visibles);
        t->Initialiser(ADemandes);
        return t;
    }
    std::vector<uint32_t> Ordre(TAffichageListeSuiviDeDemandes& ATable)
    {
        return test::NumerosVisiblesEssai(ATable);
    }

    test::TTraductionsEssai Traductions;
    test::TDemandesEssai T;
    TTextesSuiviEssai Textes;
    TBaseSuiviDemandes Base;
    std::set<uint32_t> Miennes;
};

TEST_F(SuiviDemandes, SeulesMesDemandesExtraitesSontListeesToutesSontComptees)
{
    const uint32_t a = Demande();
    const uint32_t horsExtraction = Demande();
    Miennes.erase(horsExtraction);
    const auto table = Table(ColS::ColDateSD, {a, horsExtraction});
    EXPECT_EQ(table->GetListeDemandeReservation(), std::vector<uint32_t>{a});
    EXPECT_EQ(table->NombreExtraitEtNonExtrait(), 2u);

    // Out of the extraction meanwhile: its row goes, and the total stays.
    Miennes.erase(a);
    Miennes.insert(horsExtraction);
    // The two requests swap roles in a single update. The one that left the extraction loses its
    // row, the one that entered it gains one, and the total of 2 is not counted again.
    table->MettreAJourLignes({a, horsExtraction});
    EXPECT_EQ(table->GetListeDemandeReservation(), std::vector<uint32_t>{horsExtraction});
    EXPECT_EQ(table->NombreExtraitEtNonExtrait(), 2u);
}

TEST_F(SuiviDemandes, LaReponseEtSaDatePourUneDemandeTraitee)
{
    const uint32_t validee = Demande(E::tdrDemandeValidee);
    const uint32_t attente = Demande();
    TypeDemandeReservation d = T.Demandes.Get(validee);
    // The fraction .75 is 18:00. The expected text holds the day alone, so the time must not show
    // in the cell.
    d.DateReponse = TDateTime(46000.75); // 9 December 2025, in the evening
    T.Demandes.ModifierCS(validee, d);
    const auto table = Table(ColS::ColDateSD, {validee, attente});
    TypeAffichageListeSuiviDeDemandes L;
    // The rank is looked up from the number, so the test does not depend on how the two requests
    // are sorted.
    ASSERT_TRUE(table->GetIndexTri(table->RangDuNumero(validee), L));
    EXPECT_EQ(L.StrValidation, Textes.TexteEtat(E::tdrDemandeValidee) + QStringLiteral(" le 09/12/2025"));
    ASSERT_TRUE(table->GetIndexTri(table->RangDuNumero(attente), L));
    EXPECT_EQ(L.StrValidation, Textes.TexteEtat(E::tdrDemandeAttente));
}

TEST_F(SuiviDemandes, UneDemandeEnAttenteSansCoursNeLitAucunCours)
{
    const uint32_t sansCours = Demande(E::tdrDemandeAttente, false);
    const auto table = Table(ColS::ColCreneauSD, {sansCours});
    // Reset after the filling, so the count covers only the reading of the row and its cells.
    Textes.CoursLus = 0;
    TypeAffichageListeSuiviDeDemandes L;
    ASSERT_TRUE(table->GetIndexTri(1, L));
    EXPECT_EQ(Textes.CoursLus, 0);
    EXPECT_TRUE(L.StrDuree.isEmpty());
    EXPECT_TRUE(L.StrCreneau.isEmpty());
    EXPECT_TRUE(L.PlaceDemande.empty());
    EXPECT_EQ(L.Duree, 0u);
}

TEST_F(SuiviDemandes, LaDureeTrieEnGardantLOrdreDesEgales)
{
    const uint32_t a = Demande(), b = Demande(), c = Demande(), e = Demande();
    Textes.Durees = {{a, 4}, {b, 2}, {c, 4}, {e, 1}};
    const auto table = Table(ColS::ColDureeSD, {a, b, c, e});
    // Durations are a=4, b=2, c=4 and e=1, so e and b come first. The two requests of 4 places
    // tie, and a stays before c because it was given first.
    EXPECT_EQ(Ordre(*table), (std::vector<uint32_t>{e, b, a, c}));
    // Sorted on another column and back: the equal rows keep their order.
    table->SetColTri(ColS::ColCapaciteSD);
    table->SetColTri(ColS::ColDureeSD);
    EXPECT_EQ(Ordre(*table), (std::vector<uint32_t>{e, b, a, c}));
}

TEST_F(SuiviDemandes, RechercheAuClavier)
{
    // Without course, the first pending request has no places and no slot.
    const uint32_t sansCours = Demande(E::tdrDemandeAttente, false);
    const uint32_t avecCours = Demande();
    Textes.Durees = {{avecCours, 3}};
    struct TCas
    {
        ColS Colonne;
        const char* Tape;
        int32_t Rang;
    };
    // The request without course has duration 0 and no slot text, so it takes rank 1 in the
    // duration and slot sorts. Typing "3" passes over duration 0 and stops at the second row,
    // whose duration is 3. A slot or period text that starts no row gives -1, as does a text that
    // is not a duration.
    const TCas cas[] = {
        {ColS::ColCreneauSD, "place", 2},   // the request with places sorts last
        {ColS::ColCreneauSD, "x", -1},
        {ColS::ColPeriodeSD, "P", 1},
        {ColS::ColPeriodeSD, "Q", -1},
        {ColS::ColDureeSD, "3", 2},
        {ColS::ColDureeSD, "9", 2},         // every row below: the row count
        {ColS::ColDureeSD, "pas une heure", -1},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(NomColonneSuivi(c.Colonne), QString::fromLatin1(c.Tape)).toStdString());
        // A new table is built for each case, sorted from the start on the column under test.
        const auto table = Table(c.Colonne, {sansCours, avecCours});
        EXPECT_EQ(table->GetRangPourParseur(QString::fromLatin1(c.Tape)), c.Rang);
    }
}

} // namespace
} // namespace orv
