#include "services/cours/EvaluationPlacement.h"

#include "core/objet/ObjetInterfacable.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "solver/cours/EvaluerCours.h"
#include "solver/diagnostic/Diagnostics.h"
#include "solver/placement/EnvironnementSolveur.h"
#include "solver/valeurs/ValPlaces.h"
#include "timetable/base/BaseXiOV.h"

#include <memory>

namespace orv {

namespace {

class TEvaluationPlacementSolveur : public TObjetInterfacable, public virtual IEvaluationPlacement
{
public:
    ORV_INTERFACES(TObjetInterfacable, IEvaluationPlacement)

    explicit TEvaluationPlacementSolveur(TBaseXiOV& ABase) : FBase(ABase) {}

    TypeSemainesPlace EvaluerPlace(uint32_t ACours, uint32_t APlace, const TypeDomaine& ASemaines,
                                   TypeEnsembleEtatCours AEtats, bool APlacementSurJourFerie) override
    {
        const uint32_t places = FBase.ParametresTemps()->PlacesParSemaine();
        // The place values and the diagnosis of the whole week are large: made once for the
        // week's size and cleared for each evaluation, rather than allocated for each drop.
        if (!FDiagnostics || FDiagnostics->NombrePlaces() != places) {
            FValeurs = FairePossede<TValPlaces>(places);
            FDiagnostics = FairePossede<TDiagnostics>(FBase, places);
        } else {
            FValeurs->Init();
            FDiagnostics->Initialiser(false);
            FDiagnostics->FDomaineCours = TypeDomaine();
            FDiagnostics->FDomainePotentiel = TypeDomaine();
        }
        TypeEvaluationCours resultat;
        // The lock flags of the states are the evaluation's options, as the placement reads them.
        EvaluerPlacesCours(FBase, ACours, ASemaines, FValeurs.get(), FDiagnostics.get(), false, false,
                           APlacementSurJourFerie, FlagsEtatsVerrouillage(AEtats),
                           DonnerEnvironnementSolveur().PonderationsCalculateur(), resultat);
        if (APlace >= places)
            return {};
        return {FValeurs->DomaineImpossible(APlace),
                FDiagnostics->DomaineBloquantCours(APlace, TypeGenreDomaine::DDomainePotentiel),
                FDiagnostics->DomaineFerieCours(APlace, TypeGenreDomaine::DDomainePotentiel)};
    }

private:
    TBaseXiOV& FBase;
    Possede<TValPlaces> FValeurs;
    Possede<TDiagnostics> FDiagnostics;
};

} // namespace

IPtr<IEvaluationPlacement> DonnerEvaluationPlacementParDefaut(TBaseXiOV& ABase)
{
    return CreerPartage<TEvaluationPlacementSolveur>(ABase);
}

} // namespace orv
