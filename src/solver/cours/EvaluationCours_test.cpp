/*
 * Exercises the course evaluator on small test bases: the constraint families of its
 * configurations, the ranking of two candidate places, the search for the best place and its
 * weeks, and the memory of place diagnoses. The tests set up a few courses and unavailabilities,
 * build an evaluation through TEvaluateurCours and question it as a TEvaluationCours. Place-value
 * coefficients and evaluation counters outlive a single test, so they are reset around the tests
 * that depend on them.
 */
#include "solver/cours/EvaluationCours.h"

#include "business/parcours/OperationsDomaine.h"
#include "business/relations/Module.h"
#include "domain/cours/Cours.h"
#include "platform/rtl/Possede.h"
#include "solver/cours/EvaluateurCours.h"
#include "solver/evaluation/CompteursEvaluation.h"
#include "solver/familles/ContraintesCharge.h"
#include "solver/familles/ContraintesDisponibilite.h"
#include "solver/familles/ContraintesOccupation.h"
#include "solver/familles/ContraintesValeur.h"
#include "solver/testing/BaseSolveurEssai.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orv {
namespace {

using test::TBaseEssaiVide;
using test::TBaseFamillesEssai;

bool ContientFamille(const TMetaContrainteClassDynArray& AFamilles, TMetaContrainteClasse AFamille)
{
    return std::find(AFamilles.begin(), AFamilles.end(), AFamille) != AFamilles.end();
}

TEST(ConfigurationsEvaluateurCours, ListesDeFamilles)
{
    const TMetaContrainteClasse ferie = &TMetaContrainteJourFerie::Classe();
    const TMetaContrainteClassDynArray completes = TEvaluateurCours::CreateComplet()->MetaContraintes();
    ASSERT_EQ(completes.size(), 20u);
    EXPECT_EQ(completes, FamillesCompletes());
    EXPECT_EQ(completes[0], &TMetaContrainteSuperposition::Classe());
    EXPECT_EQ(completes[3], ferie);
    EXPECT_EQ(completes[19], &TMetaContrainteRecreation::Classe());
    for (size_t i = 0; i < completes.size(); ++i) {
        EXPECT_NE(completes[i], nullptr) << i;
        // A count of one for the element itself means that no family is listed twice, so excluding
        // one brings 20 down to 19.
        EXPECT_EQ(std::count(completes.begin(), completes.end(), completes[i]), 1) << i;
    }

    const TMetaContrainteClassDynArray sansFerie = TEvaluateurCours::CreateComplet({ferie})->MetaContraintes();
    EXPECT_EQ(sansFerie.size(), 19u);
    EXPECT_FALSE(ContientFamille(sansFerie, ferie));
    // Only the first occurrence goes; a class no longer listed changes nothing.
    EXPECT_EQ(TEvaluateurCours::CreateComplet({ferie, ferie})->MetaContraintes(), sansFerie);

    const TMetaContrainteClassDynArray superposition = TEvaluateurCours::CreateSuperposition()->MetaContraintes();
    EXPECT_EQ(superposition, (TMetaContrainteClassDynArray{&TMetaContrainteSuperposition::Classe(),
                                                           &TMetaContraintePicOccupation::Classe()}));

    const TMetaContrainteClassDynArray urgence = TEvaluateurCours::CreateUrgence()->MetaContraintes();
    ASSERT_EQ(urgence.size(), 16u);
    // The urgency list is the complete one without positions 14 to 17: the first 14 entries are
    // the same, then come entries 18 and 19, hence 16.
    EXPECT_TRUE(std::equal(urgence.begin(), urgence.begin() + 14, completes.begin()));
    EXPECT_EQ(urgence[14], completes[18]); // course spacing
    EXPECT_EQ(urgence[15], &TMetaContrainteRecreation::Classe());
    for (TMetaContrainteClasse absente :
         {static_cast<TMetaContrainteClasse>(&TMetaContrainteValeurPlace::Classe()),
          static_cast<TMetaContrainteClasse>(&TMetaContrainteSuperposerTD::Classe()),
          static_cast<TMetaContrainteClasse>(&TMetaContrainteMaxPresenceAnnuelle::Classe()),
          static_cast<TMetaContrainteClasse>(&TMetaContrainteDJT::Classe())})
        EXPECT_FALSE(ContientFamille(urgence, absente));
}

// The candidate order: no conflict, more weeks, greater total, priority, smaller distance; the
// earlier candidate stays on a tie.
TEST(OrdreCandidats, CinqCriteres)
{
    struct Cas
    {
        const char* Nom;
        bool ConflitA, ConflitB;
        int32_t SemainesA, SemainesB, TotalA, TotalB, PrioriteA, PrioriteB, DistanceA, DistanceB;
        bool AMeilleur;
    };
    // In the first six rows the criteria ranked after the deciding one all favour the losing side,
    // so a row passes only if the ranking is respected. For instance 5 weeks beat 4 although B has
    // a total of 900 against 0, a higher priority and a smaller distance.
    const Cas cas[] = {
        {"sans conflit d'abord", false, true, 1, 9, 0, 900, 0, 2, 9, 0, true},
        {"avec conflit ensuite", true, false, 9, 1, 900, 0, 2, 0, 0, 9, false},
        {"plus de semaines", false, false, 5, 4, 0, 900, 0, 2, 9, 0, true},
        {"plus grand total", false, false, 4, 4, 10, 9, 0, 2, 9, 0, true},
        {"priorite", false, false, 4, 4, 10, 10, 2, 1, 9, 0, true},
        {"place courante apres prioritaire", false, false, 4, 4, 10, 10, 1, 2, 0, 9, false},
        {"distance", false, false, 4, 4, 10, 10, 1, 1, 2, 3, true},
        {"egalite: le premier reste", false, false, 4, 4, 10, 10, 1, 1, 2, 2, false},
    };
    TBaseFamillesEssai f;
    const uint32_t c = f.CoursAPoser(1, DomainePlein, {f.Prof});
    // The evaluation only serves to reach EstMeilleur; the candidates are filled by hand and owe
    // nothing to this course.
    Possede<TEvaluation> e = TEvaluateurCours::CreateSuperposition()->CreerEvaluation(
        c, TEvaluateurCours::MasterDeLaBase(*f.Base, DomainePlein), 0);
    auto& ec = static_cast<TEvaluationCours&>(*e);
    for (const Cas& k : cas) {
        TypeCandidatPlace a, b;
        a.Conflit = k.ConflitA;
        b.Conflit = k.ConflitB;
        a.NbSemaines = k.SemainesA;
        b.NbSemaines = k.SemainesB;
        a.Total = k.TotalA;
        b.Total = k.TotalB;
        a.TotalCalcule = b.TotalCalcule = true;
        a.Priorite = k.PrioriteA;
        b.Priorite = k.PrioriteB;
        a.Distance = k.DistanceA;
        b.Distance = k.DistanceB;
        EXPECT_EQ(ec.EstMeilleur(a, b), k.AMeilleur) << k.Nom;
    }
}

// The coefficient table is shared by the whole process: it is reset before a test, to start from
// known weights, and after it, because a test may declare its own. The test base is a plain member
// and so is new for each test.
class MeilleurePlaceCours : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitialiserModule_business_relations(); }
    void SetUp() override { ReinitialiserCoefsValeurPlace(); }
    void TearDown() override { ReinitialiserCoefsValeurPlace(); }

    // The cast is unchecked and relies on the evaluator having built a TEvaluationCours. The
    // reference holds only as long as the owner keeps the evaluation.
    static TEvaluationCours& Cours(const Possede<TEvaluation>& AEvaluation)
    {
        return static_cast<TEvaluationCours&>(*AEvaluation);
    }

    TBaseFamillesEssai f;
};

