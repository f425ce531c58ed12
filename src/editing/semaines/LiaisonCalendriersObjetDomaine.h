#pragma once
// Binds a week-set widget to the user's calendars and the base's weeks: its calendar list shows
// the labels of the visible calendars, the user's current calendar is chosen at once (its
// periods on the period buttons), choosing another makes it current, and hovering a week tells
// its dates ("Semaine n (du … au …)"). Unbinding clears the handlers before the base goes.
//
//   LierCalendriersObjetDomaine(objet, base, calendriers);
//   …
//   DelierCalendriersObjetDomaine(objet);
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXiOV;
class TSXSkinObjetDomaine;
struct ICalendriersUtilisateur;

// ABase and ACalendriers must outlive the binding.
void LierCalendriersObjetDomaine(TSXSkinObjetDomaine& AObjet, TBaseXiOV& ABase, ICalendriersUtilisateur& ACalendriers);
void DelierCalendriersObjetDomaine(TSXSkinObjetDomaine& AObjet);
// The widget's calendar choice moves to that calendar when the user sees it (it passes his data
// filter) and it is not chosen already; a bound widget makes it the current calendar. False when
// nothing moved.
bool SuivreCalendrierObjetDomaine(TSXSkinObjetDomaine& AObjet, const ICalendriersUtilisateur& ACalendriers,
                                  uint32_t ACalendrier);
// The hint of a week cell of the base: its number and the dates of its working days.
QString InfoSemaineObjetDomaine(TBaseXiOV& ABase, int32_t ASemaine);

} // namespace orv
