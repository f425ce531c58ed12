#pragma once
// The selection of the resource list of one kind that the current display shows first, as a
// list print takes it: the resources of its selected rows in the rows' order, and the relations
// of those rows with the resources selected under each sub-family, as the list files them for
// the program at each change of its selection. Nothing when the display shows no such list.
//
//   const std::vector<uint32_t> salles = SelectionTrieeEcranCourant(TypeGenreListe::GL_Salle);
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"

#include <cstdint>
#include <vector>

namespace orv {

struct IAffichageListeOV;
struct ISelectionFamille;
enum class TypeGenreListe : uint8_t;

// Null when the current display shows no list of that kind first.
IAffichageListeOV* ListeEcranCourant(TypeGenreListe AGenre);
std::vector<uint32_t> SelectionTrieeEcranCourant(TypeGenreListe AGenre);
std::vector<uint32_t> RelationsSelectionneesEcranCourant(TypeGenreListe AGenre);
IPtr<ISelectionFamille> SelectionParFamilleEcranCourant(TypeGenreListe AGenre);

} // namespace orv
