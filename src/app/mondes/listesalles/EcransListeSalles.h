#pragma once
// TEcransListeSalles: the room list in the program. Made once by start-up, it registers the
// room list's frame class ("TFicheListeSalle") with a factory that hands the screen the world
// of the open base (TMondeListeSalleProgramme), makes that world when a base has opened and
// frees it before the base closes, after the displays made over it; between bases the rooms
// tab shows the registry's labelled placeholder. The class is withdrawn when this object goes.
//
//   FEcransListeSalles = FairePossede<TEcransListeSalles>(registre);
//   FEcransListeSalles->Ouvrir();    // a base has opened
//   FEcransListeSalles->Fermer();    // before it closes, once its displays are freed
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class TMondeListeSalleProgramme;
class TRegistreClassesCadres;

class TEcransListeSalles
{
public:
    // ARegistre outlives this object.
    explicit TEcransListeSalles(TRegistreClassesCadres& ARegistre);
    ~TEcransListeSalles();
    TEcransListeSalles(const TEcransListeSalles&) = delete;
    TEcransListeSalles& operator=(const TEcransListeSalles&) = delete;

    // The world of the open base (made at the first request when the user's settings were not
    // loaded yet at the opening); null while no base is open.
    TMondeListeSalleProgramme* Monde();

    void Ouvrir();
    void Fermer();

private:
    TRegistreClassesCadres& FRegistre;
    Possede<TMondeListeSalleProgramme> FMonde;
    bool FBaseOuverte = false;
};

} // namespace orv
