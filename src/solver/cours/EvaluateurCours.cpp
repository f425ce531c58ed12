#include "solver/cours/EvaluateurCours.h"

#include "business/parcours/BaseCourante.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "solver/cours/EvaluationCours.h"
#include "solver/evaluation/CompteursEvaluation.h"
#include "solver/familles/ContraintesCharge.h"
#include "solver/familles/ContraintesDisponibilite.h"
#include "solver/familles/ContraintesMatiere.h"
#include "solver/familles/ContraintesOccupation.h"
#include "solver/familles/ContraintesValeur.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>

namespace orv {

namespace {

// Families of the complete configuration that the family library does not offer yet: their
// slots stay empty until then (an empty slot generates no constraint).
constexpr TMetaContrainteClasse FamilleDemiPensionAVenir = nullptr;
constexpr TMetaContrainteClasse FamilleSiteTrajetAVenir = nullptr;
constexpr TMetaContrainteClasse FamilleSiteTrajetLongAVenir = nullptr;
constexpr TMetaContrainteClasse FamilleSitePausesAVenir = nullptr;
constexpr TMetaContrainteClasse FamilleSiteNbChangementsAVenir = nullptr;
constexpr TMetaContrainteClasse FamilleEspacementCoursAVenir = nullptr;

constexpr size_t NombreFamillesUrgencePremieres = 14;

uint32_t PlacesParJourDeLaBase()
{
    const TParametresTemps* temps = BaseOVCourante().ParametresTemps();
    return temps ? temps->PlacesParJour() : 0;
}

uint32_t PlacesParSemaineDeLaBase()
{
    const TParametresTemps* temps = BaseOVCourante().ParametresTemps();
    return temps ? temps->PlacesParSemaine() : 0;
}

std::unique_ptr<TContexteMasterOV> MasterEvaluation(int32_t ANbJours, int32_t ANbHoraires, const TypeDomaine& ADomaine)
{
    return std::make_unique<TContexteMasterOV>(ANbJours, ANbHoraires, ADomaine);
}

} // namespace

const TMetaContrainteClassDynArray& FamillesCompletes()
{
    static const TMetaContrainteClassDynArray familles{
        &TMetaContrainteSuperposition::Classe(),
        &TMetaContraintePicOccupation::Classe(),
        &TMetaContrainteIndispo::Classe(),
        &TMetaContrainteJourFerie::Classe(),
        FamilleDemiPensionAVenir,
        &TMetaContrainteMaxHoraireSemaineMatiere::Classe(),
        &TMetaContrainteMaxHoraireJourMatiere::Classe(),
        &TMetaContrainteIncompatibiliteMatiere::Classe(),
        &TMetaContrainteMaxHoraireSemaineRessource::Classe(),
        &TMetaContrainteMaxHoraireJourRessource::Classe(),
        FamilleSiteTrajetAVenir,
        FamilleSiteTrajetLongAVenir,
        FamilleSitePausesAVenir,
        FamilleSiteNbChangementsAVenir,
        &TMetaContrainteValeurPlace::Classe(),
        &TMetaContrainteSuperposerTD::Classe(),
        &TMetaContrainteMaxPresenceAnnuelle::Classe(),
        &TMetaContrainteDJT::Classe(),
        FamilleEspacementCoursAVenir,
        &TMetaContrainteRecreation::Classe(),
    };
    return familles;
}

TEvaluateurCours::TEvaluateurCours(TMetaContrainteClassDynArray AMetaContraintes)
    : TEvaluateur({}, std::move(AMetaContraintes))
{
}

std::unique_ptr<TEvaluateurCours> TEvaluateurCours::CreateComplet(const TMetaContrainteClassDynArray& ASauf)
{
    TMetaContrainteClassDynArray familles = FamillesCompletes();
    for (TMetaContrainteClasse sauf : ASauf) {
        if (!sauf)
            continue;
        const auto it = std::find(familles.begin(), familles.end(), sauf);
        if (it != familles.end())
            familles.erase(it);
    }
    return std::make_unique<TEvaluateurCours>(std::move(familles));
}

std::unique_ptr<TEvaluateurCours> TEvaluateurCours::CreateSuperposition()
{
    return std::make_unique<TEvaluateurCours>(TMetaContrainteClassDynArray{&TMetaContrainteSuperposition::Classe(),
                                                                           &TMetaContraintePicOccupation::Classe()});
}

std::unique_ptr<TEvaluateurCours> TEvaluateurCours::CreateUrgence()
{
    const TMetaContrainteClassDynArray& completes = FamillesCompletes();
    TMetaContrainteClassDynArray familles(completes.begin(),
                                          completes.begin() + std::ptrdiff_t(NombreFamillesUrgencePremieres));
    familles.push_back(FamilleEspacementCoursAVenir);
    familles.push_back(&TMetaContrainteRecreation::Classe());
    return std::make_unique<TEvaluateurCours>(std::move(familles));
}

std::unique_ptr<TContexteEval> TEvaluateurCours::CreerContexte(uint32_t ACours,
                                                               std::unique_ptr<TContexteMaster> AContexteMaster,
                                                               int32_t ADuree)
{
    if (!dynamic_cast<TContexteMasterOV*>(AContexteMaster.get()))
        throw Exception(QStringLiteral("Le contexte d'une évaluation de cours doit être celui d'une base d'emploi du temps"));
    int32_t duree = ADuree;
    if (duree == 0) {
        TArticle<TypeCours>* article = nullptr;
        if (BaseOVCourante().XiCours()->TryGetArticle(ACours, article) && article)
            duree = int32_t(article->Contenu.Duree);
    }
    std::unique_ptr<TContexteMasterOV> master(static_cast<TContexteMasterOV*>(AContexteMaster.release()));
    return std::make_unique<TContexteEvalCours>(std::move(master), ACours, duree);
}

std::unique_ptr<TEvaluation> TEvaluateurCours::CreerEvaluationContexte(std::unique_ptr<TContexteEval> AContexte)
{
    return std::make_unique<TEvaluationCours>(std::move(AContexte));
}

void TEvaluateurCours::PreparerContexte(TContexteEval& AContexte)
{
    auto& contexte = static_cast<TContexteEvalCours&>(AContexte);
    contexte.CreerCousinages();
    CompteursEvaluation().Cousinages += uint64_t(std::max(contexte.NombreCousinages(), 0));
}

std::unique_ptr<TContexteMasterOV> TEvaluateurCours::MasterDeLaBase(const TypeDomaine& ADomaine)
{
    const uint32_t parJour = PlacesParJourDeLaBase();
    const uint32_t jours = parJour == 0 ? 0 : PlacesParSemaineDeLaBase() / parJour;
    return MasterEvaluation(int32_t(jours), int32_t(parJour), ADomaine);
}

std::unique_ptr<TEvaluation> TEvaluateurCours::CreerEvaluationMaster(
    uint32_t ACours, const TypeDomaine& ADomaine, TypeOptionsContrainteOV AOptions,
    const TypePonderationsCalculateur& APonderationsCalculateur)
{
    std::unique_ptr<TContexteMasterOV> master = MasterDeLaBase(ADomaine);
    if (AOptions.Contient(TypeOptionContrainteOV::oeAvecValeursPlaces))
        master->ActiverValeursPlaces(APonderationsCalculateur);
    return CreateComplet()->CreerEvaluation(ACours, std::move(master), 0);
}

std::unique_ptr<TEvaluation> TEvaluateurCours::CreerEvaluationSimple(uint32_t ACours, const TypeDomaine& ADomaine,
                                                                     const TMetaContrainteClassDynArray& AMetaContraintes,
                                                                     const TypeGrille& AGrille)
{
    std::unique_ptr<TContexteMasterOV> master = MasterDeLaBase(ADomaine);
    master->SetGrilleUser(AGrille);
    std::unique_ptr<TEvaluateurCours> evaluateur =
        AMetaContraintes.empty() ? CreateComplet() : std::make_unique<TEvaluateurCours>(AMetaContraintes);
    return evaluateur->CreerEvaluation(ACours, std::move(master), 0);
}

std::unique_ptr<TEvaluation> TEvaluateurCours::CreerEvaluationPlaceUnique(uint32_t ACours, const TypeDomaine& ADomaine,
                                                                          uint32_t APlace, TypeOptionsContrainteOV)
{
    std::unique_ptr<TContexteMasterOV> master = MasterDeLaBase(ADomaine);
    master->SetGrillePlaceUnique(APlace);
    return CreateComplet()->CreerEvaluation(ACours, std::move(master), 0);
}

TypeNumerosEtDomaines TEvaluateurCours::GetGenantsDirects(uint32_t ACours, const TypeDomaine& ADomaine, uint32_t APlace)
{
    std::unique_ptr<TContexteMasterOV> master = MasterDeLaBase(ADomaine);
    master->SetGrillePlaceUnique(APlace);
    const TypeCoordGrille coord = master->PlaceEnCoord(APlace);
    std::unique_ptr<TEvaluation> e = CreateSuperposition()->CreerEvaluation(ACours, std::move(master), 0);
    return e->GetGenantsDirects(coord, ADomaine);
}

std::unique_ptr<TEvaluation> TEvaluateurCours::CreerEvaluationPourPlacement(
    uint32_t ACours, int32_t ANbJours, int32_t ANbHoraires, const TypeDomaine& ADomaineEvaluation, int32_t ADuree,
    const TMetaContrainteClassDynArray& AExclusions, uint32_t ACoursADeposer,
    const TypePonderationsCalculateur& APonderationsCalculateur)
{
    std::unique_ptr<TContexteMasterOV> master = MasterEvaluation(ANbJours, ANbHoraires, ADomaineEvaluation);
    master->ActiverValeursPlaces(APonderationsCalculateur);
    TArticle<TypeCours>* article = nullptr;
    if (ACoursADeposer != 0 && BaseOVCourante().XiCours()->TryGetArticle(ACoursADeposer, article) && article)
        master->Deposer({ACoursADeposer}, ADomaineEvaluation);
    return CreateComplet(AExclusions)->CreerEvaluation(ACours, std::move(master), ADuree);
}

std::unique_ptr<TEvaluation> TEvaluateurCours::CreerEvaluationSansValeurs(uint32_t ACours, int32_t ANbJours,
                                                                          int32_t ANbHoraires,
                                                                          const TypeDomaine& ADomaineEvaluation,
                                                                          const TMetaContrainteClassDynArray& AExclusions)
{
    return CreateComplet(AExclusions)
        ->CreerEvaluation(ACours, MasterEvaluation(ANbJours, ANbHoraires, ADomaineEvaluation), 0);
}

} // namespace orv
