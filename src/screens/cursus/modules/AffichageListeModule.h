#pragma once
// The row table behind the module list (and the printed module lists): one row per module the
// user may see, or the modules grouped under the sub-families of a module family (the heading
// of the modules of no sub-family last, named "Sans rubrique"), sorted on one column then on
// name and code; texts computed when a row is first drawn; the heading protocol of the grouped
// lists (folding kept in the user's settings, headings that go with their last module,
// selection under its heading, type-ahead within the selection's heading).
//
//   TContexteAffichageListeModule c{contexteCursus};  TGenreTableModules::CompleterContexte(c);
//   TAffichageListeModule liste(TypeColonneModule::ColModuleLibelle, visibles, c);
//   liste.Initialiser(identFamille, 1, true, false);
//   TypeAffichageListeModule ligne;
//   liste.GetElementDeRang(1, true, ligne);
//
// On the row: Numero is the module (0 on a heading); Rubriques is a heading's title, or a module
// row's sub-families in the family of the family column.
// Threads: the user-interface thread only.

#include "domain/cursus/Cursus.h"
#include "screens/cursus/listes/AffichageListeCursusModules.h"
#include "screens/cursus/modules/ColonnesModules.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

struct TypeAffichageListeModule : TypeLigneListeCursusModules
{
    TypeModule Module;
    QString CursusDuModule;
};

// What the module table reads besides the base: the shared families, owners, headings and
// visibility, and the visibility filter. TGenreTableModules::CompleterContexte fills what is
// left empty from the open base; tests hand in their own.
struct TContexteAffichageListeModule : TContexteListeCursusModules
{
    using TContexteListeCursusModules::TContexteListeCursusModules;

    // Whether the module passes the user's data filtering (empty: every module passes).
    std::function<bool(uint32_t AModule)> ModuleVisibleSelonFiltrage;
};

// The modules as a kind of the curriculum row table (its members in AffichageListeModule.cpp).
using TGenreTableModules =
    TGenreTableCursusModules<TypeModule, TypeAffichageListeModule, TypeColonneModule, TContexteAffichageListeModule>;

extern template class TAffichageListeCursusModules<TGenreTableModules>;

using TAffichageListeModule = TAffichageListeCursusModules<TGenreTableModules>;

} // namespace orv
