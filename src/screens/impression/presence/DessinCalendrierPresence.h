#pragma once
// TDessinCalendrierPresence: the calendar drawer of the presence calendars. A day the base does
// not work, or a holiday, takes the non-working background; a working day of the year is bold
// on the skin's dark colour (grey in black and white) when the resource has a placed course on
// that week-day of that week, regular on white otherwise; a day before the year draws nothing.
//
//   TDessinCalendrierPresence d(bande, annee, semaines, portrait, canvas, jours, couleurFoncee);
//   d.DessinerCalendrier(zone, true, false);
//
// Threads: the user-interface thread only.

#include "printing/calendriers/DessinCalendrier.h"

#include <array>

namespace orv {

// For each week-day (Monday first), the weeks of the school year with a placed course of the
// resource that day.
using TJoursDePresence = std::array<TypeDomaine, 7>;

class TDessinCalendrierPresence : public TDessinCalendrier
{
public:
    // Everything outlives the drawer.
    TDessinCalendrierPresence(const TImprimableOldListe& ABande, const TAnneeCalendrier& AAnnee,
                              const TypeDomaineHebdomadaire& ASemaineAImprimer, bool APortrait, TCanevasImp& ACanvas,
                              const TJoursDePresence& AJours, TColor ACouleurPresence);

    // The resource has a placed course on that day.
    bool EstPresent(TDateTime ADate) const;

protected:
    void DessinerJour(const TRect& ARect, const QString& ATexte, TDateTime ADate) override;

private:
    const TJoursDePresence& FJours;
    TColor FCouleurPresence;
};

} // namespace orv
