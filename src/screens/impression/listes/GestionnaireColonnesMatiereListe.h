#pragma once
// TGestionnaireColonnesMatiereListe: the column manager of the subject list print. The label
// stays printed; the coefficient column is offered only in apprenticeship-centre mode.
//
//   auto g = CreerPartage<TGestionnaireColonnesMatiereListe>(catalogue, tris, panneau.OzmSelection, colonnes, cfa);
//
// Threads: the user-interface thread only.

#include "printing/panneauliste/GestionnaireColonnesParRegles.h"

namespace orv {

class TGestionnaireColonnesMatiereListe : public TGestionnaireColonnesParRegles
{
public:
    TGestionnaireColonnesMatiereListe(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris,
                                      TSXSkinTransfert* AOzmSelection, TSXSkinListeParametrable* AListe, bool AModeCFA);
};

} // namespace orv
