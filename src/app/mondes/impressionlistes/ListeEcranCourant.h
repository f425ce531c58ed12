#pragma once
// What the current display shows, as a print takes it: the display of one kind in view (the
// current display, else the primary list), and the selection of the resource list of one kind that the current display shows first, as a
// list print takes it: the resources of its selected rows in the rows' order, and the relations
// of those rows with the resources selected under each sub-family, as the list files them for
// the program at each change of its selection. Nothing when the display shows no such list.
//
//   IFicheListeCoursManques* fiche = AffichageEnVue<IFicheListeCoursManques>();
//   const std::vector<uint32_t> salles = SelectionTrieeEcranCourant(TypeGenreListe::GL_Salle);
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "display/arbre/InterfacesAffichage.h"
#include "printing/panneauliste/ColonnesListeEcran.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace orv {

struct IAffichageListeOV;
struct ISelectionFamille;
class TSXSkinListe;
enum class TypeGenreListe : uint8_t;

// The display engine's current display and primary list; null without them.
IAffichage* AffichageEcranCourant();
IAffichageListe* ListePrimaireEcranCourant();

// The display of kind T in view: the current display when it is one, else the primary list when
// it is one; null otherwise.
template <class T>
T* AffichageEnVue()
{
    if (auto* affichage = dynamic_cast<T*>(AffichageEcranCourant()))
        return affichage;
    return dynamic_cast<T*>(ListePrimaireEcranCourant());
}

// Null when the current display shows no list of that kind first.
IAffichageListeOV* ListeEcranCourant(TypeGenreListe AGenre);
std::vector<uint32_t> SelectionTrieeEcranCourant(TypeGenreListe AGenre);
std::vector<uint32_t> RelationsSelectionneesEcranCourant(TypeGenreListe AGenre);
IPtr<ISelectionFamille> SelectionParFamilleEcranCourant(TypeGenreListe AGenre);
// The columns that list shows, as they stand, its columns of the kind AListeEcran in the
// catalogue: what a print opened from it follows.
std::optional<TColonnesListeEcran> ColonnesListeEcranCourant(TypeGenreListe AGenre, TypeEnumereListe AListeEcran);
// That list's skinned list, whose columns say the cells a print of it reads.
const TSXSkinListe* ListeSkinneeEcranCourant(TypeGenreListe AGenre);

} // namespace orv