TEST_F(MeilleurePlaceCours, PlacesEgalesCouranteEtPrioritaire)
{
    // A teacher's 2-place course, placed at (1, 3); every place is free and worth the same.
    const uint32_t c = f.CoursPose(TBaseFamillesEssai::Place(1, 3), 2, DomainePlein, {f.Prof});
    const TypeDomaine semaines = TBaseEssaiVide::Semaines(1, 10);
    // The master is a temporary that lives until the end of this statement, long enough for the
    // call to use its grid.
    Possede<TEvaluation> e =
        TEvaluateurCours::CreerEvaluationSimple(*f.Base, c, semaines, {&TMetaContrainteSuperposition::Classe()},
                                                TEvaluateurCours::MasterDeLaBase(*f.Base, semaines)->FGrilleMaster);
    TypeCoordGrille coord;
    TypeDomaine domaine;
    // The current place beats the equal places met before it.
    EXPECT_TRUE(Cours(e).MeilleurePlaceCours(semaines, 10, {}, coord, domaine));
    // The walk starts at (0, 0), as the unplaced course below shows, so keeping the first of equal
    // places would not give (1, 3).
    EXPECT_EQ(coord, TypeCoordGrille::Creer(1, 3));
    EXPECT_EQ(domaine, semaines);
    // An equal priority place beats the current one.
    EXPECT_TRUE(Cours(e).MeilleurePlaceCours(semaines, 10, {TBaseFamillesEssai::Place(2, 5)}, coord, domaine));
    EXPECT_EQ(coord, TypeCoordGrille::Creer(2, 5));

    // A course not placed: the first place of the walk stays.
    const uint32_t libre = f.CoursAPoser(2, semaines, {f.Prof2});
    Possede<TEvaluation> e2 =
        TEvaluateurCours::CreerEvaluationSimple(*f.Base, libre, semaines, {&TMetaContrainteSuperposition::Classe()},
                                                TEvaluateurCours::MasterDeLaBase(*f.Base, semaines)->FGrilleMaster);
    EXPECT_TRUE(Cours(e2).MeilleurePlaceCours(semaines, 10, {}, coord, domaine));
    EXPECT_EQ(coord, TypeCoordGrille::Creer(0, 0));
    // No week asked: no place examined.
    EXPECT_FALSE(Cours(e2).MeilleurePlaceCours(DomaineVide, 10, {}, coord, domaine));
    // The outputs still held (0, 0) and ten weeks from the previous call: a search without result
    // must clear them.
    EXPECT_TRUE(coord.EstNulle());
    EXPECT_TRUE(domaine.EstVide());
}

