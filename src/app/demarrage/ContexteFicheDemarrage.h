#pragma once
// What start-up makes for the course sheet's edit commands, the course creation form and the
// access-rights dialog: the program's collaborators of them (TContexteFicheProgramme) over the
// course operations' context and the loaded base's sheets, made when a base has opened and freed
// before it closes (the application object calls both, after and before the displays that may
// use it); the creation form's remembered site lives in that context, so it goes with the base.
//
//   FContexteFiche = FairePossede<TContexteFicheDemarrage>(FOperationsCours->Contexte(), [this] { ... });
//   FContexteFiche->Ouvrir();     // a base has opened
//   FContexteFiche->Fermer();     // before it closes
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <functional>
#include <memory>

namespace orv {

struct IInterface;
class TContexteFicheProgramme;
class TContexteOperationsCoursProgramme;

class TContexteFicheDemarrage
{
public:
    // The manager of the loaded base's graphical objects (null before it is made and after).
    using TFonctionGestionBaseChargee = std::function<IInterface*()>;

    // AOperations outlives this object.
    TContexteFicheDemarrage(TContexteOperationsCoursProgramme& AOperations, TFonctionGestionBaseChargee AGestion);
    ~TContexteFicheDemarrage();
    TContexteFicheDemarrage(const TContexteFicheDemarrage&) = delete;
    TContexteFicheDemarrage& operator=(const TContexteFicheDemarrage&) = delete;

    // The context of the open base; null while no base is open.
    TContexteFicheProgramme* Contexte() const { return FContexte.get(); }

    // Makes the context of the base just opened (nothing when one is there already).
    void Ouvrir();
    // Frees the context of the base about to close.
    void Fermer();

private:
    TContexteOperationsCoursProgramme& FOperations;
    TFonctionGestionBaseChargee FGestion;
    Possede<TContexteFicheProgramme> FContexte;
};

} // namespace orv
