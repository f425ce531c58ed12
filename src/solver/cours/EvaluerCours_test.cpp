/*
 * Checks the evaluation of one course against a small base held by the fixture: lessons left, best
 * place, table of place values, diagnosis, urgency, acceptance, shared resources and the
 * registered evaluation service. A test typically puts courses and unavailabilities in f, calls
 * the solver on *f.Base and compares the answer with weeks and places worked out by hand.
 * Semaines(a, b) includes both bounds, and Place(day, slot) counts from 0 with 20 slots a day. The
 * coefficient table and the evaluation counters outlive a test, so the fixture resets them around
 * the tests.
 */
#include "solver/cours/EvaluerCours.h"

#include "business/parcours/OperationsDomaine.h"
#include "business/relations/Module.h"
#include "core/objet/DictionnaireExtensions.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "solver/cours/EvaluateurCours.h"
#include "solver/cours/EvaluationPlacesCours.h"
#include "solver/diagnostic/Diagnostics.h"
#include "solver/evaluation/CompteursEvaluation.h"
#include "solver/testing/BaseSolveurEssai.h"
#include "solver/valeurs/ValPlaces.h"

#include <gtest/gtest.h>

#include <limits>

namespace orv {
namespace {

using test::TBaseEssaiVide;
using test::TBaseFamillesEssai;
using P = TypeParenteCours;
using E = TypeEtatCours;

// GoogleTest builds a new fixture object for each test, so f starts afresh and the courses of one
// test cannot block those of another.
class PiloteEvaluation : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitialiserModule_business_relations(); }
    // Resetting before the test as well as after it keeps coefficients left by another suite of
    // the same process from changing the best places expected here.
    void SetUp() override { ReinitialiserCoefsValeurPlace(); }
    // Runs even when an ASSERT leaves the test early, so the -1000 coefficients that one test
    // declares do not reach the next one.
    void TearDown() override
    {
        ReinitialiserCoefsValeurPlace();
        RemettreAZeroCompteursEvaluation();
    }

    // Also the value that marks "no place found" in MeilleurePlace, since valid places run from 0
    // to this number less one.
    uint32_t PlacesParSemaine() const { return f.Base->ParametresTemps()->PlacesParSemaine(); }
    static TypePonderationsCalculateur Defaut() { return TContexteMasterOV::PonderationsParDefaut(); }

    TBaseFamillesEssai f;
};

TEST_F(PiloteEvaluation, NombreSemainesRestantAPlacer)
{
    const TypeDomaine dix = TBaseEssaiVide::Semaines(1, 10);
    const TypeDomaine depuis5 = TBaseEssaiVide::Semaines(5, 52);
    // A placed simple course of 10 weeks, 4 of them outside the weeks asked.
    const uint32_t pose = f.CoursPose(0, 1, dix, {f.Prof});
    // The weeks are passed by reference and may be narrowed by the call. A course without children
    // must leave them as they were, which is what allows d to be used again for the next course.
    TypeDomaine d = depuis5;
    EXPECT_EQ(NombreSemainesRestantAPlacer(*f.Base, pose, d, false), 6);
    EXPECT_EQ(d, depuis5);
    const uint32_t aPoser = f.CoursAPoser(1, dix, {f.Prof});
    // Nothing is placed yet, so all ten lessons remain although weeks 1-4 lie outside the weeks
    // asked; only lessons already placed out there are taken off, as for the course above (10 - 4
    // = 6).
    EXPECT_EQ(NombreSemainesRestantAPlacer(*f.Base, aPoser, d, false), 10);

    // A parent of 10 weeks with an imposed child on weeks 1-3 and a placed child on weeks 4-10.
    const uint32_t pere = f.Cours(P::CoursPere, E::APoser, 0, 1, dix);
    const uint32_t impose = f.Cours(P::CoursFils, E::Impose, 0, 1, TBaseEssaiVide::Semaines(1, 3));
    const uint32_t place = f.Cours(P::CoursFils, E::Pose, 1, 1, TBaseEssaiVide::Semaines(4, 10));
    f.Parente(pere, impose);
    f.Parente(pere, place);
    f.ModifierCours(impose, [](TypeCours& C) { C.NombreSemaines = 3; });
    struct Cas
    {
        bool ImposeCompte;
        int32_t Attendu;
        TypeDomaine DomaineApres;
    };
    // When imposed children count, the three lessons of weeks 1-3 are taken off and those weeks
    // leave the domain: 7 lessons over weeks 4-52. Otherwise nothing is taken off and the year
    // stays whole. The placed child of weeks 4-10 is inside the domain, so its lessons still count
    // as to be placed in both cases.
    for (const Cas& k : {Cas{true, 10 - 3 - 0, TBaseEssaiVide::Semaines(4, 52)}, Cas{false, 10 - 0 - 0, DomainePlein}}) {
        // A new copy for each case, because the call may remove weeks from it.
        TypeDomaine tout = DomainePlein;
        EXPECT_EQ(NombreSemainesRestantAPlacer(*f.Base, pere, tout, k.ImposeCompte), k.Attendu) << k.ImposeCompte;
        EXPECT_EQ(tout, k.DomaineApres) << k.ImposeCompte;
    }
    TypeDomaine sansPremieres = depuis5;
    // Children's weeks outside the weeks asked count as placed: weeks 1-3 and 4.
    EXPECT_EQ(NombreSemainesRestantAPlacer(*f.Base, pere, sansPremieres, false), 10 - 3 - 1);
}

