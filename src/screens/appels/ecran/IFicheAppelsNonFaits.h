#pragma once
// What the screen of calls not made tells the print of calls not made and its export: the period
// of its two day boxes over the user's display weeks, and its grouping.

#include "core/objet/Interface.h"
#include "domain/temps/SemaineEtPlace.h"
#include "screens/appels/tables/AppelsNonFaits.h"

namespace orv {

class TSXbsSkinComboBox;

struct IFicheAppelsNonFaits : virtual IInterface
{
    ORV_INTERFACE("{165E770C-5E01-4E4C-B868-1B4913C60A3B}")
    // The first place of the start box's day in the first display week; the last place of the
    // end box's day in the last display week.
    virtual TypeSemaineEtPlace GetSemaineEtPlaceDebut() = 0;
    virtual TypeSemaineEtPlace GetSemaineEtPlaceFin() = 0;
    virtual TypeColonCumulAppelsNonFaits GetColonneCumul() = 0;
    virtual TSXbsSkinComboBox* GetComboDateDebut() = 0;
    virtual TSXbsSkinComboBox* GetComboDateFin() = 0;
};

} // namespace orv
