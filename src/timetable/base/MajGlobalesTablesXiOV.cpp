#include "timetable/base/MajGlobalesTablesXiOV.h"

#include "data/acces/BaseOuverte.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/AccesSites.h"

namespace orv {

namespace {

TBaseXiOV*& VariableBaseXiOVCourante()
{
    static TBaseXiOV* base = nullptr;
    return base;
}

} // namespace

TMajGlobalesTablesXiOV::TMajGlobalesTablesXiOV() = default;
TMajGlobalesTablesXiOV::~TMajGlobalesTablesXiOV() = default;

void TMajGlobalesTablesXiOV::AjouterGlobalesAGerer()
{
    AjouterBaseXi(0, VariableBaseXiOVCourante());
    AjouterBaseXi(0, VariableBaseXiOV());
    FSites = DonnerSites();
    if (FSites)
        FSites->AjouterGlobalesAGerer(*this);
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
