#pragma once
// TEcransModelesCours: the course templates page and the default availability page of the
// settings window in the program. Made once by start-up, it registers both pages' frame classes
// ("TFicheParametresModeleCours", "TFicheStandard") with factories that hand each page the world
// of the open base, makes those worlds when a base has opened and frees them before it closes.
// Both classes are withdrawn when this object goes.
//
//   FEcransModelesCours = FairePossede<TEcransModelesCours>(registre);
//   FEcransModelesCours->Ouvrir();    // a base has opened
//   FEcransModelesCours->Fermer();    // before it closes, once its displays are freed
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class TMondeDisponibiliteStandardProgramme;
class TMondeModelesCoursProgramme;
class TRegistreClassesCadres;

class TEcransModelesCours
{
public:
    // ARegistre outlives this object.
    explicit TEcransModelesCours(TRegistreClassesCadres& ARegistre);
    ~TEcransModelesCours();
    TEcransModelesCours(const TEcransModelesCours&) = delete;
    TEcransModelesCours& operator=(const TEcransModelesCours&) = delete;

    // The worlds of the open base (made at the first request when the user's settings were not
    // loaded yet at the opening); null while no base is open.
    TMondeModelesCoursProgramme* MondeModeles();
    TMondeDisponibiliteStandardProgramme* MondeDisponibilite();

    void Ouvrir();
    void Fermer();

private:
    void Creer();

    TRegistreClassesCadres& FRegistre;
    Possede<TMondeModelesCoursProgramme> FMondeModeles;
    Possede<TMondeDisponibiliteStandardProgramme> FMondeDisponibilite;
    bool FBaseOuverte = false;
};

} // namespace orv
