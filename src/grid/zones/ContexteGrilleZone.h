#pragma once
// Zone painting: on unavailability, absence and time-zone grids the user paints a code over cells
// by pressing on a cell and dragging. IContexteGrilleZone is what a grid model that accepts zones
// answers: the code of a cell, whether a zone may start there, whether it writes or erases, the
// change of the zone being painted and its commit.

#include "controls/grillemodele/CelluleGrille.h"
#include "controls/grillemodele/CurseursApplication.h"
#include "core/objet/Interface.h"

#include <cstdint>

namespace orv {

class TInfoBloc;

enum class TypeBasculeZone : uint8_t {
    cBasculeStart, // a zone may start on the cell
    cBasculeOnce,  // the cell toggles alone
    cBasculeNone   // no zone may start there
};

enum class TypeModeModifZone : uint8_t {
    cZoneEffacer,   // the zone erases the code
    cZoneRemplacer, // the zone writes the active code
    cZoneInterdire  // the zone is forbidden
};

// The event posted to the screen's target when a zone is forbidden: the cell's code and the
// active code as its two parameters.
inline constexpr uint32_t cMessageZoneInterdite = 1024 + 46;

struct IContexteGrilleZone : virtual IInterface
{
    ORV_INTERFACE("{C4A71E26-93B5-4F08-B2D1-5E6A0F83C9D7}")
    virtual int32_t GetCodeZone(const TypeCelluleMaster& ACellule) const = 0;
    // May change the cursor.
    virtual TypeBasculeZone PeutCommencerZone(const TypeCelluleMaster& ACellule, int32_t ACodeActif, TInfoBloc* ABlocDepart,
                                              TypeCurseur& ACurseur) const = 0;
    virtual TypeModeModifZone ModeZone(int32_t ACodeCellule, int32_t ACodeActif) const = 0;
    virtual void ModifierZone(const TypeCelluleMaster& APremiere, const TypeCelluleMaster& ADerniere, bool AFinal,
                              bool AEffacer, int32_t ACodeActif) = 0;
    virtual void NotifierCommit() = 0;
};

} // namespace orv
