/*
 * Maps a genre to the two run flags and holds the shared state in a function-local static.
 */
#include "operations/coherence/EtatVerificationCoherence.h"

namespace orv {

void TEtatVerificationCoherence::FixerGenre(TypeGenreVerification AGenre)
{
    // AvecExtraction gives Reparer false, Continuer true.
    Reparer = AGenre == TypeGenreVerification::AvecReparation;
    Continuer = AGenre != TypeGenreVerification::AvecArret;
}

TEtatVerificationCoherence& EtatVerificationCoherence()
{
    static TEtatVerificationCoherence etat;
    return etat;
}

} // namespace orv
