#pragma once
// The process-wide references that follow the open timetable base: the base itself
// (DonnerBaseXiOVCourante, and the client side's BaseXiOuverte()). The list of open bases refreshes them when a base is created
// or freed (MettreAJourGlobales with the rank and the base, or none).
//
// Each reference has one slot, for the base of rank 0, the open base of the interface; a base of
// another rank (a second base of the built-in tests) leaves them untouched.
//
//   DonnerListeNetBases().DefinirMajGlobalesTablesXi(CreerPartage<TMajGlobalesTablesXiOV>());
//
// Threads: the user-interface thread only.

#include "data/basexi/MajGlobalesTablesXi.h"

namespace orv {

class TBaseXiOV;

class TMajGlobalesTablesXiOV : public TMajGlobalesTablesXi
{
protected:
    // The current base (rank 0), in both of its slots.
    void AjouterGlobalesAGerer() override;
};

// The open timetable base of rank 0; none when no base is open.
TBaseXiOV* DonnerBaseXiOVCourante();

// Test support: forgets the current base without the list of bases.
void ReinitialiserBaseXiOVCourante();

} // namespace orv
