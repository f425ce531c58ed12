#pragma once
// TEcransServices: the services display in the program. Made once by start-up, it registers the
// frame class "TFicheAffichageServices" with a factory that hands the screen the world of the
// open base (the base, the user's settings, the base's services model and the key-column
// order, the course sheet of the course operations), makes that world when a base has opened and
// frees it, with the base's services model and its recorded actions, before the base closes.
//
//   FEcransServices = FairePossede<TEcransServices>(registre, operations);
//   FEcransServices->Ouvrir();    // a base has opened
//   FEcransServices->Fermer();    // before it closes, once its displays are freed
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class TBaseXiOV;
class TContexteOperationsCoursProgramme;
class TOrdreColonnesServices;
class TRegistreClassesCadres;
struct TMondeServices;

class TEcransServices
{
public:
    // ARegistre and AOperations outlive this object.
    TEcransServices(TRegistreClassesCadres& ARegistre, TContexteOperationsCoursProgramme& AOperations);
    ~TEcransServices();
    TEcransServices(const TEcransServices&) = delete;
    TEcransServices& operator=(const TEcransServices&) = delete;

    // The world of the open base; null while no base is open.
    TMondeServices* Monde();

    void Ouvrir();
    void Fermer();

private:
    void Creer();

    TRegistreClassesCadres& FRegistre;
    TContexteOperationsCoursProgramme& FOperations;
    Possede<TOrdreColonnesServices> FOrdre;
    Possede<TMondeServices> FMonde;
    const TBaseXiOV* FBase = nullptr;
    bool FBaseOuverte = false;
};

} // namespace orv
