#pragma once
// The dates listed one by one that a calendar refuses: a sorted set of whole days (each date is
// cut to its day before it is added or looked up, so the time of day never matters).

#include "platform/rtl/DateTime.h"

#include <cstdint>
#include <set>

namespace orv {

class TDatesInterdites
{
public:
    void Vider() { FJours.clear(); }
    // True when the day was not held yet.
    bool Ajouter(TDateTime ADate);
    // Every day from the day of ADebut up to AFin included.
    void AjouterPeriode(TDateTime ADebut, TDateTime AFin);
    bool Contient(TDateTime ADate) const;
    int Nombre() const { return int(FJours.size()); }
    // The days held, in increasing order.
    const std::set<int64_t>& Jours() const { return FJours; }

private:
    static int64_t Jour(TDateTime ADate);

    std::set<int64_t> FJours;
};

} // namespace orv