// The course has weeks 1-10 and the evaluation asks for weeks 20-30: the answer must be reset
// while the table and the diagnosis keep what they held.
TEST_F(PiloteEvaluation, AucuneSemaineCommuneNeToucheRien)
{
    const uint32_t c = f.CoursAPoser(1, TBaseEssaiVide::Semaines(1, 10), {f.Prof});
    TValPlaces valeurs(PlacesParSemaine());
    valeurs.Init();
    // Place 3 is marked beforehand in the table, and below in the diagnosis, so that a call that
    // cleared or refilled them would be noticed.
    valeurs.Interdire(3, DomainePlein, TypeDiagnostic::DOccupe, TypeGenreDiagnostic::DiagnoPourCours, nullptr, 0, 0);
    TDiagnostics diagnostics(*f.Base, PlacesParSemaine());
    diagnostics.Initialiser(false);
    diagnostics.Ajouter(3, DomainePlein, TypeDiagnostic::DOccupe, TypeGenreDiagnostic::DiagnoPourCours, 0, 0);
    TypeEvaluationCours r;
    // The flags start out true so that the checks below prove that the call writes false into
    // them, rather than finding the default values.
    r.CoursAReplacer = r.MeilleurePlacePossible = r.PlacePossibleToutesSemaines = true;
    EvaluerCours(*f.Base, c, TBaseEssaiVide::Semaines(20, 30), 0, &valeurs, &diagnostics, true, false, false, 0,
                 DomaineVide, Defaut(), r);
    EXPECT_EQ(r.NumeroCours, c);
    EXPECT_EQ(r.MeilleurePlace, PlacesParSemaine());
    EXPECT_TRUE(r.MeilleurDomaine.EstVide());
    EXPECT_FALSE(r.CoursAReplacer || r.MeilleurePlacePossible || r.PlacePossibleToutesSemaines || r.PereNonDeplacable);
    EXPECT_EQ(valeurs.DomaineImpossible(3), DomainePlein);
    // The neighbouring place was never marked; an empty domain here shows that the call added
    // nothing either.
    EXPECT_EQ(valeurs.DomaineImpossible(4), DomaineVide);
    EXPECT_EQ(diagnostics.DomaineBloquantCours(3, DomainePlein), DomainePlein);
}

