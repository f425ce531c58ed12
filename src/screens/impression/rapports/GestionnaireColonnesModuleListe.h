#pragma once
// TGestionnaireColonnesModuleListe: the column manager of the printed list of the modules (list
// kind "ListeImpressionModule"), on the family-headed lists' one: every module column may be
// printed; the placeholder column only when the base runs the apprenticeship centre. The label
// stays printed.
//
//   auto g = CreerPartage<TGestionnaireColonnesModuleListe>(catalogue, tris, panneau.OzmSelection, colonnes, activationCFA);
//   g->Initialiser();
//
// Threads: the user-interface thread only.

#include "screens/impression/rapports/GestionnaireColonnesListeFamilles.h"

namespace orv {

class TGestionnaireColonnesModuleListe : public TGestionnaireColonnesListeFamilles
{
public:
    // AActivationCFA: the base's configuration runs the apprenticeship centre.
    TGestionnaireColonnesModuleListe(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris, TSXSkinTransfert* AOzmSelection,
                                     TSXSkinListeParametrable* AListe, bool AActivationCFA);
};

} // namespace orv
