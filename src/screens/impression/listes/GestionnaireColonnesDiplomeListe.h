#pragma once
// TGestionnaireColonnesDiplomeListe: the column manager of the promotions list print. The name
// stays printed; the head counts offered follow the base's management by students (the entered
// count alone without it, the entered and computed counts and the links with it); the annual
// occupancy is not offered in apprenticeship-centre mode; the full name and the presence marks
// print nothing and are never offered.
//
//   auto g = CreerPartage<TGestionnaireColonnesDiplomeListe>(catalogue, tris, panneau.OzmSelection, colonnes,
//                                                           gestionParEleves, modeCFA);
//
// Threads: the user-interface thread only.

#include "printing/panneauliste/GestionnaireColonnesParRegles.h"

namespace orv {

class TGestionnaireColonnesDiplomeListe : public TGestionnaireColonnesParRegles
{
public:
    TGestionnaireColonnesDiplomeListe(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris, TSXSkinTransfert* AOzmSelection,
                                      TSXSkinListeParametrable* AListe, bool AGestionParEleves, bool AModeCFA);
};

} // namespace orv