TEST_F(PiloteEvaluation, MeilleurePlaceValeursEtDiagnostic)
{
    const TypeDomaine dix = TBaseEssaiVide::Semaines(1, 10);
    // The teacher is taken at (0, 0)-(0, 1) in weeks 1-10 and at (0, 2) in weeks 1-5.
    const uint32_t autre = f.CoursPose(TBaseFamillesEssai::Place(0, 0), 2, dix, {f.Prof});
    const uint32_t moitie = f.CoursPose(TBaseFamillesEssai::Place(0, 2), 1, TBaseEssaiVide::Semaines(1, 5), {f.Prof});
    const uint32_t c = f.CoursAPoser(2, dix, {f.Prof});
    TValPlaces valeurs(PlacesParSemaine());
    TDiagnostics diagnostics(*f.Base, PlacesParSemaine());
    TypeEvaluationCours r;
    // Reset just before the call, so that the counts below belong to this single evaluation.
    RemettreAZeroCompteursEvaluation();
    // A duration of 0 stands for the course's own, two places here, and the empty restriction
    // leaves the best place free to take any of the course's weeks.
    EvaluerCours(*f.Base, c, DomainePlein, 0, &valeurs, &diagnostics, true, false, false, 0, DomaineVide, Defaut(), r);
    EXPECT_EQ(CompteursEvaluation().Evaluations, 1u);
    // Each place of the week diagnosed once: for the best place and for the table.
    EXPECT_EQ(CompteursEvaluation().PlacesDiagnostiquees,
              uint64_t(PlacesParSemaine() / 20 * 19)); // 19 start places a day for 2 places
    EXPECT_GT(CompteursEvaluation().DiagnosticsMemorises, 0u);

    EXPECT_EQ(r.NumeroCours, c);
    EXPECT_TRUE(r.MeilleurePlacePossible);
    EXPECT_TRUE(r.PlacePossibleToutesSemaines);
    EXPECT_TRUE(r.CoursAReplacer);
    EXPECT_EQ(r.MeilleurDomaine, dix);
    // Starting at slot 1 covers slots 1-2 and meets the teacher's course of slots 0-1; starting at
    // slot 2 still loses weeks 1-5. Slot 3 is the first start of the day that keeps all ten weeks.
    EXPECT_EQ(r.MeilleurePlace, TBaseFamillesEssai::Place(0, 3));

    // Places blocked by the other courses, and the last place of a day (a course must end in it).
    EXPECT_FALSE(valeurs.PlacePossible(TBaseFamillesEssai::Place(0, 0)));
    EXPECT_EQ(valeurs.DomaineImpossible(TBaseFamillesEssai::Place(0, 1)), dix);
    EXPECT_EQ(valeurs.DomaineImpossible(TBaseFamillesEssai::Place(0, 2)), TBaseEssaiVide::Semaines(1, 5));
    // Weeks 6-10 are free at this place, but losing five of the ten weeks is enough for it not to
    // count as possible for this course.
    EXPECT_FALSE(valeurs.PlacePossible(TBaseFamillesEssai::Place(0, 2)));
    EXPECT_TRUE(valeurs.PlacePossible(TBaseFamillesEssai::Place(0, 3)));
    EXPECT_EQ(valeurs.MeilleurDomaine(TBaseFamillesEssai::Place(0, 3)), dix);
    EXPECT_FALSE(valeurs.PlacePossible(TBaseFamillesEssai::Place(1, 19)));
    EXPECT_EQ(diagnostics.DomaineBloquantCours(TBaseFamillesEssai::Place(1, 19), DomainePlein), dix);
    // The course was created with the teacher as its only resource, so its first relation is the
    // teacher's; the diagnosis is queried by resource and relation together.
    const uint32_t relationProf = f.Base->XiRelationCours()->NumerosArticlesDeCoursNumero(c).front();
    EXPECT_EQ(diagnostics.DomaineBloquant(TBaseFamillesEssai::Place(0, 1), f.Prof, relationProf,
                                          TypeGenreDomaine::DToutDomaine),
              dix);
    (void)autre;
    (void)moitie;

    // Without the best place: only the table and the diagnosis, the answer left as it was.
    TypeEvaluationCours inchange;
    inchange.NumeroCours = 4242;
    // No Init before the call, unlike in the test without common weeks: there the table is left
    // alone, here the evaluation fills it.
    TValPlaces seules(PlacesParSemaine());
    EvaluerCours(*f.Base, c, DomainePlein, 0, &seules, nullptr, false, false, false, 0, DomaineVide, Defaut(),
                 inchange);
    EXPECT_EQ(inchange.NumeroCours, 4242u);
    EXPECT_EQ(seules.DomaineImpossible(TBaseFamillesEssai::Place(0, 1)), dix);

    // The same course and weighting give the same best place whatever the program's table.
    TValeurPlaceCours::DeclarerCoefs(-1000, -1000, -1000, -1000);
    TypeEvaluationCours encore;
    EvaluerMeilleurePlace(*f.Base, c, DomainePlein, nullptr, false, 0, Defaut(), encore);
    EXPECT_EQ(encore.MeilleurePlace, r.MeilleurePlace);
    // The evaluation must also leave the program-wide table as it found it, so the declared value
    // is still there afterwards.
    EXPECT_EQ(CoefsValeurPlace()[size_t(TypeGenreValPlace::GVP_VoeuxCours)], -1000);

    TypeEvaluationCours absent;
    // Starts at 7 so that the 0 expected below can only come from the call.
    absent.NumeroCours = 7;
    EvaluerMeilleurePlace(*f.Base, 99999, DomainePlein, nullptr, false, 0, Defaut(), absent);
    EXPECT_EQ(absent.NumeroCours, 0u);
}

