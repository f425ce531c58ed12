#pragma once
// TGestionnaireColonnesAbsence: the column manager of the absence list print. Every column of
// the absence list may be printed but the dummy one; the student and the date and time stay
// printed.
//
//   auto g = CreerPartage<TGestionnaireColonnesAbsence>(catalogue, tris, panneau.OzmSelection, colonnes);
//   g->Initialiser();
//
// Threads: the user-interface thread only.

#include "printing/panneauliste/GestionnaireColonnesParRegles.h"

namespace orv {

class TGestionnaireColonnesAbsence : public TGestionnaireColonnesParRegles
{
public:
    // Over the print kind of the absence list.
    TGestionnaireColonnesAbsence(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris, TSXSkinTransfert* AOzmSelection,
                                 TSXSkinListeParametrable* AListe);
};

} // namespace orv
