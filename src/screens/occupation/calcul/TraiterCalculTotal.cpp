/*
 * Rewrites occupancy rows in place, one a call. TraiterArticle first asks whether to stop, moves
 * the resource cursor to the row's resource, then takes the room group, duration or rate path. The
 * rate path replaces minutes by percentages, so a row must pass through it once only: a second
 * pass would read the percentages as minutes. The figures of a week come from Semaine, which keeps
 * them in a map shared by the rows the object handles.
 */
#include "screens/occupation/calcul/TraiterCalculTotal.h"

#include "business/cumuls/ParametresOccupation.h"
#include "business/cumuls/TauxOccupation.h"
#include "business/feries/JoursFeries.h"
#include "business/parcours/GardeCurseur.h"
#include "business/parcours/OperationsDomaine.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "screens/occupation/calcul/LigneOccupation.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>
#include <cmath>

namespace orv {

// nearbyint follows the rounding mode in force; with the default one, 62.5 gives 62 and 63.5 gives
// 64.
int32_t ArrondirOccupation(double AValeur)
{
    return int32_t(std::nearbyint(AValeur));
}

TTraiterCalculTotal::TTraiterCalculTotal(TBaseXiOV& ABase, const TypeDomaine& ADomaine, bool AModeCalculTotal,
                                         bool AEnTaux, bool AListeSalles, std::function<bool()> AInterrompre)
    : FBase(ABase), FDomaine(ADomaine), FNbSemaines(ADomaine.NombreSemaines()), FModeCalculTotal(AModeCalculTotal),
      FEnTaux(AEnTaux), FListeSalles(AListeSalles), FInterrompre(std::move(AInterrompre))
{
}

bool TTraiterCalculTotal::TraiterArticle(TypeAffOccupation& ALigne)
{
    TBaseXiOV& b = FBase;
    // Once a row: the weeks of a row take microseconds, letting messages through at each of
    // them cost more than the rates themselves.
    if (FInterrompre && FInterrompre())
        return true;
    TGardeCurseur garde{b.XiRessource()->_Courant()};
    // A resource that cannot be reached leaves the row as it is; false still means "not
    // interrupted", so the caller can go on.
    if (!b.XiRessource()->_Courant()->Acceder(ALigne.NumeroRessource))
        return false;
    const TypeRessource r = b.XiRessource()->_Courant()->Contenu;
    if (FListeSalles && r.Genre == TypeGenreRessource::Salle && r.NombreSalles > 1) {
        // Starting from 0 gives an unused group the total 0, shown as a count, rather than the
        // blank of -1.
        int32_t plus = 0;
        PourChaqueSemaineDe(FDomaine, [&](uint32_t s) { plus = std::max(plus, ALigne.TauxOccupation[s]); });
        ALigne.Total = plus;
        return false;
    }
    const TParametresTemps& temps = *b.ParametresTemps();
    const int64_t pph = temps.PlacesParHeureValides() ? int64_t(temps.PlacesParHeure()) : 0;
    const bool feriesComptent = ParametresOccupation(b).FOccupationCompterJoursFeries;
    uint32_t exclues = 0;
    int64_t total = 0;
    for (uint32_t s = 1; s <= TypeDomaine::NombreSemainesAnnee; ++s) {
        if (!DomaineContient(FDomaine, s))
            continue;
        int32_t& valeur = ALigne.TauxOccupation[s];
        if (!FEnTaux) {
            total += valeur;
            continue;
        }
        const TSemaine& semaineCommune = Semaine(s, r.Genre);
        if (!feriesComptent && semaineCommune.Feriee) {
            ++exclues;
            continue;
        }
        TypeDomaine semaine;
        semaine.Ajouter(s);
        // Whole places, rounded down: 90 minutes at 4 places an hour are 6 places, and 20 minutes
        // at 2 an hour are 0.
        const int64_t placesOccupees = int64_t(valeur) * pph / 60;
        const uint32_t p = semaineCommune.Places;
        const uint32_t h = semaineCommune.Exclues;
        bool exclue = false;
        if (FModeCalculTotal) {
            // This test keeps the unsigned p - h from wrapping or being zero. With 6 places
            // occupied, p = 50 and h = 10, the rate is 600 / 40 = 15.
            if (h >= p) {
                valeur = 100;
                exclue = true;
            } else {
                valeur = ArrondirOccupation(double(placesOccupees) * 100.0 / double(p - h));
            }
        } else {
            const uint32_t u = PlacesIndisponibles(b, semaine);
            // The walk for available places is skipped when the unavailable and excluded places
            // already fill the week; a walk that finds none ends in the same exclusion.
            const uint32_t disponibles = u + h >= p ? 0 : PlacesDisponiblesDuDomaine(b, semaine);
            if (disponibles == 0) {
                valeur = 0;
                exclue = true;
            } else {
                valeur = ArrondirOccupation(double(placesOccupees) * 100.0 / double(disponibles));
            }
        }
        if (exclue)
            ++exclues;
        else
            total += valeur;
    }
    if (FEnTaux) {
        // Testing the excluded weeks first avoids a division by zero. With 4 weeks, one excluded,
        // rates of 80, 100 and 60 give 240 / 3 = 80.
        if (exclues >= FNbSemaines || total == 0)
            ALigne.Total = -1;
        else
            ALigne.Total = ArrondirOccupation(double(total) / double(FNbSemaines - exclues));
    } else {
        ALigne.Total = int32_t(total);
    }
    return false;
}

const TTraiterCalculTotal::TSemaine& TTraiterCalculTotal::Semaine(uint32_t ASemaine, TypeGenreRessource AGenre)
{
    // The excluded places count the lunch break of the kinds it applies to: one entry a kind.
    TSemaine& semaine = FSemaines[{ASemaine, int(AGenre)}];
    if (!semaine.Connue) {
        TypeDomaine une;
        une.Ajouter(ASemaine);
        semaine.Feriee = SemaineFeriee(FBase, ASemaine);
        semaine.Places = PlacesDuDomaine(FBase, une);
        semaine.Exclues = PlacesExcluesSemaine(FBase, une);
        semaine.Connue = true;
    }
    return semaine;
}

} // namespace orv
