/*
 * Installs or clears, in one call, the two rule objects that a base's local course service works
 * with.
 */
#include "app/demarrage/EditionCoursDemarrage.h"

#include "business/services/ServiceCours.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "editing/editioncours/EditionCoursProgramme.h"
#include "services/cours/EditionCours.h"
#include "services/cours/ImplServiceCours.h"
#include "services/cours/ReglesProprietesPlacement.h"

namespace orv {

void DefinirEditionCoursServicesLocaux(TListeProxiesServicesInvocables* AListe, bool AProgramme)
{
    if (!AListe || !AListe->ProxyRecense(IServiceCours::IID))
        return;
    const IPtr<IServiceCours> service = DonnerServiceCours(AListe);
    // The setters are called on the concrete class, so any other implementation of the interface
    // is left untouched.
    auto* cours = dynamic_cast<TServiceCours*>(service.get());
    if (!cours)
        return;
    // With AProgramme false, both setters receive an empty pointer, replacing whatever an earlier
    // call installed.
    cours->DefinirEditionCours(AProgramme ? CreerEditionCoursProgramme(*cours) : IPtr<IEditionCours>());
    cours->DefinirReglesProprietesPlacement(AProgramme ? DonnerReglesProprietesPlacementCours(*cours)
                                                       : IPtr<IReglesProprietesPlacement>());
}

} // namespace orv
