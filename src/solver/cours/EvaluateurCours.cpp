/*
 * Builds course evaluations from a set of constraint families and a master context that holds the
 * grid and the weeks. Each static entry point makes the master, adjusts it (place values, user
 * grid, single place, course taken off), then moves it into CreerEvaluation, so every setting must
 * come before that call. CreerContexte, PreparerContexte and CreerEvaluationContexte supply the
 * course-specific context, its cousinages and the evaluation object.
 */
#include "solver/cours/EvaluateurCours.h"

#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "solver/cours/EvaluationCours.h"
#include "solver/evaluation/CompteursEvaluation.h"
#include "solver/familles/ContraintesCharge.h"
#include "solver/familles/ContraintesDisponibilite.h"
#include "solver/familles/ContraintesMatiere.h"
#include "solver/familles/ContraintesOccupation.h"
#include "solver/familles/ContraintesSite.h"
#include "solver/familles/ContraintesTempsLibre.h"
#include "solver/familles/ContraintesValeur.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>

namespace orv {

namespace {

// Counts the leading entries of FamillesCompletes, up to and including
// TMetaContrainteSiteNbChangements. A family inserted, removed or moved among them changes what
// CreateUrgence takes, with no compile error.
constexpr size_t NombreFamillesUrgencePremieres = 14;

// Gives 0 for a base without time parameters, which MasterDeLaBase tests before dividing.
uint32_t PlacesParJourDeLaBase(TBaseXiOV& ABase)
{
    const TParametresTemps* temps = ABase.ParametresTemps();
    return temps ? temps->PlacesParJour() : 0;
}

uint32_t PlacesParSemaineDeLaBase(TBaseXiOV& ABase)
{
    const TParametresTemps* temps = ABase.ParametresTemps();
    return temps ? temps->PlacesParSemaine() : 0;
}

Possede<TContexteMasterOV> MasterEvaluation(TBaseXiOV& ABase, int32_t ANbJours, int32_t ANbHoraires,
                                            const TypeDomaine& ADomaine)
{
    return FairePossede<TContexteMasterOV>(ABase, ANbJours, ANbHoraires, ADomaine);
}

} // namespace

const TMetaContrainteClassDynArray& FamillesCompletes()
{
    // Built once, on the first call, then shared by reference. The order matters because
    // CreateUrgence takes its families from the front by count.
    static const TMetaContrainteClassDynArray familles{
        &TMetaContrainteSuperposition::Classe(),
        &TMetaContraintePicOccupation::Classe(),
        &TMetaContrainteIndispo::Classe(),
        &TMetaContrainteJourFerie::Classe(),
        &TMetaContrainteDemiPension::Classe(),
        &TMetaContrainteMaxHoraireSemaineMatiere::Classe(),
        &TMetaContrainteMaxHoraireJourMatiere::Classe(),
        &TMetaContrainteIncompatibiliteMatiere::Classe(),
        &TMetaContrainteMaxHoraireSemaineRessource::Classe(),
        &TMetaContrainteMaxHoraireJourRessource::Classe(),
        &TMetaContrainteSiteTrajet::Classe(),
        &TMetaContrainteSiteTrajetLong::Classe(),
        &TMetaContrainteSitePauses::Classe(),
        &TMetaContrainteSiteNbChangements::Classe(),
        &TMetaContrainteValeurPlace::Classe(),
        &TMetaContrainteSuperposerTD::Classe(),
        &TMetaContrainteMaxPresenceAnnuelle::Classe(),
        &TMetaContrainteDJT::Classe(),
        &TMetaContrainteEspacementCours::Classe(),
        &TMetaContrainteRecreation::Classe(),
    };
    return familles;
}

TEvaluateurCours::TEvaluateurCours(TMetaContrainteClassDynArray AMetaContraintes)
    : TEvaluateur({}, std::move(AMetaContraintes))
{
}

Possede<TEvaluateurCours> TEvaluateurCours::CreateComplet(const TMetaContrainteClassDynArray& ASauf)
{
    // A copy, so the exclusions leave the shared list intact.
    TMetaContrainteClassDynArray familles = FamillesCompletes();
    for (TMetaContrainteClasse sauf : ASauf) {
        if (!sauf)
            continue;
        // Families are matched by the address of their class object. One that is not in the list
        // is ignored, and the others keep their order.
        const auto it = std::find(familles.begin(), familles.end(), sauf);
        if (it != familles.end())
            familles.erase(it);
    }
    return FairePossede<TEvaluateurCours>(std::move(familles));
}

Possede<TEvaluateurCours> TEvaluateurCours::CreateSuperposition()
{
    // Enough for GetGenantsDirects, which asks only for the courses directly in the way and can
    // skip the other families.
    return FairePossede<TEvaluateurCours>(TMetaContrainteClassDynArray{&TMetaContrainteSuperposition::Classe(),
                                                                       &TMetaContraintePicOccupation::Classe()});
}

Possede<TEvaluateurCours> TEvaluateurCours::CreateUrgence()
{
    const TMetaContrainteClassDynArray& completes = FamillesCompletes();
    // The first 14 families plus the two added below make 16 of the 20. Left out are
    // TMetaContrainteValeurPlace, TMetaContrainteSuperposerTD, TMetaContrainteMaxPresenceAnnuelle
    // and TMetaContrainteDJT.
    TMetaContrainteClassDynArray familles(completes.begin(),
                                          completes.begin() + std::ptrdiff_t(NombreFamillesUrgencePremieres));
    familles.push_back(&TMetaContrainteEspacementCours::Classe());
    familles.push_back(&TMetaContrainteRecreation::Classe());
    return FairePossede<TEvaluateurCours>(std::move(familles));
}

Possede<TContexteEval> TEvaluateurCours::CreerContexte(uint32_t ACours,
                                                               Possede<TContexteMaster> AContexteMaster,
                                                               int32_t ADuree)
{
    // Checked while AContexteMaster still owns the object, so the exception below leaks nothing.
    auto* masterOV = dynamic_cast<TContexteMasterOV*>(AContexteMaster.get());
    if (!masterOV)
        throw Exception(QStringLiteral("Le contexte d'une évaluation de cours doit être celui d'une base d'emploi du temps"));
    int32_t duree = ADuree;
    // Zero asks for the duration of the course record; it stays 0 when the course is not found.
    // Any other value is taken as given, without reading the record.
    if (duree == 0) {
        TArticle<TypeCours>* article = nullptr;
        if (masterOV->Base().XiCours()->TryGetArticle(ACours, article) && article)
            duree = int32_t(article->Contenu.Duree);
    }
    // Ownership passes to the derived type. The static cast is valid because the dynamic cast
    // above succeeded, and AContexteMaster is empty from here on.
    Possede<TContexteMasterOV> master(static_cast<TContexteMasterOV*>(AContexteMaster.release()));
    return FairePossede<TContexteEvalCours>(std::move(master), ACours, duree);
}

Possede<TEvaluation> TEvaluateurCours::CreerEvaluationContexte(Possede<TContexteEval> AContexte)
{
    return FairePossede<TEvaluationCours>(std::move(AContexte));
}

void TEvaluateurCours::PreparerContexte(TContexteEval& AContexte)
{
    // Relies on the context having been made by CreerContexte; another type would be undefined
    // behaviour.
    auto& contexte = static_cast<TContexteEvalCours&>(AContexte);
    contexte.CreerCousinages();
    // Read after the construction, which sets the count. The floor at 0 keeps a negative count
    // from turning into a huge unsigned number: -1 would add 2^64 - 1.
    CompteursEvaluation().Cousinages += uint64_t(std::max(contexte.NombreCousinages(), 0));
}

Possede<TContexteMasterOV> TEvaluateurCours::MasterDeLaBase(TBaseXiOV& ABase, const TypeDomaine& ADomaine)
{
    const uint32_t parJour = PlacesParJourDeLaBase(ABase);
    // With 60 places a week and 12 a day this gives 5 days; without time parameters the grid is 0
    // by 0 instead of a division by zero.
    const uint32_t jours = parJour == 0 ? 0 : PlacesParSemaineDeLaBase(ABase) / parJour;
    return MasterEvaluation(ABase, int32_t(jours), int32_t(parJour), ADomaine);
}

Possede<TEvaluation>
TEvaluateurCours::CreerEvaluationMaster(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                        TypeOptionsContrainteOV AOptions,
                                        const TypePonderationsCalculateur& APonderationsCalculateur)
{
    Possede<TContexteMasterOV> master = MasterDeLaBase(ABase, ADomaine);
    // The weights are used only when the option is set; without it APonderationsCalculateur has no
    // effect.
    if (AOptions.Contient(TypeOptionContrainteOV::oeAvecValeursPlaces))
        master->ActiverValeursPlaces(APonderationsCalculateur);
    // The evaluator is a temporary destroyed at the end of this statement, so the evaluation
    // returned must not refer to it. The final 0 takes the duration from the course record.
    return CreateComplet()->CreerEvaluation(ACours, std::move(master), 0);
}

Possede<TEvaluation> TEvaluateurCours::CreerEvaluationSimple(TBaseXiOV& ABase, uint32_t ACours,
                                                             const TypeDomaine& ADomaine,
                                                             const TMetaContrainteClassDynArray& AMetaContraintes,
                                                             const TypeGrille& AGrille)
{
    Possede<TContexteMasterOV> master = MasterDeLaBase(ABase, ADomaine);
    master->SetGrilleUser(AGrille);
    // An empty list means all the families, not none.
    Possede<TEvaluateurCours> evaluateur =
        AMetaContraintes.empty() ? CreateComplet() : FairePossede<TEvaluateurCours>(AMetaContraintes);
    return evaluateur->CreerEvaluation(ACours, std::move(master), 0);
}

Possede<TEvaluation> TEvaluateurCours::CreerEvaluationPlaceUnique(TBaseXiOV& ABase, uint32_t ACours,
                                                                  const TypeDomaine& ADomaine, uint32_t APlace,
                                                                  TypeOptionsContrainteOV)
{
    Possede<TContexteMasterOV> master = MasterDeLaBase(ABase, ADomaine);
    // Limits the grid to the place asked for, so the evaluation does not cover the whole week.
    master->SetGrillePlaceUnique(APlace);
    return CreateComplet()->CreerEvaluation(ACours, std::move(master), 0);
}

TypeNumerosEtDomaines TEvaluateurCours::GetGenantsDirects(TBaseXiOV& ABase, uint32_t ACours,
                                                          const TypeDomaine& ADomaine, uint32_t APlace)
{
    Possede<TContexteMasterOV> master = MasterDeLaBase(ABase, ADomaine);
    master->SetGrillePlaceUnique(APlace);
    // Must be computed before the move on the next line, which leaves master empty.
    const TypeCoordGrille coord = master->PlaceEnCoord(APlace);
    Possede<TEvaluation> e = CreateSuperposition()->CreerEvaluation(ACours, std::move(master), 0);
    return e->GetGenantsDirects(coord, ADomaine);
}

Possede<TEvaluation>
TEvaluateurCours::CreerEvaluationPourPlacement(TBaseXiOV& ABase, uint32_t ACours, int32_t ANbJours, int32_t ANbHoraires,
                                               const TypeDomaine& ADomaineEvaluation, int32_t ADuree,
                                               const TMetaContrainteClassDynArray& AExclusions, uint32_t ACoursADeposer,
                                               const TypePonderationsCalculateur& APonderationsCalculateur)
{
    // The grid size comes from the caller here, not from the base's time parameters as in
    // MasterDeLaBase.
    Possede<TContexteMasterOV> master = MasterEvaluation(ABase, ANbJours, ANbHoraires, ADomaineEvaluation);
    master->ActiverValeursPlaces(APonderationsCalculateur);
    TArticle<TypeCours>* article = nullptr;
    // Zero means no course to take off, and a number missing from the table is skipped the same
    // way. Deposer receives the evaluated weeks only, and runs before the course context is built
    // on this master.
    if (ACoursADeposer != 0 && ABase.XiCours()->TryGetArticle(ACoursADeposer, article) && article)
        master->Deposer({ACoursADeposer}, ADomaineEvaluation);
    // ADuree lets a course be tried with another duration than its record; 0 falls back to the
    // record in CreerContexte.
    return CreateComplet(AExclusions)->CreerEvaluation(ACours, std::move(master), ADuree);
}

Possede<TEvaluation> TEvaluateurCours::CreerEvaluationSansValeurs(TBaseXiOV& ABase, uint32_t ACours, int32_t ANbJours,
                                                                  int32_t ANbHoraires,
                                                                  const TypeDomaine& ADomaineEvaluation,
                                                                  const TMetaContrainteClassDynArray& AExclusions)
{
    // Place values are not activated on this master, unlike in CreerEvaluationPourPlacement. Their
    // family stays in the set unless AExclusions names it.
    return CreateComplet(AExclusions)
        ->CreerEvaluation(ACours, MasterEvaluation(ABase, ANbJours, ANbHoraires, ADomaineEvaluation), 0);
}

} // namespace orv
