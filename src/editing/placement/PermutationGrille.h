#pragma once
// TPermutationGrille: which courses can trade places with a course, which courses could go to a
// place, and whether two courses can trade places. The grid and course-list screens colour the
// candidates by the two answers: permutable, and permutable at the price of a problem (a
// subject-hour overrun, a course unavailability...).
//
//   TPermutationGrille p(base, TPermutationGrille::ReglagesDepuis(parametres));
//   std::vector<uint32_t> sansPb, avecPb;
//   p.ChercherPermutablesCours(candidats, cours, semaines, sansPb, avecPb);
//
// A search never changes the base: every trial runs inside simulation transactions of the open
// base that are rolled back on every path, exceptions included, and the course-compacting lock
// is held from its start to its end. The locked weeks of the base are always taken out of the
// weeks searched. The initial course is evaluated once; that evaluation screens every candidate
// before the costly trial (unplacing, placing and evaluating again) runs for the survivors.
//
// Threads: the user-interface thread only.

#include "business/evaluation/PonderationsCalculateur.h"
#include "solver/diagnostic/Symptomes.h"
#include "timetable/requetes/RequetesCours.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
class TDiagnostics;
class TParametresUtilisateur;
class TValPlaces;

// What a search reads of the user's settings.
struct TypeReglagesPermutation
{
    bool AfficherGroupeSeuleSurGrille = false;
    bool AfficherClasseSeuleSurGrille = false;
    bool AfficherPartieSeuleSurGrille = false;
    bool PlacementSurJourFerie = false;
    // The states in which a course counts as locked when a trial places or unplaces it.
    TypeEnsembleEtatCours EtatsVerrouillage;
    TypePonderationsCalculateur Ponderations;
};

class TPermutationGrille
{
public:
    // The base outlives the object.
    TPermutationGrille(TBaseXiOV& ABase, const TypeReglagesPermutation& AReglages);

    static TypeReglagesPermutation ReglagesDepuis(const TParametresUtilisateur& AParametres);

    // The courses of the resources that can trade places with ACoursInitial (with or without a
    // problem), united over the resources; without an initial course (0), those that could go
    // to APlace.
    std::vector<uint32_t> ChercherPermutablesCours(const std::vector<uint32_t>& ATabRessource, uint32_t ACoursInitial,
                                                   uint32_t APlace, const TypeEnsembleEtatCours& AEtatCours,
                                                   const TypeDomaine& ADomaineRecherche);
    // Among the candidates (the initial course left out), those that can trade places with it:
    // APermutablesSansPb every one of them, APermutablesAvecPb those with a problem.
    void ChercherPermutablesCours(const std::vector<uint32_t>& ACoursCandidats, uint32_t ACoursInitial,
                                  const TypeDomaine& ADomaineRecherche, std::vector<uint32_t>& APermutablesSansPb,
                                  std::vector<uint32_t>& APermutablesAvecPb);
    // Among the candidates, those that could go to APlace.
    void ChercherPermutablesPlace(const std::vector<uint32_t>& ACoursCandidats, uint32_t APlace,
                                  const TypeDomaine& ADomaineRecherche, std::vector<uint32_t>& APermutablesSansPb,
                                  std::vector<uint32_t>& APermutablesAvecPb);
    // Whether course 1 can trade places with course 2; AAvecPbMatiere when only with a problem.
    bool LesCoursSontPermutables(uint32_t ANumeroCours1, uint32_t ANumeroCours2, const TypeDomaine& ADomaineRecherche,
                                 bool& AAvecPbMatiere);

    // The diagnostic classes of a trial.
    static const TypeDiagnostics& DiagnosticsIgnores();
    static const TypeDiagnostics& DiagnosticsBloquants();

private:
    TypeDomaine DomaineSansVerrouillage(const TypeDomaine& ADomaine) const;
    std::vector<uint32_t> ListerCandidats(uint32_t ARessource, uint32_t ACoursInitial,
                                          const TypeEnsembleEtatCours& AEtatCours, const TypeDomaine& ADomaine);
    void FiltrerPermutables(const std::vector<uint32_t>& ACandidats, uint32_t ACoursInitial, uint32_t APlace,
                            const TypeDomaine& ADomaine, std::vector<uint32_t>& APermutables,
                            std::vector<uint32_t>& AAvecPb);
    // The trial of one candidate inside its own simulation; the verdict it leaves.
    TypeDiagnostics EssayerCandidat(uint32_t ACandidat, uint32_t ACoursInitial, uint32_t APlace,
                                    const TypeDomaine& ADomaineInitial, const TypeDomaine& ADomaine,
                                    TValPlaces& AValPlaces, TDiagnostics& ADiagnostics);
    bool EvaluerCoursSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine, TValPlaces& AValPlaces,
                                TDiagnostics& ADiagnostics);
    TypeDiagnostics DiagnosticCoursAPlace(uint32_t ACours, uint32_t APlace, const TypeDomaine& ADomaine,
                                          TValPlaces& AValPlaces, TDiagnostics& ADiagnostics);

    TBaseXiOV& FBase;
    TypeReglagesPermutation FReglages;
};

} // namespace orv
