#pragma once
// TEcransDemandes: the booking-request list in the program. Made once by start-up, it registers
// the frame classes "TFicheListeDemandeReservation" (the primary list of the "DEMANDE" tab's
// displays) and "TFicheListeSuiviDeDemandes" (the follow-up of "HISTORIQUE") with factories
// that hand the screens the worlds of the open base, makes those worlds when a base has opened
// and frees them before the base closes. The menus' request commands
// (validate, refuse, transfer the selected requests) and the course sheet's criteria of a
// request go through it.
//
//   FEcransDemandes = FairePossede<TEcransDemandes>(registre, operations);
//   FEcransDemandes->Ouvrir();    // a base has opened
//   FEcransDemandes->Fermer();    // before it closes, once its displays are freed
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <cstdint>
#include <memory>
#include <vector>

class QWidget;

namespace orv {

class TContexteOperationsCoursProgramme;
class TMondeListeDemandesProgramme;
class TMondeSuiviDemandesProgramme;
class TRegistreClassesCadres;

class TEcransDemandes
{
public:
    // ARegistre and AOperations outlive this object.
    TEcransDemandes(TRegistreClassesCadres& ARegistre, TContexteOperationsCoursProgramme& AOperations);
    ~TEcransDemandes();
    TEcransDemandes(const TEcransDemandes&) = delete;
    TEcransDemandes& operator=(const TEcransDemandes&) = delete;

    // The world of the open base; null while no base is open.
    TMondeListeDemandesProgramme* Monde();

    void Ouvrir();
    void Fermer();

    // The menus' commands over these requests (nothing without an open base). Each asks its
    // question when the user's settings say so.
    void ValiderDemandes(const std::vector<uint32_t>& ADemandes);
    void RefuserDemandes(const std::vector<uint32_t>& ADemandes);
    void AnnulerDemandes(const std::vector<uint32_t>& ADemandes);
    void TransfererDemandes(const std::vector<uint32_t>& ADemandes);
    // The dialog "Critères de la demande" of that request, shown modally over AParent (nothing
    // without an open base or for a request that no longer exists).
    void VoirCriteres(uint32_t ADemande, QWidget* AParent);
    // "Définir l'extraction" of the request list: the extraction dialog, then the extraction
    // by date (nothing without an open base).
    void ExtraireDemandes();
    // The Extract items over the booking-request list (the extraction marks of the requests) and
    // over the follow-up of one's own requests (the user's own extraction), with the item's tag:
    // 0 every request, 1 the selection only, 2 the selection taken out, 3 the selection added;
    // the current display is refreshed. Nothing without an open base or for another tag.
    void ExtraireListeDemandes(int32_t AMode);
    void ExtraireSuiviDemandes(int32_t AMode);

private:
    void Creer();

    TRegistreClassesCadres& FRegistre;
    TContexteOperationsCoursProgramme& FOperations;
    Possede<TMondeListeDemandesProgramme> FMonde;
    Possede<TMondeSuiviDemandesProgramme> FMondeSuivi;
    bool FBaseOuverte = false;
};

} // namespace orv
