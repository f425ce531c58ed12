/*
 * Holds one conversion record for the process, built on first use.
 */
#include "business/grille/ConversionGrille.h"

namespace orv {

TConversionGrilleHoraire& ConversionGrilleHoraire()
{
    static TConversionGrilleHoraire conversion;
    return conversion;
}

} // namespace orv
