/*
 * Answers course-evaluation requests through whichever evaluation is installed, falling back to a
 * built-in one that forwards to the driver. DonnerGenantsDirects joins the pieces: it builds a
 * master context for the requested place, gives it to the current evaluation in superposition mode
 * and reads the blockers from the result. The installed pointer is shared by the whole process and
 * not owned, so the object must outlive its installation.
 */
#include "solver/placement/EvaluationCoursSolveur.h"

#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "solver/contexte/ContexteMaster.h"
#include "solver/cours/EvaluateurCours.h"
#include "solver/cours/EvaluerCours.h"
#include "solver/evaluation/Evaluation.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

IEvaluationCoursSolveur* GEvaluationCoursSolveur = nullptr;

TEvaluationCoursPilote& EvaluationCoursPiloteSolveur()
{
    static TEvaluationCoursPilote e;
    return e;
}

} // namespace

Possede<TEvaluation> TEvaluationCoursPilote::CreerEvaluation(uint32_t ACours,
                                                                      Possede<TContexteMaster> AMaster,
                                                                      bool ASuperposition)
{
    Possede<TEvaluateurCours> ev =
        ASuperposition ? TEvaluateurCours::CreateSuperposition() : TEvaluateurCours::CreateComplet();
    return ev->CreerEvaluation(ACours, std::move(AMaster), 0);
}

TypeMeilleurePlace TEvaluationCoursPilote::EvaluerMeilleurePlace(TBaseXiOV& ABase, uint32_t ACours,
                                                                 const TypeDomaine& ADomaine, bool AIgnorerJoursFeries,
                                                                 uint8_t AOptions,
                                                                 const TypePonderationsCalculateur& APonderations)
{
    TypeEvaluationCours r;
    // The orv:: prefix is required: inside this member the bare name would find the method itself,
    // not the driver function.
    orv::EvaluerMeilleurePlace(ABase, ACours, ADomaine, nullptr, AIgnorerJoursFeries, AOptions, APonderations, r);
    TypeMeilleurePlace m;
    // Place and Domaine are copied even when this is false, so callers must test Trouvee first.
    m.Trouvee = r.NumeroCours != 0 && r.MeilleurePlacePossible && !r.MeilleurDomaine.EstVide();
    m.Place = r.MeilleurePlace;
    m.Domaine = r.MeilleurDomaine;
    return m;
}

std::vector<uint32_t> TEvaluationCoursPilote::CoursPartageantRessources(TBaseXiOV& ABase, uint32_t ACours,
                                                                        const TypeDomaine& ADomaine)
{
    return orv::CoursPartageantRessources(ABase, ACours, ADomaine).CopierVersTableau();
}

IEvaluationCoursSolveur& DonnerEvaluationCoursSolveur()
{
    return GEvaluationCoursSolveur ? *GEvaluationCoursSolveur : EvaluationCoursPiloteSolveur();
}

void DefinirEvaluationCoursSolveur(IEvaluationCoursSolveur* AEvaluation)
{
    GEvaluationCoursSolveur = AEvaluation;
}

Possede<TContexteMasterOV> CreerMasterSolveur(TBaseXiOV& ABase, const TypeDomaine& ADomaine, uint32_t APlaceUnique)
{
    TParametresTemps* temps = ABase.ParametresTemps();
    const int32_t ppj = int32_t(temps->PlacesParJour());
    // With 50 places a week and 10 a day this gives 5 days; zero places a day gives zero days
    // instead of a division by zero.
    const int32_t jours = ppj == 0 ? 0 : int32_t(temps->PlacesParSemaine()) / ppj;
    auto master = FairePossede<TContexteMasterOV>(ABase, jours, ppj, ADomaine);
    // The not-placed marker fails this test, which leaves the grid unrestricted.
    if (APlaceUnique < master->NonPlace())
        master->SetGrillePlaceUnique(APlaceUnique);
    return master;
}

TypeNumerosEtDomaines DonnerGenantsDirects(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                           uint32_t APlace)
{
    Possede<TContexteMasterOV> master = CreerMasterSolveur(ABase, ADomaine, APlace);
    // Read before the master is moved into the evaluation, because the local pointer must not be
    // used afterwards.
    const TypeCoordGrille coord = master->PlaceEnCoord(APlace);
    Possede<TEvaluation> e = DonnerEvaluationCoursSolveur().CreerEvaluation(ACours, std::move(master), true);
    return e->GetGenantsDirects(coord, ADomaine);
}

} // namespace orv
