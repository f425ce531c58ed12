#pragma once
// TFicheListeModules: the module list, primary list of the module display ("MODULES" of the
// modules and cursus tab): the curriculum list screen (TFicheListeCursusModules) over modules.
// One row per module the user may see, or the modules grouped under the sub-families of a module
// family; the creation row, in-place edits of code, name, families, owner and visibility,
// deletion after confirmation. Its selection is published in the GL_Module entry of InfosListes
// (each module once, whatever the headings it shows under; the module detail and the menus read
// it), and GenreListeCourante is GL_Module while it exists.
//
//   TFicheListeModules::Enregistrer(registre, [&]() -> IMondeListeModules* { return monde.get(); });
//
// Threads: the user-interface thread only.

#include "presentation/colonnes/EnumereListe.h"
#include "screens/cursus/modules/AffichageListeModule.h"
#include "screens/cursus/listes/FicheListeCursusModules.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXiOV;
class TRegistreClassesCadres;
struct IMondeListeModules;

// The modules as a kind of the curriculum list screen (its members in EcrListeModule.cpp).
using TGenreListeModules = TGenreListeCursusModules<TGenreTableModules, IMondeListeModules, TypeGenreListe::GL_Module,
                                                    TypeEnumereListe::ListeAffichageModule>;

extern template class TFicheListeCursusModules<TGenreListeModules>;

class TFicheListeModules final : public TFicheListeCursusModules<TGenreListeModules>
{
public:
    static constexpr const char* NomClasse = "TFicheListeModules";
    using TFournisseurMonde = std::function<IMondeListeModules*()>;
    using TFicheListeCursusModules::TFicheListeCursusModules;

    // The factory under the class name: the world of the open base, the registry's placeholder
    // without one.
    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);

    // 0 the modules of the base, 1 those the user may see, 2 the extracted ones among them.
    uint32_t NombreModulesSelonExtraction(int32_t AGenre);
};

// Deletes the modules of the shared GL_Module selection after confirmation (modules in a cursus
// and vanished ones are never sent to the service), then refreshes the current display
// (AActualiser, may be empty); the menus' deletion of the selection. Whether the user confirmed.
bool SupprimerModulesSelectionnes(TBaseXiOV& ABase, const std::function<void()>& AActualiser);

} // namespace orv
