#pragma once
// TEcransDemandes: the booking-request list in the program. Made once by start-up, it registers
// the frame class "TFicheListeDemandeReservation" (the primary list of the "DEMANDE" tab's
// displays) with a factory that hands the screen the world of the open base, makes that world
// when a base has opened and frees it before the base closes. The menus' request commands
// (validate, refuse, transfer the selected requests) go through it.
//
//   FEcransDemandes = std::make_unique<TEcransDemandes>(registre, operations);
//   FEcransDemandes->Ouvrir();    // a base has opened
//   FEcransDemandes->Fermer();    // before it closes, once its displays are freed
//
// Threads: the user-interface thread only.

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

class TContexteOperationsCoursProgramme;
class TMondeListeDemandesProgramme;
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

private:
    void Creer();

    TRegistreClassesCadres& FRegistre;
    TContexteOperationsCoursProgramme& FOperations;
    std::unique_ptr<TMondeListeDemandesProgramme> FMonde;
    bool FBaseOuverte = false;
};

} // namespace orv
