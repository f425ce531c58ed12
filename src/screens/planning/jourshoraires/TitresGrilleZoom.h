#pragma once
// The titles of the day-by-time grids: one per day (columns of days), one per place boundary
// (rows of places, with the hour labels the user shows on screen), and one per column of a grid
// whose columns are the places of consecutive days (the day's title on the middle place only).
// With exactly one week the days are titled by their dates, otherwise by their names.

#include "domain/temps/JourOV.h"
#include "domain/temps/SemaineEtPlace.h"
#include "screens/planning/config/SaisieDirecteLibelleHoraire.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace orv {

struct TTempsJoursHoraires;
struct TypeDomaine;

// One title per day 1..7 that is in ADays and is a working day of the base.
void RemplirTitresJours(const TTempsJoursHoraires& ATemps, const TypeDomaine& ASemaines, const QString& AFormat,
                        QStringList& ATitres, TypeEnsembleJoursOV AJours);
// ANombrePlaces + 1 titles, one per place boundary; AInfos (when given) receives, for each, the
// place boundary its hour label shows (none for an empty title), for the direct entry of labels.
void RemplirTitresHoraires(const TTempsJoursHoraires& ATemps, uint32_t ANombrePlaces, QStringList& ATitres,
                           std::vector<std::optional<TInfosLibelleHoraire>>* AInfos = nullptr);
// One title per column; the days counted from APremierJourPlanning.
void RemplirTitresPlaces(const TTempsJoursHoraires& ATemps, uint32_t ANombreColonnes, const TypeDomaine& ASemaines,
                         const QString& AFormat, QStringList& ATitres, TypeJourOV APremierJourPlanning);

} // namespace orv
