#pragma once
// The title of a list column chosen by the room it has: the long title when its width in the
// font is not more than the room, the short one otherwise. Text widths are kept per font, since
// a header is painted again and again with the same few titles.
//
//   const QString& titre = ChoisirTitreSelonLargeur(police, rect.width(), infos.LibelleCourt, infos.LibelleLong);

#include "presentation/colonnes/EnumereListe.h"

#include <QString>

class QFont;
class QRect;

namespace orv {

class TCatalogueColonnes;

int LargeurTexteTitre(const QFont& APolice, const QString& ATexte);
const QString& ChoisirTitreSelonLargeur(const QFont& APolice, int ALargeur, const QString& ACourt,
                                        const QString& ALong);
// Positions the catalogue on (kind, name) and answers the title of that entry for the
// rectangle; false, the title emptied, when the column is not catalogued.
bool TitreColonneSelonLargeur(TCatalogueColonnes& ACatalogue, const QFont& APolice, const QRect& ARect,
                              TypeEnumereListe AListe, QString& ATitre, const QString& ANomColonne);

} // namespace orv
