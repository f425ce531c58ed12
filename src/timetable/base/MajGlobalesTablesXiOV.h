#pragma once
// The process-wide references that follow the open timetable base: the base itself
// (DonnerBaseXiOVCourante, and the client side's BaseXiOuverte()), and, through the sites object,
// its site and travel-time tables. The list of open bases refreshes them when a base is created
// or freed (MettreAJourGlobales with the rank and the base, or none).
//
// Each reference has one slot, for the base of rank 0, the open base of the interface; a base of
// another rank (a second base of the built-in tests) leaves them untouched.
//
//   DonnerListeNetBases().DefinirMajGlobalesTablesXi(CreerPartage<TMajGlobalesTablesXiOV>());
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "data/basexi/MajGlobalesTablesXi.h"

namespace orv {

class TBaseXiOV;
struct ISites;

class TMajGlobalesTablesXiOV : public TMajGlobalesTablesXi
{
public:
    // Out of line, where the sites object is complete: the sites member's destructor needs it.
    TMajGlobalesTablesXiOV();
    ~TMajGlobalesTablesXiOV() override;

protected:
    // The current base (rank 0), then the sites object's tables (when there is a sites object).
    void AjouterGlobalesAGerer() override;

private:
    // The sites object whose references were registered: kept alive as long as this manager may
    // write them.
    IPtr<ISites> FSites;
};

// The open timetable base of rank 0; none when no base is open.
TBaseXiOV* DonnerBaseXiOVCourante();

// Test support: forgets the current base without the list of bases.
void ReinitialiserBaseXiOVCourante();

} // namespace orv
