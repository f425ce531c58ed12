/*
 * Gives the printed grids their slots, hour labels and day texts. The base class serves grids
 * whose slots are the days of the rendering, and the two derived classes replace only
 * ListerTranches, for timetables and for plannings. The weeks received at construction decide the
 * extent of the hour axis and, with one line per week, are the slots themselves. Labels and dates
 * are read from the base at each call, so nothing is cached here.
 */
#include "printing/grillesimprimees/CoordsUtilesGrilleOV.h"

#include "printing/grillesimprimees/CalendrierGrilles.h"

#include "domain/temps/JourOV.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "domain/temps/SemaineEtPlace.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"

#include <algorithm>

namespace orv {

// Without weeks the parent receives 0 places per day, which goes with an hour axis covering a
// single day.
TCoordsUtilesGrilleOV::TCoordsUtilesGrilleOV(TBaseXiOV& ABase, const TypeDomaine& ADomaine)
    : TCoordsUtilesGrille(ADomaine.EstVide() ? 0 : ABase.ParametresTemps()->PlacesParJour()), FBase(ABase),
      FDomaine(ADomaine)
{
}

TypeArrayTranchesImp TCoordsUtilesGrilleOV::ListerTranches(const TOptionsImprimableGrille& AOptions) const
{
    TypeArrayTranchesImp tranches;
    for (const uint32_t jour : AOptions.RenduGrille.JoursUtiles)
        tranches.push_back(TypeTrancheImp(jour));
    return tranches;
}

QString TCoordsUtilesGrilleOV::GetLibelleHoraire(bool ALibelleDeFin, uint32_t APlace, bool AForcer) const
{
    const uint32_t placesParJour = FBase.ParametresTemps()->PlacesParJour();
    const TParametresLibelleHeure* libelles = FBase.LibelleHeure();
    if (placesParJour == 0 || !libelles)
        return {};
    // APlace may count over the whole week: with 10 places per day, place 23 is read as place 3 of
    // its day.
    const uint32_t place = APlace % placesParJour;
    const TypePositionPlage position = ALibelleDeFin ? TypePositionPlage::H_Fin : TypePositionPlage::H_Debut;
    QString texte;
    if (AForcer || libelles->GetVisibleImpression(position, place)) {
        texte = libelles->GetLibelleHeure(position, place);
        // An end label that the next place's start label repeats is written once, as that start.
        if (ALibelleDeFin && !AForcer && !texte.isEmpty() && place + 1 < placesParJour &&
            texte == libelles->GetLibelleHeure(TypePositionPlage::H_Debut, place + 1))
            texte.clear();
    }
    // One zero at most is removed, so "00h30" becomes "0h30"; an empty text passes through
    // unchanged.
    if (texte.startsWith(QLatin1Char('0')))
        texte.remove(0, 1);
    return texte;
}

QString TCoordsUtilesGrilleOV::TexteJour(int32_t AJour, bool ANomLong) const
{
    return TJourOV::JourToStr(FBase.ParametresTemps()->JoursOuvres().IJourDansLaGrilleEnIJourOV(AJour), ANomLong,
                              false, true);
}

QString TCoordsUtilesGrilleOV::TexteJourEtDate(int32_t AJour, int32_t ASemaine) const
{
    const TParametresTemps& temps = *FBase.ParametresTemps();
    // The grid day is first turned into a week-day, since the date is computed from a week-day, a
    // school week and the first date.
    const TDateTime date = TJourOV::DateDuJourOVEtDeLaSemaineNumero(
        temps.JoursOuvres().IJourDansLaGrilleEnIJourOV(AJour), ASemaine, temps.PremiereDate());
    // The same settings give the pattern and go to the formatter, so both follow one set of
    // conventions.
    const TFormatSettings& reglages = FormatSettingsFrancais();
    return FormatDateTime(reglages.LongDateFormat, date, reglages);
}

TCoordsUtilesEmploi::TCoordsUtilesEmploi(TBaseXiOV& ABase, const TypeDomaine& ADomaine, uint8_t AMoisActif,
                                         TypeGrilleImprimer AGrille)
    : TCoordsUtilesGrilleOV(ABase, ADomaine), FMoisActif(AMoisActif), FGrille(AGrille)
{
}

TypeArrayTranchesImp TCoordsUtilesEmploi::ListerTranches(const TOptionsImprimableGrille& AOptions) const
{
    // The meaning of a slot number depends on the layout: a school week, a day of the month or a
    // grid day. Courses must be added under the same numbering to fall on these slots.
    switch (FGrille) {
    case TypeGrilleImprimer::impUneLigneParSemaine: {
        TypeArrayTranchesImp semaines;
        // The week number itself is the slot, not its rank: a grid of weeks 3 and 7 has slots 3
        // and 7.
        for (const uint32_t s : Domaine().EnTableau())
            semaines.push_back(TypeTrancheImp(s));
        return semaines;
    }
    case TypeGrilleImprimer::impUneGrilleParMois:
        // A month of 0 is refused by BornesDuMois, so the list is then empty.
        return JoursDuMoisImprimes(Base(), FMoisActif, AOptions.RenduGrille.JoursUtiles);
    default: return TCoordsUtilesGrilleOV::ListerTranches(AOptions);
    }
}

TCoordsUtilesPlanning::TCoordsUtilesPlanning(TBaseXiOV& ABase, const TypeDomaine& ADomaine,
                                             int32_t ANbTranchesPlanning)
    : TCoordsUtilesGrilleOV(ABase, ADomaine), FNbTranchesPlanning(ANbTranchesPlanning)
{
}

TypeArrayTranchesImp TCoordsUtilesPlanning::ListerTranches(const TOptionsImprimableGrille& AOptions) const
{
    // Options of another class carry no number of lines per grid; the planning's own count then
    // serves as the limit.
    const auto* options = dynamic_cast<const TOptionsImprimableGrilleOV*>(&AOptions);
    const int32_t parGrille = std::max(1, options ? options->NbTranchesParGrille : FNbTranchesPlanning);
    TypeArrayTranchesImp lignes;
    for (int32_t l = 1; l <= std::min(parGrille, FNbTranchesPlanning); ++l)
        lignes.push_back(l);
    return lignes;
}

} // namespace orv
