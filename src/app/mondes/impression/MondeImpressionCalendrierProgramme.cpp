/*
 * Answers the calendar print dialog from two places: the base gives the year and the calendars,
 * and the timetable print world gives the rest by plain forwarding. The numbers from
 * NumerosCalendriers are what Calendriers turns into printable entries. This object keeps no copy
 * of either, so each call reads the base again, and a missing time grid or calendar table shortens
 * the answer instead of failing.
 */
#include "app/mondes/impression/MondeImpressionCalendrierProgramme.h"

#include "business/feries/JoursFeries.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "screens/impression/emplois/MondeImpressionEmploi.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/DroitsFonctionnels.h"

namespace orv {

TMondeImpressionCalendrierProgramme::TMondeImpressionCalendrierProgramme(TBaseXiOV& ABase, IMondeImpressionEmploi& AImpression)
    : FBase(ABase), FImpression(AImpression)
{
}

TAnneeCalendrier AnneeCalendrierDeLaBase(TBaseXiOV& ABase, bool ASemainesCalendaires)
{
    TAnneeCalendrier annee;
    annee.SemainesCalendaires = ASemainesCalendaires;
    TParametresTemps* temps = ABase.ParametresTemps();
    // Without a time grid the date and both day tests keep the defaults of TAnneeCalendrier.
    if (!temps)
        return annee;
    annee.PremiereDate = temps->PremiereDate();
    // The working days as the grid holds them when the year is drawn.
    const TJoursOuvres* jours = &temps->JoursOuvres();
    // The test keeps a pointer to the grid's own working days, not a copy, so the returned year
    // must not outlive the base's time grid.
    annee.EstOuvre = [jours](TDateTime ADate) { return jours->EstUnJourOuvre(ADate); };
    annee.EstFerie = [base = &ABase](TDateTime ADate) { return EstJourFerie(*base, ADate); };
    return annee;
}

TAnneeCalendrier TMondeImpressionCalendrierProgramme::Annee()
{
    return AnneeCalendrierDeLaBase(FBase, FImpression.AvecSemainesCalendaires());
}

TypeDomaine TMondeImpressionCalendrierProgramme::DomaineAffichage() const
{
    return FImpression.DomaineAffichage();
}

std::vector<uint32_t> TMondeImpressionCalendrierProgramme::NumerosCalendriers()
{
    std::vector<uint32_t> numeros;
    // Without a calendar table the list stays empty.
    if (TXiCalendrier* table = FBase.XiCalendrier())
        for (uint32_t n : table->NumerosArticles())
            if (table->Existe(n))
                numeros.push_back(n);
    return numeros;
}

std::vector<TCalendrierAImprimer> TMondeImpressionCalendrierProgramme::Calendriers(const std::vector<uint32_t>& ANumeros)
{
    std::vector<TCalendrierAImprimer> calendriers;
    TXiCalendrier* table = FBase.XiCalendrier();
    if (!table)
        return calendriers;
    for (uint32_t n : ANumeros) {
        TypeCalendrier c;
        // A number that can no longer be read is skipped, so the result may be shorter than
        // ANumeros. Order and repeats are kept: for 4, 9, 4 with 9 gone, the result is 4, 4.
        if (!table->TryGet(n, c))
            continue;
        TCalendrierAImprimer imprime;
        imprime.Numero = n;
        imprime.Libelle = c.Libelle;
        // Weeks and label of a period share the index p, which keeps each name beside its own
        // weeks.
        for (size_t p = 0; p < 5; ++p) {
            imprime.Semaines[p] = c.Calendrier[p].FSemaines();
            imprime.Libelles[p] = c.LibPeriodes[p];
        }
        calendriers.push_back(imprime);
    }
    return calendriers;
}

TypeDroitsFonctionnels TMondeImpressionCalendrierProgramme::Droits() const
{
    return FImpression.Droits();
}

IImprimanteCourante& TMondeImpressionCalendrierProgramme::Imprimante()
{
    return FImpression.Imprimante();
}

IDialoguesCible& TMondeImpressionCalendrierProgramme::Dialogues()
{
    return FImpression.Dialogues();
}

TOptionsImpressionCommunOV& TMondeImpressionCalendrierProgramme::OptionsCommunes()
{
    return FImpression.OptionsCommunes();
}

TIdentiteRapportOV TMondeImpressionCalendrierProgramme::IdentiteRapport() const
{
    return FImpression.IdentiteRapport();
}

TContexteFicheFormatImpression TMondeImpressionCalendrierProgramme::ContexteFormatImpression()
{
    return FImpression.ContexteFormatImpression();
}

} // namespace orv
