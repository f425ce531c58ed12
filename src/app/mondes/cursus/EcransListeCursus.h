#pragma once
// TEcransListeCursus: the cursus list in the program. Made once by start-up, it registers the
// cursus list's frame class ("TFicheListeCursus") with a factory that hands the screen the world
// of the open base (TMondeListeCursusProgramme), makes that world when a base has opened and
// frees it before the base closes; between bases the tab shows the registry's labelled
// placeholder. The class is withdrawn when this object goes. It does the same for the detail
// frame of the cursus display ("TFicheAffichageCursus") over its own world
// (TMondeDetailCursusProgramme), made and freed with the list's.
//
//   FEcransListeCursus = FairePossede<TEcransListeCursus>(registre);
//   FEcransListeCursus->Ouvrir();    // a base has opened
//   FEcransListeCursus->Fermer();    // before it closes, once its displays are freed
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class TMondeDetailCursusProgramme;
class TMondeListeCursusProgramme;
class TRegistreClassesCadres;

class TEcransListeCursus
{
public:
    // ARegistre outlives this object.
    explicit TEcransListeCursus(TRegistreClassesCadres& ARegistre);
    ~TEcransListeCursus();
    TEcransListeCursus(const TEcransListeCursus&) = delete;
    TEcransListeCursus& operator=(const TEcransListeCursus&) = delete;

    // The world of the open base (made at the first request when the user's settings were not
    // loaded yet at the opening); null while no base is open.
    TMondeListeCursusProgramme* Monde();
    TMondeDetailCursusProgramme* MondeDetail();

    void Ouvrir();
    void Fermer();

private:
    void Creer();

    TRegistreClassesCadres& FRegistre;
    Possede<TMondeListeCursusProgramme> FMonde;
    Possede<TMondeDetailCursusProgramme> FMondeDetail;
    bool FBaseOuverte = false;
};

} // namespace orv
