#pragma once
// The rows of the category pick-list a new letter template takes its category from: for each
// recipient kind, a title row (the kind's name) then one row per category a template to that
// kind may have (teachers: miscellaneous; students: miscellaneous and absence; parents:
// absence). Without a kind given: teachers, and students and parents when the base manages
// students one by one.
//
//   for (const TypeCategorieLettre& c : ConstruireCategoriesMessage({}, gestionParEleves)) ...
//
// Threads: any (reads the translations).

#include "domain/messages/EnumerationsMessages.h"

#include <QString>

#include <optional>
#include <vector>

namespace orv {

struct TypeCategorieLettre
{
    TypeGenreIndividuMessage Genre = TypeGenreIndividuMessage::GIM_Enseignant;
    TypeCategorieMessage Categorie = TypeCategorieMessage::CM_Divers;
    QString LibelleCategorie;
    bool EstTitre = false;
};

// In display order: kinds in value order, each kind's title first.
std::vector<TypeCategorieLettre> ConstruireCategoriesMessage(std::optional<TypeGenreIndividuMessage> AGenre,
                                                             bool AGestionParEleves);

} // namespace orv