TEST_F(PiloteEvaluation, CopieLocaleNonBloqueeParSonOriginal)
{
    const TypeDomaine dix = TBaseEssaiVide::Semaines(1, 10);
    // The course copied fills every place of the teacher's week but (1, 0).
    std::vector<uint32_t> originaux;
    const uint32_t jours = PlacesParSemaine() / 20;
    // Twenty-slot courses fill every day but day 1, where the original then takes slots 1-19. Only
    // slot 0 of day 1 is left, too little for a course of 19 slots.
    for (uint32_t j = 0; j < jours; ++j)
        if (j != 1)
            originaux.push_back(f.CoursPose(TBaseFamillesEssai::Place(int32_t(j), 0), 20, dix, {f.Prof}));
    const uint32_t original = f.CoursPose(TBaseFamillesEssai::Place(1, 1), 19, dix, {f.Prof});
    const uint32_t copie = f.CoursAPoser(19, dix, {f.Prof});
    TypeEvaluationCours r;
    EvaluerMeilleurePlace(*f.Base, copie, dix, nullptr, false, 0, Defaut(), r);
    EXPECT_FALSE(r.MeilleurePlacePossible);
    // Once linked to its original, the copy is evaluated as if slots 1-19 of day 1 were free. It
    // could then start at slot 0 or slot 1, and the earlier one is expected.
    f.ModifierCours(copie, [&](TypeCours& C) { C.NumeroCoursCopie = original; });
    EvaluerMeilleurePlace(*f.Base, copie, dix, nullptr, false, 0, Defaut(), r);
    EXPECT_TRUE(r.MeilleurePlacePossible);
    EXPECT_EQ(r.MeilleurePlace, TBaseFamillesEssai::Place(1, 0));
}

TEST_F(PiloteEvaluation, EvaluerPlacabilite)
{
    const TypeDomaine cinq = TBaseEssaiVide::Semaines(1, 5);
    const uint32_t c = f.CoursAPoser(1, cinq, {f.Prof});
    f.ModifierCours(c, [](TypeCours& C) {
        C.NombreSemaines = 5;
        C.Fractionnement = TypeGenreFractionnement::Superposable;
    });
    // Two of the five weeks are lost at every place.
    f.IndispoRessource(f.Prof, 0, PlacesParSemaine() - 1, TBaseEssaiVide::Semaines(4, 5));
    // -1 cannot be a count, so it shows that the call writes all three. With weeks 4-5 lost at
    // every place, weeks 1-3 remain: 3 lessons at one place and 3 in total, out of 5.
    int32_t memePlace = -1, total = -1, seances = -1;
    EXPECT_EQ(EvaluerPlacabilite(*f.Base, c, DomainePlein, false, 0, memePlace, total, seances), 1);
    EXPECT_EQ(seances, 5);
    EXPECT_EQ(total, 3);
    EXPECT_EQ(memePlace, 3);

    f.ModifierCours(c, [](TypeCours& C) { C.Fractionnement = TypeGenreFractionnement::NonFractionnable; });
    EXPECT_EQ(EvaluerPlacabilite(*f.Base, c, DomainePlein, false, 0, memePlace, total, seances), 2);
    // Without a common week there is nothing to place, and the counts left by the previous call
    // must go back to 0.
    EXPECT_EQ(EvaluerPlacabilite(*f.Base, c, TBaseEssaiVide::Semaines(20, 30), false, 0, memePlace, total, seances), 0);
    EXPECT_EQ(total, 0);
    EXPECT_EQ(seances, 0);
    // The state alone is enough for the answer 0, although weeks 1-3 are still free for the
    // teacher.
    f.ModifierCours(c, [](TypeCours& C) { C.Etat = TypeEtatCours::NonPlacable; });
    EXPECT_EQ(EvaluerPlacabilite(*f.Base, c, DomainePlein, false, 0, memePlace, total, seances), 0);
}

