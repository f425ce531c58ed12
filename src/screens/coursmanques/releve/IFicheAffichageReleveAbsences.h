#pragma once
// What the absence report tells the printed absence report: its two day boxes, from which the
// print takes the period over the user's display weeks.

#include "core/objet/Interface.h"

namespace orv {

class TSXbsSkinComboBox;

struct IFicheAffichageReleveAbsences : virtual IInterface
{
    ORV_INTERFACE("{E24B702E-0257-46D0-B3AB-6ECBAD44B28F}")
    virtual TSXbsSkinComboBox* GetComboDateDebut() = 0;
    virtual TSXbsSkinComboBox* GetComboDateFin() = 0;
};

} // namespace orv
