#include "services/cours/EvaluationPlacement.h"

#include "core/objet/ObjetInterfacable.h"
#include "domain/temps/ParametresTemps.h"
#include "business/parcours/BaseCourante.h"
#include "solver/cours/EvaluerCours.h"
#include "solver/diagnostic/Diagnostics.h"
#include "solver/placement/EnvironnementSolveur.h"
#include "solver/valeurs/ValPlaces.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

class TEvaluationPlacementSolveur : public TObjetInterfacable, public virtual IEvaluationPlacement
{
public:
    ORV_INTERFACES(TObjetInterfacable, IEvaluationPlacement)

    TypeSemainesPlace EvaluerPlace(uint32_t ACours, uint32_t APlace, const TypeDomaine& ASemaines,
                                   TypeEnsembleEtatCours AEtats, bool APlacementSurJourFerie) override
    {
        const uint32_t places = BaseOVCourante().ParametresTemps()->PlacesParSemaine();
        TValPlaces valeurs(places);
        TDiagnostics diagnostics(places);
        TypeEvaluationCours resultat;
        // The lock flags of the states are the evaluation's options, as the placement reads them.
        EvaluerPlacesCours(ACours, ASemaines, &valeurs, &diagnostics, false, false, APlacementSurJourFerie,
                           FlagsEtatsVerrouillage(AEtats), DonnerEnvironnementSolveur().PonderationsCalculateur(),
                           resultat);
        if (APlace >= places)
            return {};
        return {valeurs.DomaineImpossible(APlace),
                diagnostics.DomaineBloquantCours(APlace, TypeGenreDomaine::DDomainePotentiel),
                diagnostics.DomaineFerieCours(APlace, TypeGenreDomaine::DDomainePotentiel)};
    }
};

} // namespace

IPtr<IEvaluationPlacement> DonnerEvaluationPlacementParDefaut()
{
    return CreerPartage<TEvaluationPlacementSolveur>();
}

} // namespace orv
