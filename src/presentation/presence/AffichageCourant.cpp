#include "presentation/presence/AffichageCourant.h"

namespace orv {

namespace {
TypeGenreListe GGenreListePrimaire = 0;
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

void ReinitialiserAffichageCourant()
{
    GGenreListePrimaire = 0;
    GGenreListeRessources = GenreListeProfesseurs;
}

} // namespace orv
