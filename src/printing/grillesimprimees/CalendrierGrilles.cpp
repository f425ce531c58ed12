/*
 * Converts between the ways the printed grids name a day: relative month and day number, school
 * week, and grid day ranked among the working days. The functions keep no state and read the first
 * date and the working days from the base's time parameters at each call. AnalyserMois turns a
 * relative month into a calendar year and month, and JoursDuMoisImprimes crosses the resulting
 * bounds with those of BornesJoursUtiles to list the slots of a month table.
 */
#include "printing/grillesimprimees/CalendrierGrilles.h"

#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "values/temps/MethodesCalendrier.h"

#include <algorithm>

namespace orv {

TypeDomaine DomaineDeSemaine(uint32_t ASemaine)
{
    TypeDomaine d;
    d.Ajouter(ASemaine);
    return d;
}

bool BornesDuMois(TBaseXiOV& ABase, uint8_t AMois, TDateTime& APremier, TDateTime& ADernier)
{
    // Thirteen months, because a year that starts inside a month touches that month twice: with a
    // first date on the 15th, month 1 starts on the 15th and month 13 ends on the 14th.
    if (AMois < 1 || AMois > 13)
        return false;
    uint16_t annee = 0, mois = 0, premier = 0, dernier = 0;
    TMethodesCalendrier::AnalyserMois(AMois, ABase.ParametresTemps()->PremiereDate(), annee, mois, premier, dernier);
    // A last day below the first means a month without days; the output dates are then left
    // untouched.
    if (dernier < premier)
        return false;
    APremier = EncodeDate(annee, mois, premier);
    ADernier = EncodeDate(annee, mois, dernier);
    return true;
}

bool DateDuJourDuMois(TBaseXiOV& ABase, uint8_t AMois, int32_t AJour, TDateTime& ADate)
{
    if (AMois < 1 || AMois > 13 || AJour < 1)
        return false;
    uint16_t annee = 0, mois = 0;
    TMethodesCalendrier::AnalyserMois(AMois, ABase.ParametresTemps()->PremiereDate(), annee, mois);
    // The day is checked against the calendar month, not against BornesDuMois: day 31 of a 30-day
    // month fails, but day 3 of a month 1 that starts on the 15th still gives a date.
    return TryEncodeDate(annee, mois, AJour, ADate);
}

bool BornesJoursUtiles(TBaseXiOV& ABase, const std::vector<uint32_t>& AJoursUtiles, TypeJourOV& APremier,
                       TypeJourOV& ADernier)
{
    const TJoursOuvres& ouvres = ABase.ParametresTemps()->JoursOuvres();
    bool trouve = false;
    for (const uint32_t jour : AJoursUtiles) {
        // Ranks start at 0, so with five working days the grid days 5 and 6 are skipped before any
        // conversion.
        if (int32_t(jour) >= ouvres.Count())
            continue;
        const TypeJourOV j = ouvres.IJourDansLaGrilleEnIJourOV(int32_t(jour));
        // The first day kept sets both bounds whatever the caller left in them, so the days may
        // come in any order.
        if (!trouve || j < APremier)
            APremier = j;
        if (!trouve || j > ADernier)
            ADernier = j;
        trouve = true;
    }
    return trouve;
}

TypeArrayTranchesImp JoursDuMoisImprimes(TBaseXiOV& ABase, uint8_t AMois, const std::vector<uint32_t>& AJoursUtiles)
{
    TypeArrayTranchesImp jours;
    TDateTime premier, dernier;
    if (AJoursUtiles.empty() || !BornesDuMois(ABase, AMois, premier, dernier))
        return jours;
    const TJoursOuvres& ouvres = ABase.ParametresTemps()->JoursOuvres();
    TypeJourOV jourDebut = 0, jourFin = 0;
    if (!BornesJoursUtiles(ABase, AJoursUtiles, jourDebut, jourFin))
        return jours;
    for (double d = premier.Valeur(); d <= dernier.Valeur(); d += 1.0) {
        const TDateTime date(d);
        const TypeJourOV jour = TJourOV::JourOVDuJourDeDate(date);
        // The given days act as an interval, not as a list: grid days 0 and 4 alone also keep the
        // worked week-days between them.
        if (jour >= jourDebut && jour <= jourFin && ouvres.EstUnJourOuvre(jour)) {
            int a = 0, m = 0, j = 0;
            DecodeDate(date, a, m, j);
            jours.push_back(j);
        }
    }
    return jours;
}

int32_t SemaineScolaire(TBaseXiOV& ABase, const TDateTime& ADate)
{
    return TMethodesCalendrier::NumeroSemaine(ADate, ABase.ParametresTemps()->PremiereDate(), false);
}

TypeJourOV JourOVDuJourGrille(TBaseXiOV& ABase, int32_t AJourGrille)
{
    return ABase.ParametresTemps()->JoursOuvres().IJourDansLaGrilleEnIJourOV(AJourGrille);
}

int32_t JourGrilleDuJourOV(TBaseXiOV& ABase, TypeJourOV AJour)
{
    return ABase.ParametresTemps()->JoursOuvres().IJourOVEnIJourDansLaGrille(AJour, JourLundi);
}

TDateTime DateDuJourGrille(TBaseXiOV& ABase, int32_t AJourGrille, int32_t ASemaine)
{
    return TJourOV::DateDuJourOVEtDeLaSemaineNumero(JourOVDuJourGrille(ABase, AJourGrille), ASemaine,
                                                    ABase.ParametresTemps()->PremiereDate());
}

} // namespace orv
