#pragma once
// IMondeImpressionCalendrier: what the calendar print dialog asks of the open base, the connected
// user and the print catalogue: the school year the calendars are drawn over (first date,
// working days, holidays, week numbering), the weeks the user displays, the calendars of the base
// and what each holds, the printers, file dialogs and common print options of the list report,
// the user's rights, the report's identity and the print format dialog's context (the services of
// every print's report, IMondeImpressionRapport). The program
// answers it over the open base (app/mondes/impression); tests hand in one over a small year.
//
// Threads: the user-interface thread only.

#include "printing/calendriers/AnneeCalendrier.h"
#include "printing/calendriers/LignesImpressionCalendriers.h"
#include "screens/impression/ficheliste/MondeImpressionRapport.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <vector>

namespace orv {

class IMondeImpressionCalendrier : public IMondeImpressionRapport
{
public:

    // The year of the base's time grid, its working days and holidays, the user's week numbers.
    virtual TAnneeCalendrier Annee() = 0;
    // The weeks the user displays (the months they touch are printed the first time).
    virtual TypeDomaine DomaineAffichage() const = 0;
    // Every calendar of the base, in the base's order.
    virtual std::vector<uint32_t> NumerosCalendriers() = 0;
    // The calendars of those numbers with their label and periods; an unknown number is left out.
    virtual std::vector<TCalendrierAImprimer> Calendriers(const std::vector<uint32_t>& ANumeros) = 0;
};

} // namespace orv
