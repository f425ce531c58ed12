/*
 * Page arithmetic of the row builder, plus the mapping from list genre to printed genre. Padding
 * and page count both depend on the lines per page, and 0 there means no padding and no pages.
 */
#include "screens/impression/coursderessource/ConstructeurImpressionCours.h"

namespace orv {

TConstructeurImpression::TConstructeurImpression(TypeGenreListe AGenreListe, const TOptionsEmailOV* AOptionsEmail)
    : FOptionsEmail(AOptionsEmail), FGenreListe(AGenreListe)
{
}

void TConstructeurImpression::CompleterPage()
{
    // Without lines a page nothing could ever end one.
    if (FNombreLigneParPage == 0)
        return;
    // Stops when the position wraps to 0, so a page filled exactly gets no blank line.
    while (PositionDansPage() != 0)
        AjouterLignesVides(1);
}

uint32_t TConstructeurImpression::NombrePages(uint32_t ANombreLignes) const
{
    if (ANombreLignes == 0 || FNombreLigneParPage == 0)
        return 0;
    // Rounds up: 61 lines at 60 a page give 120 / 60 = 2.
    return (ANombreLignes + FNombreLigneParPage - 1) / FNombreLigneParPage;
}

TypeGenreRessourceGrilleImp GenreImprimeDeListe(TypeGenreListe AGenre)
{
    switch (AGenre) {
    case TypeGenreListe::GL_Classe: return TypeGenreRessourceGrilleImp::ClasseImp;
    case TypeGenreListe::GL_Groupe: return TypeGenreRessourceGrilleImp::GroupeImp;
    case TypeGenreListe::GL_Eleve: return TypeGenreRessourceGrilleImp::EleveImp;
    default: return TypeGenreRessourceGrilleImp::ProfesseurImp;
    }
}

} // namespace orv
