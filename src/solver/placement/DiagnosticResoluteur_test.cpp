/*
 * Checks how the resolver diagnosis sorts weeks and gathers blockers, then how the evaluation
 * synthesis chooses the hoped-for weeks and orders places. The diagnosis tests build small week
 * ranges, add symptoms through a helper and read the resulting sets; some depend on the order of
 * the questions, since asking for blockers or impossible weeks changes the state. The synthesis
 * tests use tables or hand-made places with just the fields needed for the comparison.
 */
#include "solver/placement/DiagnosticResoluteur.h"

#include "solver/placement/SyntheseEvaluation.h"
#include "business/parcours/OperationsDomaine.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TypeDomaine SemainesDiag(uint32_t ADebut, uint32_t AFin)
{
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

// Keeps the order the diagnosis relies on: the element is added first, then its blockers are
// attached to the returned index. Each blocker gets the same weeks as the symptom.
int32_t AjouterSymptome(TDiagnosticResoluteur& ADiag, TypeSymptome ASymptome, const TypeDomaine& ASemaines,
                        std::initializer_list<uint32_t> AGenants = {})
{
    TypeElementDiagnostic e;
    e.Symptome = ASymptome;
    e.Domaine = ASemaines;
    const int32_t p = ADiag.Ajouter(e);
    for (uint32_t g : AGenants)
        ADiag.AjouterGenant(p, g, ASemaines, 1);
    return p;
}

// Occupancy is the one symptom these tests let the search resolve; an unavailability therefore
// makes its weeks impossible.
const TypeSymptomes SymptomesOccupe{TypeSymptome::DOccupe};

// Wishes are recorded without touching the week sets, even when they cover all ten weeks.
TEST(DiagnosticResoluteur, LesVoeuxSeulsLaissentLaPlacePossible)
{
    TDiagnosticResoluteur d(SemainesDiag(1, 10), SymptomesOccupe, {}, false);
    AjouterSymptome(d, TypeSymptome::DVoeuCours, SemainesDiag(1, 10));
    AjouterSymptome(d, TypeSymptome::DVoeuRessource, SemainesDiag(3, 4));
    EXPECT_TRUE(d.PlacePossible());
    EXPECT_TRUE(d.DomaineImpossible().EstVide());
    EXPECT_TRUE(d.DomaineResoluble().EstVide());
}

// Occupancy is accepted, so weeks 1 to 10 first count as resolvable. Gathering then skips blocker
// 7, finds no other one and makes those weeks impossible.
TEST(DiagnosticResoluteur, UnGenantInterditRendSesSemainesImpossiblesAuRassemblement)
{
    TDiagnosticResoluteur d(SemainesDiag(1, 10), SymptomesOccupe, {7}, false);
    AjouterSymptome(d, TypeSymptome::DOccupe, SemainesDiag(1, 10), {7});
    EXPECT_FALSE(d.PlacePossible());
    EXPECT_TRUE(d.PlaceResoluble()); // asked before the blockers are gathered
    EXPECT_EQ(d.DomaineImpossible(), SemainesDiag(1, 10));
    EXPECT_TRUE(d.GetGenantsAResoudre().empty());
    // Same question as above, now false because DomaineImpossible has drained the queue in
    // between.
    EXPECT_FALSE(d.PlaceResoluble());
}

// The first symptom yields blockers 9 then 4; the second meets 4 again and only widens its weeks,
// so two entries remain.
TEST(DiagnosticResoluteur, DeuxSymptomesDuMemeGenantDonnentUneEntree)
{
    TDiagnosticResoluteur d(SemainesDiag(1, 20), SymptomesOccupe, {}, false);
    AjouterSymptome(d, TypeSymptome::DOccupe, SemainesDiag(1, 5), {4, 9});
    AjouterSymptome(d, TypeSymptome::DOccupe, SemainesDiag(11, 12), {4});
    const TypeNumerosEtDomaines g = d.GetGenantsAResoudre();
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].Numero, 9u); // blockers of an element, most recent first
    EXPECT_EQ(g[1].Numero, 4u);
    EXPECT_EQ(g[1].Domaine, UnionDomaines(SemainesDiag(1, 5), SemainesDiag(11, 12)));
    EXPECT_EQ(d.DomaineResoluble(), UnionDomaines(SemainesDiag(1, 5), SemainesDiag(11, 12)));
    EXPECT_TRUE(d.PlaceResoluble());
}