TEST_F(PiloteEvaluation, UrgenceCours)
{
    const TypeDomaine dix = TBaseEssaiVide::Semaines(1, 10);
    const uint32_t libre = f.CoursAPoser(2, dix, {f.Prof});
    const uint32_t gene = f.CoursAPoser(2, dix, {f.Prof2});
    // Both courses get ten lessons, the same weeks and the same length, so that their scores
    // differ only through the number of possible start places.
    f.ModifierCours(libre, [](TypeCours& C) { C.NombreSemaines = 10; });
    f.ModifierCours(gene, [](TypeCours& C) { C.NombreSemaines = 10; });
    // The second teacher is free at the first day's places 0-9 only.
    f.IndispoRessource(f.Prof2, 10, PlacesParSemaine() - 1, DomainePlein);
    const uint32_t jours = PlacesParSemaine() / 20;
    // Ten free slots, 0 to 9, leave a two-slot course the starts 0 to 8, hence 9; a wholly free
    // day of 20 slots gives 19.
    const int32_t tLibre = int32_t(jours * 19), tGene = 9; // start places of a 2-place course
    // With 9 start places: 10 * -10 * 63 = -6300, plus 10 * 81 = 810, plus 10 * 42 = 420, which
    // gives -5070. The square makes the score climb quickly as places open up, so the constrained
    // course comes out smaller and therefore more urgent.
    const auto attendu = [](int32_t T) { return 10 * -10 * (31 * 2 + 1) + 10 * T * T + 10 * (52 - 10); };
    EXPECT_EQ(UrgenceCours(*f.Base, libre, DomainePlein, false, Defaut()), attendu(tLibre));
    EXPECT_EQ(UrgenceCours(*f.Base, gene, DomainePlein, false, Defaut()), attendu(tGene));
    EXPECT_LT(UrgenceCours(*f.Base, gene, DomainePlein, false, Defaut()),
              UrgenceCours(*f.Base, libre, DomainePlein, false, Defaut()));
    EXPECT_EQ(NonUrgenceCours(*f.Base, gene, DomainePlein, false, Defaut()), attendu(tGene));
    EXPECT_EQ(UrgenceCours(*f.Base, libre, TBaseEssaiVide::Semaines(30, 40), false, Defaut()), 0);
    EXPECT_EQ(UrgenceCours(*f.Base, 99999, DomainePlein, false, Defaut()), 0);

    // Products and sums saturate instead of wrapping.
    TypePonderationsCalculateur enorme = Defaut();
    enorme[TypeGenrePonderationCalculateur::Esthetique] = std::numeric_limits<int32_t>::max();
    // The lower bound is the negated maximum, -2147483647, not the lowest int32_t, so both ends of
    // the range are symmetrical. The score moves against the sign of this weight: a huge positive
    // one gives the lower bound, a huge negative one the upper.
    EXPECT_EQ(UrgenceCours(*f.Base, libre, DomainePlein, false, enorme), -std::numeric_limits<int32_t>::max());
    enorme[TypeGenrePonderationCalculateur::Esthetique] = -std::numeric_limits<int32_t>::max();
    EXPECT_EQ(UrgenceCours(*f.Base, libre, DomainePlein, false, enorme), std::numeric_limits<int32_t>::max());
}

