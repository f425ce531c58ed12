#pragma once
// The linked resources a course grid also shows, per the user's preference: a class with its
// parts, a group with its members, a part with its class or its linked parts, a room group with
// its rooms, a room with its group. Read in the reverse direction (where may a course's block
// show), a class's parts and a part's class exchange their meaning, and a room group with its
// rooms becomes a room with its group.

#include "grid/cours/PreferencesGrilleCours.h"

#include "values/conteneurs/RessourceEx.h"

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

// The association options of the preference.
uint8_t OptionsRessourcesLiees(TypeEnsembleCoursAAfficherRessourceLiee APreference, bool ASensInverse);
// The resources and those associated with them under the options, without duplicates (students
// are kept as they are).
std::vector<TypeRessourceEx> AvecRessourcesLiees(TBaseXiOV& AXiB, const std::vector<TypeRessourceEx>& ARessources,
                                                 uint8_t AOptions);

} // namespace orv