TEST_F(MeilleurePlaceCours, QueDesConflits)
{
    // The teacher is unavailable at every place of the week.
    const uint32_t c = f.CoursAPoser(2, DomainePlein, {f.Prof});
    // Both bounds are included, so the range runs from place 0 to the last place of the week.
    f.IndispoRessource(f.Prof, 0, f.Base->ParametresTemps()->PlacesParSemaine() - 1, DomainePlein);
    Possede<TEvaluation> e =
        TEvaluateurCours::CreerEvaluationSimple(*f.Base, c, DomainePlein, {&TMetaContrainteIndispo::Classe()},
                                                TEvaluateurCours::MasterDeLaBase(*f.Base, DomainePlein)->FGrilleMaster);
    TypeCoordGrille coord;
    TypeDomaine domaine;
    EXPECT_FALSE(Cours(e).MeilleurePlaceCours(DomainePlein, 52, {}, coord, domaine));
    EXPECT_TRUE(coord.EstNulle());
}

// Ten weeks are free but only four sessions are asked for: the search must stop at four weeks, in
// its result and in the table kept per place.
TEST_F(MeilleurePlaceCours, CoursMobileLimiteAuxSeancesDemandees)
{
    const TypeDomaine dix = TBaseEssaiVide::Semaines(1, 10);
    const uint32_t c = f.CoursAPoser(2, dix, {f.Prof});
    f.ModifierCours(c, [](TypeCours& ACours) {
        ACours.CoursMobile = true;
        ACours.NombreSemaines = 10;
    });
    Possede<TEvaluation> e = TEvaluateurCours::CreerEvaluationMaster(
        *f.Base, c, dix, {TypeOptionContrainteOV::oeAvecValeursPlaces}, TContexteMasterOV::PonderationsParDefaut());
    const TypeGrille grille = e->Contexte().FGrilleEval;
    TypeDomaineParPlace choisies, impossibles;
    choisies.Init(grille);
    impossibles.Init(grille);
    TypeCoordGrille coord;
    TypeDomaine domaine;
    EXPECT_TRUE(Cours(e).MeilleurePlaceCours(dix, 4, false, {}, coord, domaine, choisies, impossibles, nullptr));
    EXPECT_EQ(domaine.NombreSemaines(), 4u);
    TypeIterateurGrille it;
    it.Init(grille);
    // Largest number of weeks kept at one place. Ending at exactly 4 shows that no place exceeded
    // the request and that at least one reached it.
    uint32_t plus = 0;
    while (it.MoveNext())
        plus = std::max(plus, choisies.GetDomaine(it.Courant).NombreSemaines());
    EXPECT_EQ(plus, 4u);
    EXPECT_EQ(Cours(e).NbSemainesMobiles(), 0);
    // Three week evaluators: possibility, mobility and best estimate.
    EXPECT_EQ(e->EvaluateursDomaines().size(), 3u);

    // A course that is not mobile, evaluated without place values, gets a single week evaluator
    // instead of three.
    const uint32_t fixe = f.CoursAPoser(2, dix, {f.Prof2});
    Possede<TEvaluation> e2 =
        TEvaluateurCours::CreerEvaluationMaster(*f.Base, fixe, dix, {}, TContexteMasterOV::PonderationsParDefaut());
    EXPECT_EQ(e2->EvaluateursDomaines().size(), 1u);
}

