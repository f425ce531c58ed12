/*
 * Looks up the blank resource of each kind up to Salle, creates it if allowed, and records its
 * number.
 */
#include "domain/ressources/GestionnaireArticlesInitiauxRessource.h"

#include "domain/ressources/Ressource.h"

namespace orv {

void TGestionnaireArticlesInitiauxRessource::GererArticleVide(bool ARechercheSeule)
{
    for (uint32_t g = 0; g <= uint32_t(TypeGenreRessource::Salle); ++g) {
        const auto genre = TypeGenreRessource(g);
        TypeRessource masque;
        masque.Genre = genre;
        // The mask sets just the kind; code and name keep their defaults.
        uint32_t n = FTable->FIndexParGenreEtCodeEtNom->TrouverNumero(masque);
        if (n == 0 && !ARechercheSeule) {
            TypeRessource vide;
            FTable->InitialiserRessource(vide, genre);
            n = FTable->CreerCS(vide);
        }
        // A search that finds nothing records 0.
        FTable->SetNumeroArticleVide(genre, n);
    }
}

} // namespace orv
