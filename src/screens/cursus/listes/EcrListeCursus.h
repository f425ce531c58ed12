#pragma once
// TFicheListeCursus: the cursus list, primary list of the cursus display: the curriculum list
// screen (TFicheListeCursusModules) over cursus. One row per cursus of the user's extraction, or
// the cursus grouped under the sub-families of a cursus family; the creation row, in-place
// edits of code, name, sub-families, owner and visibility, deletion after confirmation. Its
// selection is published in the GL_Cursus entry of InfosListes (the cursus detail and the menus
// read it), and GenreListeCourante is GL_Cursus while it exists.
//
//   TFicheListeCursus::Enregistrer(registre, [&]() -> IMondeListeCursus* { return monde.get(); });
//
// Threads: the user-interface thread only.

#include "presentation/colonnes/EnumereListe.h"
#include "screens/cursus/listes/AffichageListeCursus.h"
#include "screens/cursus/listes/FicheListeCursusModules.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXiOV;
class TRegistreClassesCadres;
struct IMondeListeCursus;

// The cursus as a kind of the curriculum list screen (its members in EcrListeCursus.cpp).
using TGenreListeCursus = TGenreListeCursusModules<TGenreTableCursus, IMondeListeCursus, TypeGenreListe::GL_Cursus,
                                                   TypeEnumereListe::ListeAffichageCursus>;

extern template class TFicheListeCursusModules<TGenreListeCursus>;

class TFicheListeCursus final : public TFicheListeCursusModules<TGenreListeCursus>
{
public:
    static constexpr const char* NomClasse = "TFicheListeCursus";
    using TFournisseurMonde = std::function<IMondeListeCursus*()>;
    using TFicheListeCursusModules::TFicheListeCursusModules;

    // The factory under the class name: the world of the open base, the registry's placeholder
    // without one.
    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);
};

// Deletes the cursus of the shared GL_Cursus selection after confirmation (cursus in use and
// vanished ones are never sent to the service), then refreshes the current display
// (AActualiser, may be empty); the menus' deletion of the selection.
void SupprimerCursusSelectionnes(TBaseXiOV& ABase, const std::function<void()>& AActualiser);

} // namespace orv
