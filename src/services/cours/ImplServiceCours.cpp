/*
 * Constructs the course service over its data-service base, keeps the course-editing collaborator
 * or builds the default on demand, and registers the service unless the proxy list already holds
 * it.
 */
#include "services/cours/ImplServiceCours.h"

#include "services/cours/EditionCours.h"
#include "services/cours/EditionCoursParDefaut.h"
#include "services/cours/EvaluationPlacement.h"
#include "services/cours/ReglesProprietesPlacement.h"
#include "services/cours/SuiviOperationsCours.h"

#include "data/reseau/ListeProxiesServicesInvocables.h"

namespace orv {

TServiceCours::TServiceCours(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXi* ABaseXi,
                             IPtr<ISourceDroitsUtilisateur> ADroits, IPtr<ISuiviOperationsCours> ASuivi)
    : TServiceDonnee(AListeProxies, ANetBase, ABaseXi, std::move(ADroits)), FSuivi(std::move(ASuivi))
{
}

// Defined here, where the collaborator interfaces the header only forward-declares are complete
// types for releasing the members.
TServiceCours::~TServiceCours() = default;

void TServiceCours::DefinirEditionCours(IPtr<IEditionCours> AEdition)
{
    // Passing null empties the field, so the next EditionCours call builds the default again.
    FEdition = std::move(AEdition);
}

IEditionCours& TServiceCours::EditionCours()
{
    // The default is kept in FEdition, so later calls return the same object.
    if (!FEdition)
        FEdition = DonnerEditionCoursParDefaut(*this);
    return *FEdition;
}

void TServiceCours::DefinirProxies()
{
    // The course service is registered once per base: the first one keeps serving.
    if (FListeProxies->ProxyRecense(IServiceCours::IID))
        return;
    EnregistrerServiceLocal(IServiceCours::IID);
}

} // namespace orv
