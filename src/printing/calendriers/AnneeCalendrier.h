#pragma once
// The school year a calendar is drawn over: its first date (the year runs 365 days, over 13
// months from the month of the first date), which days are worked and which are holidays, and
// how week numbers are shown to the user. The print dialogs fill it from the base's time grid,
// its holidays and the user's settings; tests give their own year.

#include "platform/rtl/DateTime.h"

#include <cstdint>
#include <functional>

namespace orv {

struct TAnneeCalendrier
{
    TDateTime PremiereDate;
    // A day of the week the base works (the time grid's working days).
    std::function<bool(TDateTime)> EstOuvre;
    std::function<bool(TDateTime)> EstFerie;
    // Calendar (ISO) week numbers rather than weeks of the school year.
    bool SemainesCalendaires = false;

    TDateTime DerniereDate() const { return TDateTime(PremiereDate.Valeur() + 364.0); }
    bool DansAnnee(TDateTime ADate) const;
    // 1 on the first date's 7 days, 0 or below before the year.
    int32_t SemaineRelative(TDateTime ADate) const;
    // The number shown: calendar or relative by the setting.
    int32_t SemaineAffichee(TDateTime ADate) const;
    bool Ouvre(TDateTime ADate) const { return !EstOuvre || EstOuvre(ADate); }
    bool Ferie(TDateTime ADate) const { return EstFerie && EstFerie(ADate); }
    // Year and month (1..12) of the year's month of rank ARang (1..13).
    void Mois(uint32_t ARang, int& AAnnee, int& AMois) const;
};

} // namespace orv
