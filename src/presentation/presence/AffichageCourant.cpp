/*
 * Holds two display choices in file-local variables behind plain functions; the presence table
 * reads them while it is rebuilt.
 */
#include "presentation/presence/AffichageCourant.h"

namespace orv {

namespace {
TypeGenreListe GGenreListePrimaire = TypeGenreListe::GL_Aucune;
int32_t GGenreListeRessources = GenreListeProfesseurs;
} // namespace

TypeGenreListe GenreListePrimaireCourante()
{
    return GGenreListePrimaire;
}

void DefinirGenreListePrimaireCourante(TypeGenreListe AGenre)
{
    GGenreListePrimaire = AGenre;
}

int32_t GenreListeRessourcesCourante()
{
    return GGenreListeRessources;
}

void DefinirGenreListeRessourcesCourante(int32_t AGenre)
{
    GGenreListeRessources = AGenre;
}

// These values must match the initialisers above, so that a reset equals a fresh start.
void ReinitialiserAffichageCourant()
{
    GGenreListePrimaire = TypeGenreListe::GL_Aucune;
    GGenreListeRessources = GenreListeProfesseurs;
}

} // namespace orv
