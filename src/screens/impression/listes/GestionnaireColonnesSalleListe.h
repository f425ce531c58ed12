#pragma once
// TGestionnaireColonnesSalleListe: the column manager of the rooms list print. The name stays
// printed; the site column is offered only while the sites are shown for rooms.
//
//   auto g = CreerPartage<TGestionnaireColonnesSalleListe>(catalogue, tris, panneau.OzmSelection, colonnes, sites);
//
// Threads: the user-interface thread only.

#include "printing/panneauliste/GestionnaireColonnesParRegles.h"

namespace orv {

class TGestionnaireColonnesSalleListe : public TGestionnaireColonnesParRegles
{
public:
    TGestionnaireColonnesSalleListe(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris, TSXSkinTransfert* AOzmSelection,
                                    TSXSkinListeParametrable* AListe, bool ASitesAffiches);
};

} // namespace orv
