#pragma once
// The titles of the columns this unit catalogues itself: by column name (compared with regard to
// case), a short and a long title, each a translation key (with its French text for a program
// started without language module), a fixed text, or two keys joined by " - ". The titles depend
// on the name only, never on the list kind. Columns that no row covers (the dummies, the parents
// columns, which their helper titles, and the apprenticeship-centre teacher columns, which their
// screens title) keep the titles they have.
//
//   if (TitresColonneParNom(infos.NomColonne, infos)) ...   // LibelleCourt and LibelleLong set

#include <QString>

namespace orv {

struct TypeInfosColonne;

// Sets LibelleCourt then LibelleLong from the row of the name, translated now in the current
// language; false (the entry untouched) when no row has that name.
bool TitresColonneParNom(const QString& ANomColonne, TypeInfosColonne& AInfos);

} // namespace orv
