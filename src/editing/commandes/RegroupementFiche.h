#pragma once
// Naming a grouping from the course sheet: the classes, parts and options of the sheet's course
// become a new group put on the course (NommerRegroupement), and the group shown on the sheet is
// renamed (ModifierNomGroupe). Both ask the name in the group-name dialog and show the sheet
// again at the end, whatever happened.
//
//   TEcransRegroupementFiche& e = …;                    // the dialog and the extraction marks
//   NommerRegroupement(ctx, e);
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>

namespace orv {

struct TContexteCommandesFiche;

// What the grouping commands ask of the screens and of the extraction.
struct IEcransRegroupementFiche
{
    virtual ~IEcransRegroupementFiche() = default;
    // Hides the floating course sheet and asks the group's name starting from ANomInitial; empty
    // when the user cancelled.
    virtual QString SaisirNomGroupe(const QString& ANomInitial) = 0;
    virtual void MarquerRessourceExtraite(uint32_t ARessource) = 0;
};

void NommerRegroupement(TContexteCommandesFiche& AContexte, IEcransRegroupementFiche& AEcrans);
void ModifierNomGroupe(TContexteCommandesFiche& AContexte, IEcransRegroupementFiche& AEcrans);

} // namespace orv
