#pragma once
// The (week, week-day) pairs of a presence: one week set per day of the week (1 to 7).

#include "domain/temps/ParametresTemps.h"
#include "timetable/requetes/internal/Semaines.h"
#include "values/temps/Domaine.h"

#include <array>
#include <cstdint>

namespace orv::detail {

class TJoursDePresence
{
public:
    explicit TJoursDePresence(const TParametresTemps& AParametresTemps) : FParametresTemps(AParametresTemps)
    {
        FParametresTemps.VerifierGrille();
    }

    // The week-day (1 to 7) of a place of the week.
    uint32_t JourDeLaPlace(uint32_t APlace) const
    {
        return uint32_t(FParametresTemps.JoursOuvres().IJourDansLaGrilleEnIJourOV(
            int32_t(APlace / FParametresTemps.FPlacesParJour)));
    }
    void Ajouter(uint32_t APlace, const TypeDomaine& ASemaines)
    {
        const uint32_t jour = JourDeLaPlace(APlace);
        if (jour >= 1 && jour <= 7)
            FJours[jour - 1] = Union(FJours[jour - 1], ASemaines);
    }
    // Weeks 1 to 52 of the seven sets, added up.
    uint32_t Nombre() const
    {
        uint32_t n = 0;
        for (const TypeDomaine& d : FJours)
            n += d.NombreSemaines();
        return n;
    }
    // For each week-day (Monday first), its weeks of presence.
    const std::array<TypeDomaine, 7>& ParJour() const { return FJours; }
    // The weeks with at least one day of presence.
    TypeDomaine Semaines() const
    {
        TypeDomaine semaines;
        for (const TypeDomaine& d : FJours)
            semaines = Union(semaines, d);
        return semaines;
    }

private:
    const TParametresTemps& FParametresTemps;
    std::array<TypeDomaine, 7> FJours{};
};

} // namespace orv::detail
