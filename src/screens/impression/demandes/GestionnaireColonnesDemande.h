#pragma once
// The column managers of the booking-request prints. The request list's
// (TGestionnaireColonnesDemande): every request column may be printed but the dummy one; the
// requester, the recipients and the state stay printed. The follow-up's
// (TGestionnaireColonnesSuiviDemande): every follow-up column but the dummy one; the date and
// the rooms stay printed.
//
//   auto g = CreerPartage<TGestionnaireColonnesDemande>(catalogue, tris, panneau.OzmSelection, colonnes);
//
// Threads: the user-interface thread only.

#include "printing/panneauliste/GestionnaireColonnesParRegles.h"

namespace orv {

class TGestionnaireColonnesDemande : public TGestionnaireColonnesParRegles
{
public:
    TGestionnaireColonnesDemande(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris, TSXSkinTransfert* AOzmSelection,
                                 TSXSkinListeParametrable* AListe);
};

class TGestionnaireColonnesSuiviDemande : public TGestionnaireColonnesParRegles
{
public:
    TGestionnaireColonnesSuiviDemande(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris,
                                      TSXSkinTransfert* AOzmSelection, TSXSkinListeParametrable* AListe);
};

} // namespace orv
