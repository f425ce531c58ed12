#pragma once
// TEcransParametresListes: the calendars and weightings pages of the settings window in the
// program. Made once by start-up, it registers both pages' frame classes ("TFicheCalendrier",
// "TFicheParametresListePonderations") with factories that hand each page the world of the open
// base (the weightings' world hands the page the program's weighting entry dialog), makes those
// worlds when a base has opened and frees them before it closes. Both classes are withdrawn when
// this object goes.
//
//   FEcransParametresListes = FairePossede<TEcransParametresListes>(registre);
//   FEcransParametresListes->Ouvrir();    // a base has opened
//   FEcransParametresListes->Fermer();    // before it closes, once its displays are freed
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class TMondeCalendriersProgramme;
class TMondeListePonderationsProgramme;
class TRegistreClassesCadres;

class TEcransParametresListes
{
public:
    // ARegistre outlives this object.
    explicit TEcransParametresListes(TRegistreClassesCadres& ARegistre);
    ~TEcransParametresListes();
    TEcransParametresListes(const TEcransParametresListes&) = delete;
    TEcransParametresListes& operator=(const TEcransParametresListes&) = delete;

    // The worlds of the open base (made at the first request when the user's settings were not
    // loaded yet at the opening); null while no base is open.
    TMondeCalendriersProgramme* MondeCalendriers();
    TMondeListePonderationsProgramme* MondePonderations();

    void Ouvrir();
    void Fermer();

private:
    void Creer();

    TRegistreClassesCadres& FRegistre;
    Possede<TMondeCalendriersProgramme> FMondeCalendriers;
    Possede<TMondeListePonderationsProgramme> FMondePonderations;
    bool FBaseOuverte = false;
};

} // namespace orv
