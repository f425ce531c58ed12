#pragma once
// What every list screen does when the composition lays it out: the list takes the size
// class's font size and row height, each of its columns the width the column catalogue keeps
// for that class, and the rectangle it is given shrinks to its columns (never wider).
//
//   AppliquerCompositionListe(*Liste(), [&](const QString& n, uint8_t g) { return catalogue(n, g); }, info, rect);
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QRect;

namespace orv {

class TSXSkinListe;
struct TypeInfoRetaillage;

// The catalogued width of a column of this list for a column-size kind; none when the catalogue
// has no entry for it.
using TLargeurCatalogueColonne = std::function<std::optional<int32_t>(const QString& ANomColonne, uint8_t AGenreTaille)>;

void AppliquerCompositionListe(TSXSkinListe& AListe, const TLargeurCatalogueColonne& ALargeur,
                               const TypeInfoRetaillage& AInfo, QRect& ARect);

} // namespace orv
