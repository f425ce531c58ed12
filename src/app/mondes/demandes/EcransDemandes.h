#pragma once
// The booking requests in the program: the family of the request list
// ("TFicheListeDemandeReservation", the primary list of the "DEMANDE" tab's displays) over the
// world of the open base (TMondeListeDemandesProgramme), and the family of the follow-up
// ("TFicheListeSuiviDeDemandes", of "HISTORIQUE") over a world that reads the list's
// (TMondeSuiviDemandesProgramme): added after it, it closes before it. Each world is made when the
// base has opened (or at the first request, once the user's settings are read) and freed before
// it closes. The menus' request commands (validate, refuse, transfer the selected requests) and
// the course sheet's criteria of a request go through the list's family.
//
//   auto& demandes = familles.Ajouter(CreerEcransDemandes(registre, operations));
//   (void)familles.Ajouter(CreerEcransSuiviDemandes(registre, demandes));
//   ValiderDemandesProgramme(demandes, numeros);
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <vector>

class QWidget;

namespace orv {

class TContexteOperationsCoursProgramme;
class TMondeListeDemandesProgramme;
class TMondeSuiviDemandesProgramme;
class TRegistreClassesCadres;

// ARegistre and AOperations outlive the families; ADemandes outlives the follow-up's family.
Possede<TMondeDeBase<TMondeListeDemandesProgramme>> CreerEcransDemandes(TRegistreClassesCadres& ARegistre,
                                                                         TContexteOperationsCoursProgramme& AOperations);
Possede<TMondeDeBase<TMondeSuiviDemandesProgramme>>
CreerEcransSuiviDemandes(TRegistreClassesCadres& ARegistre, TMondeDeBase<TMondeListeDemandesProgramme>& ADemandes);

// The menus' commands over these requests (nothing without an open base). Each asks its
// question when the user's settings say so.
void ValiderDemandesProgramme(TMondeDeBase<TMondeListeDemandesProgramme>& ADemandes, const std::vector<uint32_t>& ANumeros);
void RefuserDemandesProgramme(TMondeDeBase<TMondeListeDemandesProgramme>& ADemandes, const std::vector<uint32_t>& ANumeros);
void AnnulerDemandesProgramme(TMondeDeBase<TMondeListeDemandesProgramme>& ADemandes, const std::vector<uint32_t>& ANumeros);
void TransfererDemandesProgramme(TMondeDeBase<TMondeListeDemandesProgramme>& ADemandes, const std::vector<uint32_t>& ANumeros);
// The dialog "Critères de la demande" of that request, shown modally over AParent (nothing
// without an open base or for a request that no longer exists).
void VoirCriteresDemande(TMondeDeBase<TMondeListeDemandesProgramme>& ADemandes, uint32_t ADemande, QWidget* AParent);
// "Définir l'extraction" of the request list: the extraction dialog, then the extraction by date
// (nothing without an open base).
void ExtraireDemandesProgramme(TMondeDeBase<TMondeListeDemandesProgramme>& ADemandes);
// The Extract items over the booking-request list (the extraction marks of the requests) and
// over the follow-up of one's own requests (the user's own extraction), with the item's tag:
// 0 every request, 1 the selection only, 2 the selection taken out, 3 the selection added; the
// current display is refreshed. Nothing without an open base or for another tag.
void ExtraireListeDemandesProgramme(TMondeDeBase<TMondeListeDemandesProgramme>& ADemandes, int32_t AMode);
void ExtraireSuiviDemandesProgramme(TMondeDeBase<TMondeListeDemandesProgramme>& ADemandes, int32_t AMode);

} // namespace orv
