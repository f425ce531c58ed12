#pragma once
// The sheet's commands around room requests: choosing resources for a command of the sheet (a
// rubric, a request to answer), answering a request with the room chosen, and adding rooms while
// asking for those the user may not book directly (one request per course and room).
//
//   ChoisirRessourcePourCommande(ctx, 3, demande, 7, 4);   // answer a request
//
// Threads: the user-interface thread only.

#include "editing/commandes/ContexteCommandesFiche.h"

#include <cstdint>

namespace orv {

// AMode: 0 and 2 add rooms and create requests, 1 applies the choice to the sheet's courses in
// place of the replaced resource, 3 answers ADemande. AAffichable and ASelectionnable are the
// protection cases the dialog shows and lets pick.
void ChoisirRessourcePourCommande(TContexteCommandesFiche& AContexte, int32_t AMode, uint32_t ADemande,
                                  TypeParamProtections AAffichable, TypeParamProtections ASelectionnable);
// Adds the room chosen to the request's course; 0 when nothing was done, else the result code
// (1 refused or failed, 2 added).
uint8_t RepondreDemandeAvecSalleChoisie(TContexteCommandesFiche& AContexte, uint32_t ADemande);
// The rooms chosen: those the user may book go to the sheet's courses, the protected ones become
// requests (one per course of the sheet and room).
void AjouterSallesEtCreerDemandes(TContexteCommandesFiche& AContexte);

// The question of AjouterSallesEtCreerDemandes for those counts of rooms added and asked.
QString TexteAjoutSallesEtDemandes(int32_t ANbAjouts, int32_t ANbDemandes);

} // namespace orv