TEST_F(PiloteEvaluation, PlacementAcceptableEtDomaineAPoser)
{
    const TypeDomaine dix = TBaseEssaiVide::Semaines(1, 10);
    const uint32_t c = f.CoursAPoser(1, dix, {f.Prof});
    // Possible, Toutes and Meilleur go into the evaluation, Mobile and Fractionnement into the
    // course, Domaine and MobileAussi into the call; Nom only labels a failure.
    struct Cas
    {
        const char* Nom;
        bool Possible, Toutes, Mobile;
        TypeGenreFractionnement Fractionnement;
        TypeDomaine Meilleur, Domaine;
        bool MobileAussi, Attendu;
    };
    const TypeDomaine d15 = TBaseEssaiVide::Semaines(1, 5);
    const TypeDomaine d13 = TBaseEssaiVide::Semaines(1, 3);
    const auto nf = TypeGenreFractionnement::NonFractionnable;
    // The first two rows are refused although Toutes is true, so a possible place and at least one
    // week come first. A partial placement of a non-fractionable course then needs MobileAussi. A
    // fixed course must take all the weeks of the domain: 1-3 out of 1-5 is refused. A mobile one
    // needs room outside the domain for the rest: with 1-5 placed, 5 lessons fit weeks 6-10, but
    // with 1-3 placed and domain 1-8, 7 lessons face only weeks 9-10.
    const Cas cas[] = {
        {"pas de place", false, true, false, nf, dix, DomainePlein, true, false},
        {"aucune semaine", true, true, false, nf, DomaineVide, DomainePlein, true, false},
        {"toutes les semaines", true, true, false, nf, d13, DomainePlein, false, true},
        {"fractionnable", true, false, false, TypeGenreFractionnement::SansSuperposition, d13, DomainePlein, false, true},
        {"partiel refuse", true, false, false, nf, d15, d15, false, false},
        {"fixe: semaines du domaine", true, false, false, nf, d15, d15, true, true},
        {"fixe: semaines en moins", true, false, false, nf, d13, d15, true, false},
        {"mobile: le reste hors domaine", true, false, true, nf, d15, d15, true, true},
        {"mobile: trop peu hors domaine", true, false, true, nf, d13, TBaseEssaiVide::Semaines(1, 8), true, false},
    };
    for (const Cas& k : cas) {
        f.ModifierCours(c, [&](TypeCours& C) {
            C.CoursMobile = k.Mobile;
            C.Fractionnement = k.Fractionnement;
            C.NombreSemaines = 10;
        });
        // Filled by hand without running an evaluation, which lets a row combine values freely,
        // such as every lesson placed with only weeks 1-3.
        TypeEvaluationCours e;
        e.NumeroCours = c;
        e.MeilleurePlacePossible = k.Possible;
        e.PlacePossibleToutesSemaines = k.Toutes;
        e.MeilleurDomaine = k.Meilleur;
        EXPECT_EQ(PlacementAcceptable(*f.Base, e, k.Domaine, k.MobileAussi), k.Attendu) << k.Nom;
    }
    TypeEvaluationCours inconnu;
    inconnu.NumeroCours = 99999;
    // Everything else speaks for acceptance, so only the unknown course number can bring the
    // refusal.
    inconnu.MeilleurePlacePossible = inconnu.PlacePossibleToutesSemaines = true;
    inconnu.MeilleurDomaine = dix;
    EXPECT_FALSE(PlacementAcceptable(*f.Base, inconnu, DomainePlein, true));

    f.Base->ParametresTemps()->SetDomaineVerrouillage(TBaseEssaiVide::Semaines(50, 52));
    f.ModifierCours(c, [](TypeCours& C) { C.Fractionnement = TypeGenreFractionnement::NonFractionnable; });
    // The year 1-52 less the locked weeks 50-52; the weeks asked, 1-3, play no part for a course
    // that cannot be split unless the call forces them.
    EXPECT_EQ(DomaineAPoser(*f.Base, c, d13, false), TBaseEssaiVide::Semaines(1, 49));
    EXPECT_EQ(DomaineTraitementCours(*f.Base, c, d13, true), d13);
    f.ModifierCours(c, [](TypeCours& C) { C.Fractionnement = TypeGenreFractionnement::Superposable; });
    EXPECT_EQ(DomaineAPoser(*f.Base, c, d13, false), d13);
}

TEST_F(PiloteEvaluation, CoursPartageantLesRessources)
{
    const TypeDomaine dix = TBaseEssaiVide::Semaines(1, 10);
    const uint32_t c = f.CoursAPoser(1, dix, {f.Prof, f.TD1});
    // The class occupies its parts; a course of the other part does not share them.
    const uint32_t classe = f.CoursPose(0, 1, dix, {f.Classe});
    const uint32_t autreTD = f.CoursPose(1, 1, dix, {f.TD2});
    const uint32_t memeProf = f.CoursAPoser(1, TBaseEssaiVide::Semaines(5, 6), {f.Prof});
    // Same teacher, but in weeks 20-30: it must stay out of the results, which are asked for weeks
    // 1-10.
    const uint32_t horsSemaines = f.CoursPose(2, 1, TBaseEssaiVide::Semaines(20, 30), {f.Prof});
    const uint32_t pere = f.Cours(P::CoursPere, E::APoser, 0, 1, dix);
    // The parent uses the same teacher in the same weeks, so only its being a parent can keep it
    // out of the results.
    f.RelationCours(pere, f.Prof, dix);

    // One course shares through the class related to TD1, the other through the teacher; the
    // second is not placed yet and counts all the same.
    EnsembleCardinal attendus{classe, memeProf};
    EXPECT_EQ(CoursPartageantRessources(*f.Base, c, dix), attendus);

    const TypeDomainesParRessource ressources = DomainesRessourcesDuCours(*f.Base, c, dix);
    EXPECT_EQ(ressources.at(f.Prof), dix);
    EXPECT_EQ(ressources.at(f.TD1), dix);
    EXPECT_EQ(ressources.at(f.Classe), dix);
    EXPECT_EQ(ressources.count(f.TD2), 0u);
    // A resource without a common week gets no entry at all, rather than an entry with empty
    // weeks.
    EXPECT_EQ(RessourcesTouchees(*f.Base, c, TBaseEssaiVide::Semaines(20, 30)).size(), 0u);

    // The placed courses only, unless asked; never a parent.
    EXPECT_EQ(CoursDesRessources(*f.Base, ressources, dix, false), (EnsembleCardinal{classe}));
    // This function is given resources and not a course, so c itself comes back once courses not
    // yet placed are accepted; CoursPartageantRessources leaves it out.
    EXPECT_EQ(CoursTouchesParRessources(*f.Base, ressources, dix, true), (EnsembleCardinal{c, classe, memeProf}));
    (void)autreTD;
    (void)horsSemaines;
}