// (partial placement, impossible weeks, resolvable weeks) over weeks 1..10 → resolvable.
TEST(DiagnosticResoluteur, UnePlaceEstResolubleSelonLePlacementPartiel)
{
    struct Cas
    {
        bool Partiel;
        TypeDomaine Impossibles;
        TypeDomaine Resolubles;
        bool Resoluble;
    };
    // Rows two and three hold the same weeks: 9 and 10 are impossible, which is enough to refuse
    // the place without partial placement, while with it weeks 1 to 8 suffice. In the last row no
    // possible week is left.
    const Cas cas[] = {
        {false, DomaineVide, SemainesDiag(1, 4), true},
        {false, SemainesDiag(9, 10), SemainesDiag(1, 4), false},
        {true, SemainesDiag(9, 10), SemainesDiag(1, 4), true},
        {true, SemainesDiag(1, 10), DomaineVide, false},
    };
    for (const Cas& k : cas) {
        TDiagnosticResoluteur d(SemainesDiag(1, 10), SymptomesOccupe, {}, k.Partiel);
        // This symptom is outside the accepted set, so its weeks go straight to the impossible
        // ones.
        if (!k.Impossibles.EstVide())
            AjouterSymptome(d, TypeSymptome::DIndispoRessource, k.Impossibles);
        if (!k.Resolubles.EstVide())
            AjouterSymptome(d, TypeSymptome::DOccupe, k.Resolubles, {3});
        EXPECT_EQ(d.PlaceResoluble(), k.Resoluble) << k.Partiel << " " << k.Impossibles.EnChaine().toStdString();
    }
}

// Both symptoms miss weeks 1 to 10 entirely: they count as elements, but blocker 5 is never
// gathered because its element was not queued.
TEST(DiagnosticResoluteur, UnSymptomeHorsDesSemainesInitialesNeChangeQueLaListe)
{
    TDiagnosticResoluteur d(SemainesDiag(1, 10), SymptomesOccupe, {}, false);
    AjouterSymptome(d, TypeSymptome::DOccupe, SemainesDiag(20, 30), {5});
    AjouterSymptome(d, TypeSymptome::DIndispoCours, SemainesDiag(40, 41));
    EXPECT_EQ(d.NbElements(), 2);
    EXPECT_TRUE(d.DomaineResoluble().EstVide());
    EXPECT_TRUE(d.DomaineImpossible().EstVide());
    EXPECT_TRUE(d.GetGenantsAResoudre().empty());
    EXPECT_EQ(d.DomainePossible(), SemainesDiag(1, 10));
}

// The occupancy is still queued when Clear is called. Its index must go too, or the later
// gathering would look up an element from before the reset.
TEST(DiagnosticResoluteur, ClearRepartDesSemainesInitiales)
{
    TDiagnosticResoluteur d(SemainesDiag(1, 10), SymptomesOccupe, {}, false);
    AjouterSymptome(d, TypeSymptome::DIndispoCours, SemainesDiag(1, 3));
    AjouterSymptome(d, TypeSymptome::DOccupe, SemainesDiag(4, 5), {2});
    d.Clear();
    EXPECT_EQ(d.DomainePossible(), SemainesDiag(1, 10));
    EXPECT_TRUE(d.DomaineImpossible().EstVide());
    EXPECT_TRUE(d.GetGenantsAResoudre().empty());
    EXPECT_TRUE(d.PlacePossible());
}

