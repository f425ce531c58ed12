#pragma once
// IMondeListeCursus: the curriculum list's world over cursus (IMondeListeCursusModules), with
// the catalogue's widths by size class that the display composition gives the cursus list. The
// program answers it over the open base (app/mondes/cursus); tests over a small base and
// recording fakes.
//
// Threads: the user-interface thread only.

#include "screens/cursus/ColonnesCursus.h"
#include "screens/cursus/listes/MondeListeCursusModules.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace orv {

struct TContexteAffichageListeCursus;

struct IMondeListeCursus
    : IMondeListeCursusModules<TypeColonneCursus, TContexteAffichageListeCursus, TypeGenreFamilles::GF_Cursus>
{
    // The catalogue's width of the column ANomColonne for a column-size kind, which the display
    // composition gives the list at each layout; none when the catalogue keeps none.
    virtual std::optional<int32_t> LargeurCatalogueColonne(const QString& ANomColonne, uint8_t AGenreTaille) = 0;
};

} // namespace orv