TEST_F(PiloteEvaluation, PereRestrictionEtGenantsDirects)
{
    const TypeDomaine dix = TBaseEssaiVide::Semaines(1, 10);
    // A parent whose two children are placed at <1, 2> (weeks 1-5) and <2, 4> (weeks 6-10).
    const uint32_t pere = f.Cours(P::CoursPere, E::APoser, 0, 1, dix);
    f.RelationCours(pere, f.Prof, dix);
    const auto fils = [&](uint32_t APlace, const TypeDomaine& ASemaines) {
        const uint32_t n = f.Cours(P::CoursFils, E::Pose, APlace, 1, ASemaines);
        f.RelationCours(n, f.Prof, ASemaines);
        return n;
    };
    const uint32_t fils1 = fils(TBaseFamillesEssai::Place(1, 2), TBaseEssaiVide::Semaines(1, 5));
    const uint32_t fils2 = fils(TBaseFamillesEssai::Place(2, 4), TBaseEssaiVide::Semaines(6, 10));
    f.Parente(pere, fils1);
    f.Parente(pere, fils2);
    f.ModifierCours(pere, [](TypeCours& C) { C.NombreSemaines = 10; });
    TypeEvaluationCours r;
    // With equal values, the choice rests on the order in which places are examined, which is what
    // the next checks are about.
    const TypePonderationsCalculateur neutre; // every place worth the same
    EvaluerMeilleurePlace(*f.Base, pere, DomainePlein, nullptr, false, 0, neutre, r);
    // Its children do not block it; their places come first, the first met winning.
    EXPECT_TRUE(r.MeilleurePlacePossible);
    // Day 0 is wholly free and comes earlier in the week, so this result can only come from trying
    // the children's places first.
    EXPECT_EQ(r.MeilleurePlace, TBaseFamillesEssai::Place(1, 2));
    EXPECT_EQ(r.MeilleurDomaine, dix);

    // A restriction limits the weeks of the best place, not the lessons to place.
    const uint32_t c = f.CoursAPoser(1, dix, {f.Prof2});
    EvaluerCours(*f.Base, c, DomainePlein, 0, nullptr, nullptr, true, false, false, 0, TBaseEssaiVide::Semaines(1, 3),
                 Defaut(), r);
    EXPECT_TRUE(r.MeilleurePlacePossible);
    EXPECT_EQ(r.MeilleurDomaine, TBaseEssaiVide::Semaines(1, 3));
    // Weeks 1-3 take 3 of the 10 lessons; had the restriction reduced the lessons to place as
    // well, this would be true.
    EXPECT_FALSE(r.PlacePossibleToutesSemaines);

    // The courses occupying the teacher at a place, with their weeks.
    const uint32_t duProf = f.CoursAPoser(1, dix, {f.Prof});
    const TypeNumerosEtDomaines genants =
        TEvaluateurCours::GetGenantsDirects(*f.Base, duProf, dix, TBaseFamillesEssai::Place(1, 2));
    // An ASSERT, because the lines below read the first element and must not run on an empty list.
    // The other child is at day 2, slot 4, and so does not appear.
    ASSERT_EQ(genants.size(), 1u);
    EXPECT_EQ(genants[0].Numero, fils1);
    EXPECT_EQ(genants[0].Domaine, TBaseEssaiVide::Semaines(1, 5));
    // A single-place evaluation examines that place only.
    Possede<TEvaluation> unique =
        TEvaluateurCours::CreerEvaluationPlaceUnique(*f.Base, c, dix, TBaseFamillesEssai::Place(2, 7), {});
    TypeGrille seule;
    // Both corners are the same cell, so the expected grid holds just day 2, slot 7.
    seule.Init(TypeCoordGrille::Creer(2, 7), TypeCoordGrille::Creer(2, 7));
    EXPECT_EQ(unique->Contexte().FGrilleEval, seule);
}

