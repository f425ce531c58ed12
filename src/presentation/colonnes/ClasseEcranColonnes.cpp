/*
 * Converts the size number noted in the display state, clamping it so out-of-range values take the
 * nearest screen class.
 */
#include "presentation/colonnes/ClasseEcranColonnes.h"

#include "users/parametres/EtatSession.h"

#include <algorithm>

namespace orv {

TypeGenreResolution ClasseEcranColonnes()
{
    return TypeGenreResolution(std::clamp<int32_t>(EtatTailleAffichage().GenreTailleColonneCourant, 0,
                                                   int32_t(TypeGenreResolution::Taille1600X1200)));
}

} // namespace orv
