/*
 * Copies the base's time parameters into a plain record and maps a place of a grid of several days
 * to its week-day. Each group of parameters is read only when the base has it; otherwise the
 * record keeps its defaults, such as 20 places a day and no label functions.
 */
#include "screens/planning/jourshoraires/TempsJoursHoraires.h"

#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/parametres/ParametresDemiPension.h"

namespace orv {

TypeJourOV TTempsJoursHoraires::JourDePlace(uint32_t APlace, TypeJourOV APremierJour) const
{
    if (PlacesParJour == 0)
        return APremierJour;
    // With 20 places a day, place 45 and a start on day 3, this gives 45 / 20 + 3 - 1 = 4. The
    // index counts from 0: a place of the first day with a start on day 1 gives 0.
    const int64_t jour = int64_t(APlace / PlacesParJour) + APremierJour - 1;
    return JoursOuvres.IJourDansLaGrilleEnIJourOV(int32_t(jour));
}

TTempsJoursHoraires TempsJoursHorairesDeBase(const TBaseXiOV& ABase)
{
    TTempsJoursHoraires t;
    if (const TParametresTemps* temps = ABase.ParametresTemps()) {
        t.PlacesParHeure = temps->PlacesParHeure();
        t.PlacesParJour = temps->PlacesParJour();
        t.JoursOuvres = temps->JoursOuvres();
        t.PremiereDate = temps->PremiereDate();
    }
    if (const TParametresDemiPension* dp = ABase.DemiPension()) {
        t.DemiPensionActive = dp->Activation();
        t.DebutDemiPension = dp->Debut();
        t.FinDemiPension = dp->Fin();
        t.PlaceDemiJournee = dp->PlaceDemiJournee();
        for (int32_t p = 1; p <= TParametresDemiPension::NombrePauses; ++p)
            t.Pauses[size_t(p - 1)] = {dp->GetPauseActive(p), dp->GetPausePlace(p)};
    }
    if (const TParametresLibelleHeure* libelles = ABase.LibelleHeure()) {
        // Places beyond the label table have no label rather than an error.
        t.LibelleHeure = [libelles](TypePositionPlage APosition, uint32_t APlace) {
            return APlace <= TParametresTemps::PlacesParJourMax ? libelles->GetLibelleHeure(APosition, APlace) : QString();
        };
        t.VisibleEcran = [libelles](TypePositionPlage APosition, uint32_t APlace) {
            return APlace <= TParametresTemps::PlacesParJourMax && libelles->GetVisibleEcran(APosition, APlace);
        };
    }
    return t;
}

} // namespace orv
