/*
 * Registers two pointer variables under rank 0 with the globals manager, which writes them as
 * bases come and go; the accessors then read or clear those same variables directly.
 */
#include "timetable/base/MajGlobalesTablesXiOV.h"

#include "data/acces/BaseOuverte.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

TBaseXiOV*& VariableBaseXiOVCourante()
{
    static TBaseXiOV* base = nullptr;
    return base;
}

} // namespace

void TMajGlobalesTablesXiOV::AjouterGlobalesAGerer()
{
    AjouterBaseXi(0, VariableBaseXiOVCourante());
    AjouterBaseXi(0, VariableBaseXiOV());
}

TBaseXiOV* DonnerBaseXiOVCourante()
{
    return VariableBaseXiOVCourante();
}

void ReinitialiserBaseXiOVCourante()
{
    VariableBaseXiOVCourante() = nullptr;
    VariableBaseXiOV() = nullptr;
}

} // namespace orv
