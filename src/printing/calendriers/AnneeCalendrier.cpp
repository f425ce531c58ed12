/*
 * Places a date in the school year and its weeks, and turns a month's rank into a calendar year
 * and month.
 */
#include "printing/calendriers/AnneeCalendrier.h"

#include "values/temps/MethodesCalendrier.h"

#include <cmath>

namespace orv {

bool TAnneeCalendrier::DansAnnee(TDateTime ADate) const
{
    const double jour = std::floor(ADate.Valeur());
    return jour >= std::floor(PremiereDate.Valeur()) && jour <= std::floor(DerniereDate().Valeur());
}

int32_t TAnneeCalendrier::SemaineRelative(TDateTime ADate) const
{
    return TMethodesCalendrier::NumeroSemaine(ADate, PremiereDate, false);
}

int32_t TAnneeCalendrier::SemaineAffichee(TDateTime ADate) const
{
    return TMethodesCalendrier::NumeroSemaine(ADate, PremiereDate, SemainesCalendaires);
}

void TAnneeCalendrier::Mois(uint32_t ARang, int& AAnnee, int& AMois) const
{
    int jour = 0;
    DecodeDate(PremiereDate, AAnnee, AMois, jour);
    // Months counted from zero: for a year starting in September, rank 5 gives 9 - 1 + 5 - 1 = 12,
    // hence one year later and month 1.
    const int rang = AMois - 1 + int(ARang) - 1;
    AAnnee += rang / 12;
    AMois = rang % 12 + 1;
}

} // namespace orv
