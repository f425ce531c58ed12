#pragma once
// TEcransListeParents: the parents list in the program. Made once by start-up, it registers the
// parents list's frame class ("TFicheListeParents") with a factory that hands the screen the world
// of the open base (TMondeListeParentsProgramme), makes that world when a base has opened and
// frees it before the base closes, after the displays made over it; between bases the groups
// tab shows the registry's labelled placeholder. The class is withdrawn when this object goes.
//
//   FEcransListeParents = FairePossede<TEcransListeParents>(registre);
//   FEcransListeParents->Ouvrir();    // a base has opened
//   FEcransListeParents->Fermer();    // before it closes, once its displays are freed
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class TMondeListeParentsProgramme;
class TRegistreClassesCadres;

class TEcransListeParents
{
public:
    // ARegistre outlives this object.
    explicit TEcransListeParents(TRegistreClassesCadres& ARegistre);
    ~TEcransListeParents();
    TEcransListeParents(const TEcransListeParents&) = delete;
    TEcransListeParents& operator=(const TEcransListeParents&) = delete;

    // The world of the open base; null while no base is open.
    TMondeListeParentsProgramme* Monde();

    void Ouvrir();
    void Fermer();

private:
    TRegistreClassesCadres& FRegistre;
    Possede<TMondeListeParentsProgramme> FMonde;
    bool FBaseOuverte = false;
};

} // namespace orv
