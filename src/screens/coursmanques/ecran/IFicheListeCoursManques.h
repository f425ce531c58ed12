#pragma once
// What the missed-courses screen tells the print and the export of missed courses: its levels,
// its two day boxes (the period over the user's display weeks) and its current level; they build
// their own table from these.

#include "core/objet/Interface.h"
#include "screens/coursmanques/calcul/CoursManques.h"

namespace orv {

class TSXbsSkinComboBox;

struct IFicheListeCoursManques : virtual IInterface
{
    ORV_INTERFACE("{F4D977C8-C853-4D84-BE8C-E36EE87972EA}")
    virtual TColonnesCumulCoursManques GetColonnesCumul() = 0;
    virtual TSXbsSkinComboBox* GetComboDateDebut() = 0;
    virtual TSXbsSkinComboBox* GetComboDateFin() = 0;
    virtual int32_t GetNiveauCumul() = 0;
};

} // namespace orv
