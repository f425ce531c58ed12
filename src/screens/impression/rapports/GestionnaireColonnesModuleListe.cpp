/*
 * Describes the module list to the family-headed manager, which then makes the column decisions
 * from that description.
 */
#include "screens/impression/rapports/GestionnaireColonnesModuleListe.h"

#include "screens/impression/rapports/ColonnesModuleImp.h"

namespace orv {

namespace {

using ColM = TypeColonneModuleImp;

// Every name reads as a module column, an unknown one as the placeholder.
std::optional<int32_t> ColonneModuleDeNom(const QString& ANom)
{
    // The optional returned here is never empty, so the base class refuses no name as foreign: an
    // unknown one is accepted or refused on AActivationCFA alone.
    return int32_t(ColonneModuleImpDeNom(ANom));
}

} // namespace

// The braces follow the member order of TColonnesListeFamilles. Its last two members share one
// type, so swapping them would still compile.
TGestionnaireColonnesModuleListe::TGestionnaireColonnesModuleListe(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris,
                                                                   TSXSkinTransfert* AOzmSelection,
                                                                   TSXSkinListeParametrable* AListe, bool AActivationCFA)
    : TGestionnaireColonnesListeFamilles(ACatalogue, ATris, AOzmSelection, AListe,
                                         {TypeEnumereListe::ListeImpressionModule, ColonneModuleDeNom,
                                          int32_t(ColM::ColModuleBidon), int32_t(ColM::ColModuleLibelle)},
                                         AActivationCFA)
{
}

} // namespace orv
