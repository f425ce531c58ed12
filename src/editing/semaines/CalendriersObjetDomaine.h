#pragma once
// The calendars of the week-set widget's drop-down list: choosing one makes it the user's
// current calendar and puts its five periods on the widget's period buttons; its label is drawn
// in the list.
//
//   ChoisirCalendrierCourant(base, calendriers, objetDomaine, rang);
//   DessinerLibelleCalendrier(base, calendriers, canevas, rang, rect);
//
// Threads: the user-interface thread only.

#include <cstdint>

class QRect;
class QWidget;

namespace orv {

class TBaseXiOV;
class TCanevas;

// The user's calendars as the widget's list shows them.
struct ICalendriersUtilisateur
{
    virtual ~ICalendriersUtilisateur() = default;
    // The calendar number of that rank (from 0) among the visible ones; 0 when none.
    virtual uint32_t CalendrierVisibleDeRang(uint32_t ARang) const = 0;
    virtual void DefinirCalendrierCourant(uint32_t ANumero) = 0;
    virtual uint32_t NombreCalendriersVisibles() const = 0;
    // The rank of a visible calendar; 0 also when it is not one (the first is then shown).
    virtual uint32_t RangCalendrierVisible(uint32_t ANumero) const = 0;
    // The user's current calendar (0 when none).
    virtual uint32_t CalendrierCourant() const = 0;
};

// Nothing when ARang is negative or the widget is not a week-set widget. A period without a
// label gives its button the default label back.
void ChoisirCalendrierCourant(TBaseXiOV& ABase, ICalendriersUtilisateur& ACalendriers, QWidget* AObjetDomaine,
                              int32_t ARang);
// The label of the calendar of that rank, in Arial 8 bold with a margin of 4; nothing when there
// is no such calendar.
void DessinerLibelleCalendrier(TBaseXiOV& ABase, const ICalendriersUtilisateur& ACalendriers, TCanevas& ACanevas,
                               int32_t ARang, const QRect& ARect);

} // namespace orv
