#pragma once
// What the current list's selection brings into the course creation form ("Avec toutes les
// ressources sélectionnées..."): one selected subject; the teachers, classes or rooms of the
// selected rows that the connected user may modify, with the subject of a single selected
// teacher when he teaches only one; one selected group; the classes, parts and groups of the first
// selected student. Other lists bring nothing.
//
//   TypePreRemplissageCreation p = PreRemplissageSelonListe(base, TypeGenreListe::GL_Professeur, {rangee},
//                                                            [](uint32_t r) { return !protegee(r); });
//
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "screens/cours/creation/CreationCours.h"

#include <functional>
#include <vector>

namespace orv {

class TBaseXiOV;

// ASelection: the members of the current list's selection set (subjects for the subject list,
// students for the student list, resource-pair rows for the resource lists).
// ARessourceModifiable: whether the connected user may put that resource in a course.
TypePreRemplissageCreation PreRemplissageSelonListe(TBaseXiOV& ABase, TypeGenreListe AGenre,
                                                    const std::vector<uint32_t>& ASelection,
                                                    const std::function<bool(uint32_t)>& ARessourceModifiable);

} // namespace orv
