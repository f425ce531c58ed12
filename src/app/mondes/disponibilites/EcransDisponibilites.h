#pragma once
// TEcransDisponibilites: the availability grid screens in the program. Made once by start-up, it
// registers the grid's frame class with a factory that hands each frame the world of the open
// base (TMondeGrilleDisponibilitesProgramme, shared with the frames made over it), makes that
// world once a base is loaded and lets it go when the base has closed; between bases the frames
// show their empty message. The class is withdrawn when this object goes.
//
//   FEcransDisponibilites = FairePossede<TEcransDisponibilites>(registre, std::move(contexte));
//   FEcransDisponibilites->Ouvrir();     // a base is loaded
//   FEcransDisponibilites->Fermer();     // it has closed
//
// Threads: the user-interface thread only.

#include "app/mondes/disponibilites/MondeGrilleDisponibilitesProgramme.h"

#include <memory>

namespace orv {

class TRegistreClassesCadres;
struct IMondeGrilleDisponibilites;

class TEcransDisponibilites
{
public:
    // ARegistre outlives this object; AContexte is what each base's world reads of start-up.
    TEcransDisponibilites(TRegistreClassesCadres& ARegistre, TContexteMondeDisponibilites AContexte);
    ~TEcransDisponibilites();
    TEcransDisponibilites(const TEcransDisponibilites&) = delete;
    TEcransDisponibilites& operator=(const TEcransDisponibilites&) = delete;

    void Ouvrir();
    void Fermer();

private:
    TRegistreClassesCadres& FRegistre;
    TContexteMondeDisponibilites FContexte;
    std::shared_ptr<IMondeGrilleDisponibilites> FMonde;
};

} // namespace orv
