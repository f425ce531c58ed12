#pragma once
// The week panel's calendar follows the course sheet: when none of the sheet's classes, parts or
// options uses the calendar the panel shows, the panel takes the calendar of the first of them
// (in the sheet's order) whose calendar the user sees. A sheet without course, or whose classes
// only use calendars hidden from the user, leaves the panel's calendar as it is.
//
//   SynchroniserCalendrierFicheCours(fiche, panneau, calendriers);
//
// Threads: the user-interface thread only.

namespace orv {

class TSXSkinObjetDomaine;
class TypeFicheCours;
struct ICalendriersUtilisateur;

void SynchroniserCalendrierFicheCours(const TypeFicheCours& AFiche, TSXSkinObjetDomaine& APanneau,
                                      const ICalendriersUtilisateur& ACalendriers);

} // namespace orv
