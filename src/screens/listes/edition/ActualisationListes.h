#pragma once
// The refresh steps shared by the resource lists: after a publication command, after the SMS
// reception command, the row count of the list on display, and the expand button of the class,
// room and group lists. A list is sorted again after a refresh only when it is sorted on the
// column that changed.
//
//   ActualiserApresPublication(liste);
//
// Threads: the user-interface thread only.

#include <cstdint>
#include <functional>

namespace orv {

class TBaseXiOV;

class IListeCouranteRessources;
class TBaseXiOV;

// The rows of the list's selection made again; the teacher, class or room list sorted on its
// publication column is sorted again.
void ActualiserApresPublication(IListeCouranteRessources* AListe);
// The same; the teacher list sorted on its SMS column is sorted again.
void ActualiserApresReceptionSMS(IListeCouranteRessources* AListe);
// The list's row count: the students of the base handed in for the student list, else the
// resources of the list's kind (a class list or a group list counts classes with their TD and
// options).
void InitialiserNombreLignesListeCourante(TBaseXiOV& ABase, IListeCouranteRessources* AListe);

// The expand button: the user's "with components" setting of the list's resource kind flipped,
// then the list's extraction run again. AAvantPresence runs first when the presence display is
// on (it resets its cached weeks).
struct TContexteComposantes
{
    // The flag of the resource kind, read and written in the user's settings.
    std::function<bool()> AvecComposantes;
    std::function<void(bool)> DefinirAvecComposantes;
    // The presence display is the current one, and what it resets.
    bool AffichagePresence = false;
    std::function<void()> ReinitialiserPresence;
    // The extraction of the current list for its kind.
    std::function<void()> ExtraireListe;
};
void BasculerAvecComposantes(const TContexteComposantes& AContexte);

} // namespace orv
