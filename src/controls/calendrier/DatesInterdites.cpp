#include "controls/calendrier/DatesInterdites.h"

#include <cmath>

namespace orv {

int64_t TDatesInterdites::Jour(TDateTime ADate)
{
    // The integer part is the day, for dates before 30/12/1899 as well.
    return int64_t(std::trunc(ADate.Valeur()));
}

bool TDatesInterdites::Ajouter(TDateTime ADate)
{
    return FJours.insert(Jour(ADate)).second;
}

void TDatesInterdites::AjouterPeriode(TDateTime ADebut, TDateTime AFin)
{
    // A day counts from its start: the day of AFin is always in, whatever its time.
    for (int64_t jour = Jour(ADebut), fin = Jour(AFin); jour <= fin; ++jour)
        FJours.insert(jour);
}

bool TDatesInterdites::Contient(TDateTime ADate) const
{
    return FJours.count(Jour(ADate)) != 0;
}

} // namespace orv
