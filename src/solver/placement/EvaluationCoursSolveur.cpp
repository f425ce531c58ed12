#include "solver/placement/EvaluationCoursSolveur.h"

#include "business/parcours/BaseCourante.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Exception.h"
#include "solver/contexte/ContexteMaster.h"
#include "solver/evaluation/Evaluation.h"
#include "solver/placement/Messages.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

IEvaluationCoursSolveur* GEvaluationCoursSolveur = nullptr;

} // namespace

IEvaluationCoursSolveur& DonnerEvaluationCoursSolveur()
{
    if (!GEvaluationCoursSolveur)
        throw EInvalidOperation(placement::MsgAucuneEvaluationCours);
    return *GEvaluationCoursSolveur;
}

bool EvaluationCoursSolveurInstallee()
{
    return GEvaluationCoursSolveur != nullptr;
}

void DefinirEvaluationCoursSolveur(IEvaluationCoursSolveur* AEvaluation)
{
    GEvaluationCoursSolveur = AEvaluation;
}

std::unique_ptr<TContexteMasterOV> CreerMasterSolveur(const TypeDomaine& ADomaine, uint32_t APlaceUnique)
{
    TParametresTemps* temps = BaseOVCourante().ParametresTemps();
    const int32_t ppj = int32_t(temps->PlacesParJour());
    const int32_t jours = ppj == 0 ? 0 : int32_t(temps->PlacesParSemaine()) / ppj;
    auto master = std::make_unique<TContexteMasterOV>(jours, ppj, ADomaine);
    if (APlaceUnique < master->NonPlace())
        master->SetGrillePlaceUnique(APlaceUnique);
    return master;
}

TypeNumerosEtDomaines DonnerGenantsDirects(uint32_t ACours, const TypeDomaine& ADomaine, uint32_t APlace)
{
    std::unique_ptr<TContexteMasterOV> master = CreerMasterSolveur(ADomaine, APlace);
    const TypeCoordGrille coord = master->PlaceEnCoord(APlace);
    std::unique_ptr<TEvaluation> e = DonnerEvaluationCoursSolveur().CreerEvaluation(ACours, std::move(master), true);
    return e->GetGenantsDirects(coord, ADomaine);
}

} // namespace orv
