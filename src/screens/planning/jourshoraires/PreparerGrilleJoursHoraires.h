#pragma once
// Turns a skinned cell grid into a day-by-time grid of the base's week: one column per chosen
// day, one row per place, black lines, the days titled by their dates when the set holds exactly
// one week (by their names otherwise) and the rows by the hour labels shown on screen.

#include "domain/temps/JourOV.h"

#include <cstdint>

namespace orv {

class TSXCustomGrille;
struct TTempsJoursHoraires;
struct TypeDomaine;

void PreparerGrilleJoursHoraires(TSXCustomGrille& AGrille, const TTempsJoursHoraires& ATemps,
                                 const TypeDomaine& ASemaines, uint32_t ANombreLignes, TypeEnsembleJoursOV AJours);

} // namespace orv
