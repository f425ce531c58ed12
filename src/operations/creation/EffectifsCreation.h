#pragma once
// The head counts of the course being created: the computed head count (the largest sum, over
// the stretches of the year on which the same groups, classes, parts and options take part, of
// their head counts, a class or part already counted through a listed group left out), and the
// weekly excesses of the head count over the rooms (what the rooms of a sheet cannot seat, week
// by week), which the room mark of the creation form and the selection dialog read.
//
//   uint32_t max = 0;
//   bool aucune = CalculerEffectifFiche(fiche, ressources, max);
//   TexteEffectifCalcule(aucune, max);    // "-" or "25"
//
// Threads: the user-interface thread only.

#include "values/temps/Domaine.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace orv {

class IRessourcesCreation;
class TypeFicheCours;

// Entry i for week i + 1.
using TypeExcedentsHebdomadaires = std::array<uint32_t, 52>;

// True when no group, class, part or option rubric counts; AMax the computed head count.
bool CalculerEffectifFiche(const TypeFicheCours& AFiche, IRessourcesCreation& ARessources, uint32_t& AMax);
// "-" when no rubric counts or the head count is 0, else the head count.
QString TexteEffectifCalcule(bool AAucuneRubrique, uint32_t AMax);

// The excess of week i + 1 of one course (the courses of a sheet other than the creation form's),
// 0 when its rooms seat everybody; given the room left out (0 none).
using TExcedentsCours = std::function<TypeExcedentsHebdomadaires(uint32_t ACours, uint32_t ASaufSalle)>;

// By what uses the sheet: the creation form counts its rubrics week by week, an extraction form
// has none, another sheet takes for each week the largest excess of its courses (AExcedentsCours,
// none: all zeros), only of those that have the room left out when one is.
TypeExcedentsHebdomadaires ExcedentsEffectifHebdomadairesFiche(const TypeFicheCours& AFiche,
                                                               IRessourcesCreation& ARessources, uint32_t ASaufSalle,
                                                               const TExcedentsCours& AExcedentsCours = {});
// No week of ASemaines has an excess above the threshold.
bool ExcedentsHebdomadairesSousSeuilCreation(const TypeExcedentsHebdomadaires& AExcedents,
                                             const TypeDomaine& ASemaines, uint32_t ASeuil);

} // namespace orv