TEST_F(MeilleurePlaceCours, CoefficientsDeLaPonderationDonnee)
{
    // A wish of the course at (2, 4): worth taking only with a non-zero course-wish weight.
    const TypeDomaine semaines = TBaseEssaiVide::Semaines(1, 4);
    const uint32_t c = f.CoursAPoser(1, semaines, {f.Prof});
    const uint32_t voeu = TBaseFamillesEssai::Place(2, 4);
    f.IndispoCours(c, voeu, voeu, semaines, TypeGenreDisponibilite::GRVoeu);
    TypePonderationsCalculateur ponderations; // only the course wishes weigh
    ponderations[TypeGenrePonderationCalculateur::VoeuCours] = 50;

    // Whatever another screen left in the program's table, the weighting given decides.
    for (const int32_t voeuCoursProgramme : {0, 50, -50}) {
        // The three values tell the two tables apart: were the program's table used, 0 would give
        // the wished place no advantage and -50 would count against it, while 50 agrees with the
        // weighting given.
        TValeurPlaceCours::DeclarerCoefs(voeuCoursProgramme, 0, 0, 0);
        Possede<TEvaluation> e = TEvaluateurCours::CreerEvaluationMaster(
            *f.Base, c, semaines, {TypeOptionContrainteOV::oeAvecValeursPlaces}, ponderations);
        TypeCoordGrille coord;
        TypeDomaine domaine;
        EXPECT_TRUE(Cours(e).MeilleurePlaceCours(semaines, 4, {}, coord, domaine));
        EXPECT_EQ(coord, TypeCoordGrille::Creer(2, 4)) << voeuCoursProgramme;
        // The course lasts one place, which the wish covers, so its first week is worth 1 × 50.
        EXPECT_EQ(Cours(e).EstimationPlace(coord, semaines)[0], 50);
        EXPECT_EQ(CoefsValeurPlace()[size_t(TypeGenreValPlace::GVP_VoeuxCours)], voeuCoursProgramme);
    }
    // Without place values asked, the program's default table weighs.
    TValeurPlaceCours::DeclarerCoefs(7, 0, 0, 0);
    Possede<TEvaluation> e = TEvaluateurCours::CreerEvaluationMaster(*f.Base, c, semaines, {}, ponderations);
    // The weighting passed still says 50; reading 7 shows that it does not set the coefficients
    // here.
    EXPECT_EQ(Cours(e).Coefs()[size_t(TypeGenreValPlace::GVP_VoeuxCours)], 7);
}

