/*
 * Builds the category lines for letter templates, one title line per recipient kind followed by
 * that kind's categories.
 */
#include "screens/messagerie/modeles/CategoriesMessage.h"

namespace orv {

namespace {

using G = TypeGenreIndividuMessage;
using CM = TypeCategorieMessage;

void AjouterCategoriesDuGenre(G AGenre, std::vector<TypeCategorieLettre>& ALignes)
{
    std::vector<CM> categories;
    switch (AGenre) {
    case G::GIM_Enseignant:
        categories = {CM::CM_Divers};
        break;
    case G::GIM_Etudiant:
        categories = {CM::CM_Divers, CM::CM_Absence};
        break;
    case G::GIM_Parent:
        categories = {CM::CM_Absence};
        break;
    }
    // A value outside the three kinds leaves the vector empty; returning here keeps back() from
    // being called on it.
    if (categories.empty())
        return;
    // The title line carries the kind's last category: a student gives the title with CM_Absence,
    // then CM_Divers, then CM_Absence.
    ALignes.push_back({AGenre, categories.back(), TexteAffichage(AGenre), true});
    for (CM c : categories)
        ALignes.push_back({AGenre, c, TexteAffichage(c), false});
}

} // namespace

std::vector<TypeCategorieLettre> ConstruireCategoriesMessage(std::optional<TypeGenreIndividuMessage> AGenre,
                                                             bool AGestionParEleves)
{
    std::vector<TypeCategorieLettre> lignes;
    // A given kind is listed even when AGestionParEleves is false; without one, the result has 7
    // lines when it is true and 2 when it is false.
    if (AGenre) {
        AjouterCategoriesDuGenre(*AGenre, lignes);
        return lignes;
    }
    AjouterCategoriesDuGenre(G::GIM_Enseignant, lignes);
    if (AGestionParEleves) {
        AjouterCategoriesDuGenre(G::GIM_Etudiant, lignes);
        AjouterCategoriesDuGenre(G::GIM_Parent, lignes);
    }
    return lignes;
}

} // namespace orv