TEST_F(PiloteEvaluation, DiagnosticPlacePossiblesArreteQuandTropPeuDeSemaines)
{
    TypeSymptomes ignores;
    ignores.Inclure(TypeSymptome::DVoeuCours);
    TDiagnosticPlacePossibles d(DomaineVide);
    // Ten weeks to start with, and a place must keep at least six of them to remain possible.
    d.Initialiser(TBaseEssaiVide::Semaines(1, 10), 6, ignores);
    EXPECT_TRUE(d.PlacePossible());
    const auto ajouter = [&](TypeSymptome S, uint32_t ADebut, uint32_t AFin) {
        TypeElementDiagnostic e;
        e.Symptome = S;
        e.Domaine = TBaseEssaiVide::Semaines(ADebut, AFin);
        d.Ajouter(e);
    };
    ajouter(TypeSymptome::DOccupe, 1, 3);
    EXPECT_TRUE(d.PlacePossible());
    EXPECT_EQ(d.DomaineDiag(), TBaseEssaiVide::Semaines(4, 10));
    // This symptom is in the ignored set, so weeks 4-10 stay possible although it covers all of
    // them.
    ajouter(TypeSymptome::DVoeuCours, 4, 10);
    EXPECT_EQ(d.DomainePossible(), TBaseEssaiVide::Semaines(4, 10));
    // Removing weeks 4-5 from 4-10 leaves five weeks, one below the minimum of six: the place is
    // lost and the diagnosis reports itself complete.
    ajouter(TypeSymptome::DIndispoRessource, 4, 5);
    EXPECT_FALSE(d.PlacePossible());
    EXPECT_TRUE(d.Complet());
    // Once the place is lost, the weeks reported are empty, even though no symptom has touched
    // weeks 6-10.
    EXPECT_TRUE(d.DomaineDiag().EstVide());
    // Goes back to the ten weeks given to Initialiser, not to the empty domain given to the
    // constructor, so the object can serve for another place.
    d.Clear();
    EXPECT_TRUE(d.PlacePossible());
    EXPECT_EQ(d.DomaineDiag(), TBaseEssaiVide::Semaines(1, 10));
}

TEST_F(PiloteEvaluation, EvaluationDesPlacesDuCoursCourantEnregistree)
{
    const TypeDomaine dix = TBaseEssaiVide::Semaines(1, 10);
    f.CoursPose(TBaseFamillesEssai::Place(0, 4), 1, dix, {f.Prof});
    const uint32_t c = f.CoursAPoser(1, dix, {f.Prof});
    // Has to come before DonnerEvaluationPlacesCours, which returns a null pointer when no
    // evaluation is registered, as the last check shows.
    EnregistrerEvaluationPlacesCours();
    const IPtr<IEvaluationPlacesCours> evaluation = DonnerEvaluationPlacesCours();
    ASSERT_TRUE(evaluation);
    // The evaluation below takes no course number and works on the base's current course, so the
    // cursor must stand on c first.
    ASSERT_TRUE(f.Base->XiCours()->_Courant()->Acceder(c));
    TValPlaces valeurs(PlacesParSemaine());
    valeurs.Init();
    evaluation->EvaluerPlacesCoursCourant(*f.Base, dix, valeurs, nullptr);
    EXPECT_EQ(valeurs.DomaineImpossible(TBaseFamillesEssai::Place(0, 4)), dix);
    EXPECT_EQ(valeurs.DomaineImpossible(TBaseFamillesEssai::Place(0, 5)), DomaineVide);
    // The registration is reached through free functions and not through the fixture, so it is
    // withdrawn here rather than left for later tests; the local pointer does not keep it
    // registered.
    RetirerEvaluationPlacesCours();
    EXPECT_FALSE(DonnerEvaluationPlacesCours());
}

} // namespace
} // namespace orv
