#pragma once
// What the processing after reading asks of the layers above the base: the steps that belong to
// the screens (the main window, the week-set panel, the resource lists, the closing timer) and
// the work session of the base. The program fills them; each one left empty is skipped.

#include <cstdint>
#include <functional>

namespace orv {

struct ISessionDeTravail;

struct TCrochetsApresLecture
{
    // The main window's own handling of the end of the reading of the base files.
    std::function<void()> FinLectureFichiers;
    // The global week-set object selects that calendar (0: the base has none).
    std::function<void(uint32_t ACalendrier)> SelectionnerCalendrier;
    // The correction of the split courses left by the versions after 6.0.3.1 and before 6.0.6.
    std::function<void()> CorrigerCoursScindes;
    // The sorted lists of resources are to be sorted again.
    std::function<void()> RetrierListesRessources;
    // The quota totals of every teacher brought in line with his status, when the configuration
    // asks for it (the callee decides).
    std::function<void()> ReconcilierQuotitesStatuts;
    // The main menu is to refresh its week-set object.
    std::function<void()> RafraichirSemaines;
    // Arms the timer of the time grid's automatic closing (called only when that closing is on).
    std::function<void()> ArmerClotureAutomatique;
    // The base's work session: the recomputed partition colours alone never leave it modified.
    ISessionDeTravail* Session = nullptr;
};

} // namespace orv
