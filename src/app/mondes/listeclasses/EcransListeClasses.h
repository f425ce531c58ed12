#pragma once
// TEcransListeClasses: the promotion list in the program. Made once by start-up, it registers the
// promotion list's frame class ("TFicheListeClasse") with a factory that hands the screen the world
// of the open base (TMondeListeClasseProgramme), makes that world when a base has opened and
// frees it before the base closes, after the displays made over it; between bases the promotions
// tab shows the registry's labelled placeholder. The class is withdrawn when this object goes.
//
//   FEcransListeClasses = FairePossede<TEcransListeClasses>(registre);
//   FEcransListeClasses->Ouvrir();    // a base has opened
//   FEcransListeClasses->Fermer();    // before it closes, once its displays are freed
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class TMondeListeClasseProgramme;
class TRegistreClassesCadres;

class TEcransListeClasses
{
public:
    // ARegistre outlives this object.
    explicit TEcransListeClasses(TRegistreClassesCadres& ARegistre);
    ~TEcransListeClasses();
    TEcransListeClasses(const TEcransListeClasses&) = delete;
    TEcransListeClasses& operator=(const TEcransListeClasses&) = delete;

    // The world of the open base (made at the first request when the user's settings were not
    // loaded yet at the opening); null while no base is open.
    TMondeListeClasseProgramme* Monde();

    void Ouvrir();
    void Fermer();

private:
    TRegistreClassesCadres& FRegistre;
    Possede<TMondeListeClasseProgramme> FMonde;
    bool FBaseOuverte = false;
};

} // namespace orv