// ---- the synthesis's weeks and order

TEST(SyntheseEvaluation, LesSemainesEspereesOntLeNombreDeSemainesDuCours)
{
    // Too few best weeks are completed from the course's weeks, so {2, 5} for three weeks gains
    // week 1. Too many are cut to the last ones, so {2, 5, 7, 9} for two weeks gives {7, 9}. A
    // count of 0, or of 12 when the course has ten weeks, gives all its weeks, and a fixed choice
    // is left as it is.
    struct Cas
    {
        TypeDomaine Meilleures;
        int32_t NombreSemaines;
        bool Fige;
        TypeDomaine Attendu;
    };
    TypeDomaine d25;
    d25.Ajouter(2);
    d25.Ajouter(5);
    TypeDomaine d2579 = d25;
    d2579.Ajouter(7);
    d2579.Ajouter(9);
    TypeDomaine d125 = d25;
    d125.Ajouter(1);
    TypeDomaine d79;
    d79.Ajouter(7);
    d79.Ajouter(9);
    const Cas cas[] = {
        {d25, 3, false, d125},
        {d2579, 2, false, d79},
        {d25, 0, false, SemainesDiag(1, 10)},
        {d25, 12, false, SemainesDiag(1, 10)},
        {d25, 3, true, d25},
        {d25, 2, false, d25},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(TSyntheseEvaluation::DomaineEspere(k.Meilleures, k.NombreSemaines, k.Fige, SemainesDiag(1, 10)),
                  k.Attendu)
            << k.Meilleures.EnChaine().toStdString() << " " << k.NombreSemaines;
}

// Blockers are default entries, so only their number distinguishes places here. Zero weeks to
// resolve leaves that domain empty, as for a clean place.
TypeSynthesePlace SyntheseEssai(int32_t AHoraire, TypeSymptomes ASymptomes, uint32_t ASemainesAResoudre,
                                size_t AGenants)
{
    TypeSynthesePlace s;
    s.Coord = TypeCoordGrille::Creer(0, AHoraire);
    s.Symptomes = ASymptomes;
    if (ASemainesAResoudre > 0)
        s.DomaineAResoudre = SemainesDiag(1, ASemainesAResoudre);
    s.Genants.resize(AGenants);
    return s;
}

// A negative result puts the first place ahead. A place with only a wish counts as clean, so hour
// 9 beats an occupied hour 1.
TEST(SyntheseEvaluation, LOrdreMetLesPlacesPropresDevantEtLesMoinsCouteusesEnsuite)
{
    const TSyntheseEvaluation synthese;
    const TypeSymptomes voeu{TypeSymptome::DVoeuCours};
    const TypeSymptomes occupe{TypeSymptome::DOccupe};
    // a clean place always first
    EXPECT_LT(synthese.Comparer(SyntheseEssai(9, voeu, 0, 0), SyntheseEssai(1, occupe, 1, 1), DomainePlein), 0);
    // Arguments swapped, to check that the sign follows; this clean place has no symptom at all.
    EXPECT_GT(synthese.Comparer(SyntheseEssai(1, occupe, 1, 1), SyntheseEssai(9, {}, 0, 0), DomainePlein), 0);
    // equal clean places: earlier hour first
    EXPECT_LT(synthese.Comparer(SyntheseEssai(2, {}, 0, 0), SyntheseEssai(5, {}, 0, 0), DomainePlein), 0);
    // 2 weeks × 3 blockers (6) before 1 week × 7 blockers (7)
    EXPECT_LT(synthese.Comparer(SyntheseEssai(1, occupe, 2, 3), SyntheseEssai(1, occupe, 1, 7), DomainePlein), 0);
    // equal cost: later hour first
    EXPECT_LT(synthese.Comparer(SyntheseEssai(8, occupe, 2, 1), SyntheseEssai(3, occupe, 1, 2), DomainePlein), 0);
}

} // namespace
} // namespace orv
