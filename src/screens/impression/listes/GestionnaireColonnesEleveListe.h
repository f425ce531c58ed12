#pragma once
// TGestionnaireColonnesEleveListe: the column manager of the students list print. Every column
// of the students list may be printed but the dummy one, the presence marks and the entry and
// leaving dates; the name, first name, birth date and sex stay printed.
//
//   auto g = CreerPartage<TGestionnaireColonnesEleveListe>(catalogue, tris, panneau.OzmSelection, colonnes);
//   g->Initialiser();
//
// Threads: the user-interface thread only.

#include "printing/panneauliste/GestionnaireColonnesParRegles.h"

namespace orv {

class TGestionnaireColonnesEleveListe : public TGestionnaireColonnesParRegles
{
public:
    TGestionnaireColonnesEleveListe(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris, TSXSkinTransfert* AOzmSelection,
                                    TSXSkinListeParametrable* AListe);
};

} // namespace orv
