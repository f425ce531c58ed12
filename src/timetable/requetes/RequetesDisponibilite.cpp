/*
 * Works out the weeks in which a resource's unavailability records, taken together, fill every
 * place of the week. Each record marks its range of places in the weeks it covers, then the full
 * weeks are collected.
 */
#include "timetable/requetes/RequetesDisponibilite.h"

#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/requetes/internal/LectureArticles.h"
#include "timetable/requetes/internal/Semaines.h"

#include <algorithm>
#include <array>
#include <vector>

namespace orv {

TRequetesDisponibilite::TRequetesDisponibilite(TXiDisponibiliteRessource* AXiDisponibiliteRessource,
                                               TParametresTemps* AParametresTemps)
    : FXiDisponibiliteRessource(AXiDisponibiliteRessource),
      FParametresTemps(AParametresTemps)
{
}

TypeDomaine TRequetesDisponibilite::DomaineRessourceTotalementIndisponible(uint32_t ANoRessource) const
{
    const uint32_t placesParSemaine = FParametresTemps->NONPLACE();
    // The unavailable places of each week 1..52, one bit per place of the week.
    std::array<std::vector<bool>, TypeDomaine::NombreSemainesAnnee + 1> places;
    for (uint32_t n : FXiDisponibiliteRessource->NumerosArticlesDeRessourceNumero(ANoRessource)) {
        const TypeDisponibiliteRessource* d = detail::LireArticle(FXiDisponibiliteRessource, n);
        // PlaceFin is inclusive. With a week of 0 places every record is skipped here, so the
        // subtraction below cannot wrap around.
        if (!d || d->Genre != TypeGenreDisponibilite::GRDisponibilite || d->PlaceFin < d->PlaceDebut ||
            d->PlaceDebut >= placesParSemaine)
            continue;
        // With 50 places, a record 40 to 60 is cut to 40 to 49.
        const uint32_t fin = std::min(d->PlaceFin, placesParSemaine - 1);
        detail::PourChaqueSemaine(d->DomaineDisponibilite, [&](uint32_t ASemaine) {
            std::vector<bool>& semaine = places[ASemaine];
            semaine.resize(placesParSemaine);
            std::fill(semaine.begin() + d->PlaceDebut, semaine.begin() + fin + 1, true);
        });
    }
    TypeDomaine resultat;
    // A week without any record keeps an empty vector, for which all_of would answer true; the
    // size test rules it out.
    for (uint32_t s = 1; s <= TypeDomaine::NombreSemainesAnnee; ++s)
        if (placesParSemaine > 0 && places[s].size() == placesParSemaine &&
            std::all_of(places[s].begin(), places[s].end(), [](bool b) { return b; }))
            resultat.Ajouter(s);
    return resultat;
}

} // namespace orv
