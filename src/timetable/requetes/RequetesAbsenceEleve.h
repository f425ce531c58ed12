#pragma once
// TRequetesAbsenceEleve: student absences over sets of weeks and places.
// Reads the base's tables and never changes them; holds references it does not own.

#include "data/basexi/BaseXi.h"

namespace orv {

class TParametresTemps;
class TXiAbsenceEleve;

class TRequetesAbsenceEleve : public TRequetesXi
{
public:
    TRequetesAbsenceEleve(TXiAbsenceEleve* AXiAbsenceEleve,
        TParametresTemps* AParametresTemps);

protected:
    TXiAbsenceEleve* FXiAbsenceEleve;
    TParametresTemps* FParametresTemps;
};

} // namespace orv