TEST_F(MeilleurePlaceCours, NbSeancesPlacables)
{
    const TypeDomaine cinq = TBaseEssaiVide::Semaines(1, 5);
    const uint32_t c = f.CoursAPoser(1, cinq, {f.Prof});
    f.ModifierCours(c, [](TypeCours& ACours) { ACours.NombreSemaines = 5; });
    // Weeks 4 and 5 are lost everywhere; weeks 2 and 3 at the first place only.
    f.IndispoRessource(f.Prof, 0, f.Base->ParametresTemps()->PlacesParSemaine() - 1, TBaseEssaiVide::Semaines(4, 5));
    // Place 0 thus keeps weeks 1 to 3 and the other places keep week 1 alone, so 3 of the 5
    // sessions fit, and all three at one place.
    f.IndispoRessource(f.Prof, 1, f.Base->ParametresTemps()->PlacesParSemaine() - 1, TBaseEssaiVide::Semaines(2, 3));
    struct Cas
    {
        TypeGenreFractionnement Fractionnement;
        bool Attendu;
    };
    // The counts are the same in both cases; only the answer depends on how the course may be
    // split.
    for (const Cas k : {Cas{TypeGenreFractionnement::NonFractionnable, true},
                        Cas{TypeGenreFractionnement::Superposable, false}}) {
        f.ModifierCours(c, [&](TypeCours& ACours) { ACours.Fractionnement = k.Fractionnement; });
        const TypeGrille g = TEvaluateurCours::MasterDeLaBase(*f.Base, cinq)->FGrilleMaster;
        Possede<TEvaluation> e =
            TEvaluateurCours::CreerEvaluationSansValeurs(*f.Base, c, g.FNbJours, g.FNbHoraires, cinq, {});
        // Starting at -1, which no count can be, shows that the method writes both.
        int32_t memePlace = -1, total = -1;
        EXPECT_EQ(Cours(e).NbSeancesPlacables(cinq, 5, memePlace, total), k.Attendu);
        EXPECT_EQ(memePlace, 3);
        EXPECT_EQ(total, 3);
        // With no week to place nothing is missing: the answer is true even for the superposable
        // course, and the counts fall from 3 to 0.
        EXPECT_TRUE(Cours(e).NbSeancesPlacables(DomaineVide, 5, memePlace, total));
        EXPECT_EQ(memePlace, 0);
        EXPECT_EQ(total, 0);
    }
}

TEST_F(MeilleurePlaceCours, DiagnosticMemoriseParPlaceEtSemaines)
{
    // Holds the teacher at (0, 2) in weeks 1 to 3, so the place is refused over the full year but
    // possible over weeks 4 to 52.
    const uint32_t autre = f.CoursPose(TBaseFamillesEssai::Place(0, 2), 1, TBaseEssaiVide::Semaines(1, 3), {f.Prof});
    const uint32_t c = f.CoursAPoser(1, DomainePlein, {f.Prof});
    Possede<TEvaluation> e = TEvaluateurCours::CreateSuperposition()->CreerEvaluation(
        c, TEvaluateurCours::MasterDeLaBase(*f.Base, DomainePlein), 0);
    // Earlier evaluations in the same process may have moved the counters, and the exact figures
    // below need a start from zero.
    RemettreAZeroCompteursEvaluation();
    bool dansGrille = false;
    const TypeCoordGrille p = TypeCoordGrille::Creer(0, 2);
    // The address is kept for comparison with the second request: the same address and a single
    // place diagnosed prove that the memorised object was handed back.
    const TDiagnosticPlace* d1 = &e->DiagnosticPlaceMemorise(p, DomainePlein, dansGrille);
    EXPECT_TRUE(dansGrille);
    EXPECT_FALSE(d1->PlacePossible());
    EXPECT_EQ(d1->GetGenants(d1->Element(0)).front().Numero, autre);
    const TDiagnosticPlace* d2 = &e->DiagnosticPlaceMemorise(p, DomainePlein, dansGrille);
    EXPECT_EQ(d1, d2);
    EXPECT_EQ(CompteursEvaluation().PlacesDiagnostiquees, 1u);
    EXPECT_EQ(CompteursEvaluation().DiagnosticsMemorises, 1u);
    // Other weeks at the place: diagnosed again, on those weeks.
    EXPECT_TRUE(e->DiagnosticPlaceMemorise(p, TBaseEssaiVide::Semaines(4, 52), dansGrille).PlacePossible());
    e->OublierDiagnosticsPlaces();
    EXPECT_TRUE(e->DiagnosticPlaceMemorise(p, TBaseEssaiVide::Semaines(4, 52), dansGrille).PlacePossible());
    // One diagnosis over the full year, one over weeks 4 to 52, and the latter again once the
    // memory was emptied.
    EXPECT_EQ(CompteursEvaluation().PlacesDiagnostiquees, 3u);
    // Outside the evaluation grid: DHorsGrille, never kept.
    const TDiagnosticPlace& hors = e->DiagnosticPlaceMemorise(TypeCoordGrille::Creer(99, 0), DomainePlein, dansGrille);
    EXPECT_FALSE(dansGrille);
    EXPECT_TRUE(hors.Symptomes().Contient(TypeSymptome::DHorsGrille));
    RemettreAZeroCompteursEvaluation();
}

