#include "screens/parametres/familles/ProprietairesListeCourante.h"

#include "domain/enums/Enumerations.h"
#include "screens/listes/dialogues/FicheProprio.h"

namespace orv {

TypeRessourceProprio GenreProprioDeListe(TypeGenreListe AGenre)
{
    switch (AGenre) {
    case TypeGenreListe::GL_Matiere:
        return TypeRessourceProprio::Matiere;
    case TypeGenreListe::GL_Eleve:
        return TypeRessourceProprio::Eleve;
    case TypeGenreListe::GL_Module:
        return TypeRessourceProprio::Module;
    case TypeGenreListe::GL_Cursus:
        return TypeRessourceProprio::Cursus;
    default:
        return TypeRessourceProprio::Ressource;
    }
}

void ModifierProprietairesListeCourante(IMondeProprietairesListe& AMonde)
{
    const TypeGenreListe genre = AMonde.GenreListeCourante();
    if (AMonde.NombreSelectionnes(genre) <= 0 || AMonde.ModeConsultation())
        return;
    // An error of the dialog passes on and nothing is sorted; otherwise the list is sorted
    // again whatever the dialog answered, by the genre current once it is closed.
    AMonde.OuvrirProprietaire(GenreProprioDeListe(genre));
    const TypeGenreListe apres = AMonde.GenreListeCourante();
    if (apres == TypeGenreListe::GL_Professeur || apres == TypeGenreListe::GL_Classe ||
        apres == TypeGenreListe::GL_Groupe)
        AMonde.Trier(apres);
}

} // namespace orv
