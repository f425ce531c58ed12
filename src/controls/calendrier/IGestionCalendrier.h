#pragma once
// What the date edits and their calendars share of the dates a user may not pick: a lower and
// an upper bound (0 for none), days of the week, and dates listed one by one (kept as whole
// days). The date edit hands each of these to its calendar.

#include "platform/rtl/DateTime.h"

#include <QList>

#include <cstdint>
#include <initializer_list>

namespace orv {

// Sunday first, as the day of the week of a date counts them.
enum class TJourSemaine : uint8_t
{
    Sun,
    Mon,
    Tue,
    Wed,
    Thu,
    Fri,
    Sat,
};

class TJoursSemaine
{
public:
    constexpr TJoursSemaine() = default;
    constexpr TJoursSemaine(std::initializer_list<TJourSemaine> AJours)
    {
        for (TJourSemaine jour : AJours)
            FBits = uint8_t(FBits | Bit(jour));
    }
    constexpr bool Contient(TJourSemaine AJour) const { return (FBits & Bit(AJour)) != 0; }
    constexpr void Ajouter(TJourSemaine AJour) { FBits = uint8_t(FBits | Bit(AJour)); }
    constexpr void Enlever(TJourSemaine AJour) { FBits = uint8_t(FBits & ~Bit(AJour)); }
    constexpr bool EstVide() const { return FBits == 0; }
    constexpr bool operator==(const TJoursSemaine&) const = default;

private:
    static constexpr uint8_t Bit(TJourSemaine AJour) { return uint8_t(1u << unsigned(AJour)); }
    uint8_t FBits = 0;
};

// The day of the week of a date.
inline TJourSemaine JourSemaineDe(TDateTime ADate)
{
    return TJourSemaine(DayOfWeek(ADate) - 1);
}

using TListeDates = QList<TDateTime>;

class IGestionCalendrier
{
public:
    virtual void AjouterJourInterdit(TDateTime ADate) = 0;
    // Every day from the day of ADateDebut up to ADateFin included; nothing when ADateFin is
    // before it.
    virtual void AjouterPeriodeInterdite(TDateTime ADateDebut, TDateTime ADateFin) = 0;
    virtual void AjouterJoursInterdits(const TListeDates& ADates) = 0;
    // Replaces the dates listed one by one.
    virtual void SetDateInterdites(const TListeDates& ADates) = 0;
    virtual void SetDateMin(TDateTime ADate) = 0;
    virtual void SetDateMax(TDateTime ADate) = 0;
    virtual void AjouterJourSemaineInterdit(TJourSemaine AJour) = 0;

protected:
    ~IGestionCalendrier() = default;
};

} // namespace orv