// A family whose week evaluator refuses every week and, once it has refused them all in residue
// mode, makes its constraint report a yearly-days symptom at every place (as the yearly presence
// does).
class TContrainteApresRefus : public TContrainte
{
public:
    using TContrainte::TContrainte;
    bool Appliquer() override { return true; }
    // Silent until Refusee is set, then it reports all the weeks under diagnosis, whatever the
    // place. A diagnosis memorised before the refusal is therefore outdated after it.
    void CalculerDiagnostic(const TypeCoordGrille&, TDiagnosticPlace& ADiagCible) override
    {
        if (!Refusee)
            return;
        TypeElementDiagnostic e;
        e.Symptome = TypeSymptome::DMaxJoursAnnuelsRessource;
        e.Domaine = ADiagCible.DomaineDiag();
        ADiagCible.Ajouter(e);
    }
    // Defined after the evaluator class, which itself needs this class complete.
    Possede<TEvaluateurDomaine> GetEvaluateurDomaine() override;
    // Raised by the evaluator and read by CalculerDiagnostic; it is not lowered again, so it holds
    // for the life of the constraint.
    bool Refusee = false;
};

class TEvaluateurDomaineToutRefuse : public TEvaluateurDomaine
{
public:
    explicit TEvaluateurDomaineToutRefuse(TContrainteApresRefus& AContrainte) : FContrainte(&AContrainte) {}
    int32_t Coef() override { return 0; }
    int32_t ValeurSemaine(int32_t) override { return 0; }
    TypeAcceptationSemaine AccepterSemaine(int32_t, bool, const TypeDomaine&) override
    {
        return TypeAcceptationSemaine::cSemaineRefusee;
    }
    // The only place that raises the flag, so a search without residue must not come through here.
    void CompleterDiagnosticToutRefuseCauseResidu(const TypeDomaine&) override { FContrainte->Refusee = true; }

private:
    // Not owned: the constraint creates its evaluator and must outlive it.
    TContrainteApresRefus* FContrainte;
};

Possede<TEvaluateurDomaine> TContrainteApresRefus::GetEvaluateurDomaine()
{
    return FairePossede<TEvaluateurDomaineToutRefuse>(*this);
}

class TMetaContrainteApresRefus : public TMetaContrainte
{
public:
    // Makes a new constraint per call, so a new evaluation starts with the flag down.
    TypeListeContraintes GenererContraintes(TContexteEval& AContexte) const override
    {
        TypeListeContraintes l;
        AjouterContrainteAListe(FairePossede<TContrainteApresRefus>(AContexte), l);
        return l;
    }
};

TEST_F(MeilleurePlaceCours, DiagnosticsMemorisesOubliesQuandUnRefusLesComplete)
{
    // Declared before the evaluator that takes its address: destruction goes in reverse order, so
    // the family outlives it.
    const TMetaContrainteApresRefus famille;
    const uint32_t c = f.CoursAPoser(1, DomainePlein, {f.Prof});
    TEvaluateurCours evaluateur({&famille});
    Possede<TEvaluation> e = evaluateur.CreerEvaluation(c, TEvaluateurCours::MasterDeLaBase(*f.Base, DomainePlein), 0);
    // Differs from the place searched below, so the test shows that more than the entry of the
    // searched place is forgotten.
    const TypeCoordGrille b = TypeCoordGrille::Creer(1, 0);
    bool dansGrille = false;
    EXPECT_TRUE(e->DiagnosticPlaceMemorise(b, DomainePlein, dansGrille).PlacePossible());
    TypeDomaine impossibles;
    EXPECT_TRUE(e->MeilleurDomaine(TypeCoordGrille::Creer(0, 0), DomainePlein, false, impossibles).EstVide());
    // Without residue nothing is completed: the memorised diagnosis still holds.
    EXPECT_TRUE(e->DiagnosticPlaceMemorise(b, DomainePlein, dansGrille).PlacePossible());
    EXPECT_TRUE(e->MeilleurDomaine(TypeCoordGrille::Creer(0, 0), DomainePlein, true, impossibles).EstVide());
    // The refusal has raised the flag; had the diagnosis memorised above been kept, this place
    // would still look possible.
    EXPECT_FALSE(e->DiagnosticPlaceMemorise(b, DomainePlein, dansGrille).PlacePossible());
}

} // namespace
} // namespace orv
