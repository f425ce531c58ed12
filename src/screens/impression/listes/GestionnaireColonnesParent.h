#pragma once
// TGestionnaireColonnesParent: the column manager of the parents list print. Every parents
// column may be printed but the dummy one; the name and the first names stay printed.
//
//   auto g = CreerPartage<TGestionnaireColonnesParent>(catalogue, tris, panneau.OzmSelection, colonnes);
//   g->Initialiser();
//
// Threads: the user-interface thread only.

#include "printing/panneauliste/GestionnaireColonnesParRegles.h"

namespace orv {

class TGestionnaireColonnesParent : public TGestionnaireColonnesParRegles
{
public:
    TGestionnaireColonnesParent(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris, TSXSkinTransfert* AOzmSelection,
                                TSXSkinListeParametrable* AListe);
};

} // namespace orv
