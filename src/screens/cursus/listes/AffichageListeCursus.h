#pragma once
// The row table behind the cursus list (and its printout): one row per cursus of the user's
// extraction, or the cursus grouped under the sub-families of a cursus family (the heading of
// the cursus of no sub-family last, named "Sans rubrique"), sorted on one column then on name
// and code; texts computed when a row is first drawn; the heading protocol of the grouped lists
// (folding kept in the user's settings, headings that go with their last cursus, selection
// under its heading, type-ahead within the selection's heading).
//
//   TContexteAffichageListeCursus c{contexteCursus};  TGenreTableCursus::CompleterContexte(c);
//   TAffichageListeCursus liste(TypeColonneCursus::ColCursusLibelle, visibles, c);
//   liste.Initialiser(identFamille, 1, true, false);
//   TypeAffichageListeCursus ligne;
//   liste.GetElementDeRang(1, true, ligne);
//
// On the row: Numero is the cursus (0 on a heading); Rubriques is a heading's title, or a
// cursus row's sub-families in the family of the family column.
// Threads: the user-interface thread only.

#include "domain/cursus/Cursus.h"
#include "screens/cursus/ColonnesCursus.h"
#include "screens/cursus/listes/AffichageListeCursusModules.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

struct TypeAffichageListeCursus : TypeLigneListeCursusModules
{
    TypeCursus Cursus;
    QString PromotionsDuCursus;
};

// What the cursus table reads besides the base: the shared families, owners, headings and
// visibility. TGenreTableCursus::CompleterContexte fills what is left empty from the open base
// (the visibility of cursus for the connected user); tests hand in their own.
struct TContexteAffichageListeCursus : TContexteListeCursusModules
{
    using TContexteListeCursusModules::TContexteListeCursusModules;
};

// The cursus as a kind of the curriculum row table (its members in AffichageListeCursus.cpp).
using TGenreTableCursus =
    TGenreTableCursusModules<TypeCursus, TypeAffichageListeCursus, TypeColonneCursus, TContexteAffichageListeCursus>;

extern template class TAffichageListeCursusModules<TGenreTableCursus>;

using TAffichageListeCursus = TAffichageListeCursusModules<TGenreTableCursus>;

} // namespace orv
