#pragma once
// TGestionnaireColonnesEnseignantListe: the column manager of the teachers list print. The name
// stays printed; the hours, contribution, occupation and gap columns are offered only with the
// right to consult the teachers' occupation, the four period columns moreover in
// apprenticeship-centre mode; the columns without a printed cell are never offered.
//
//   auto g = CreerPartage<TGestionnaireColonnesEnseignantListe>(catalogue, tris, panneau.OzmSelection, colonnes,
//                                                              droitOccupation, modeCFA);
//
// Threads: the user-interface thread only.

#include "printing/panneauliste/GestionnaireColonnesParRegles.h"

namespace orv {

class TGestionnaireColonnesEnseignantListe : public TGestionnaireColonnesParRegles
{
public:
    TGestionnaireColonnesEnseignantListe(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris, TSXSkinTransfert* AOzmSelection,
                                         TSXSkinListeParametrable* AListe, bool ADroitOccupation, bool AModeCFA);
};

} // namespace orv
