#pragma once
// The title of a list column chosen by the room it has: the long title when its width in the
// font is not more than the room, the short one otherwise. Text widths are kept per font, since
// a header is painted again and again with the same few titles.
//
//   const QString& titre = ChoisirTitreSelonLargeur(police, rect.width(), infos.LibelleCourt, infos.LibelleLong);

#include "presentation/colonnes/EnumereListe.h"

#include <QString>

#include <utility>
#include <vector>

class QFont;
class QRect;
class QWidget;

namespace orv {

class TCatalogueColonnes;
class TSXSkinListe;

int LargeurTexteTitre(const QFont& APolice, const QString& ATexte);
const QString& ChoisirTitreSelonLargeur(const QFont& APolice, int ALargeur, const QString& ACourt,
                                        const QString& ALong);
// The title of a family column: the family's name, or without family "Famille", "Fam." when
// that does not fit the room.
QString TitreFamilleSelonLargeur(const QFont& APolice, int ALargeur, const QString& ANomFamille);
// Positions the catalogue on (kind, name) and answers the title of that entry for the
// rectangle; false, the title emptied, when the column is not catalogued.
bool TitreColonneSelonLargeur(TCatalogueColonnes& ACatalogue, const QFont& APolice, const QRect& ARect,
                              TypeEnumereListe AListe, QString& ATitre, const QString& ANomColonne);

// Gives the list's title row (its first row) the height its shown columns' titles need, drawn
// bold at their widths as the headers draw them (the long title, or the short one when the long
// one does not fit, broken over lines): a title on two lines is not cut. Never lower than the
// list's row height; the titles are the catalogue's, by column name. ABoutons names the columns
// whose title has a button at its left (the family and occupation buttons) and that button.
void AjusterHauteurLigneTitres(TSXSkinListe& AListe,
                               const std::vector<std::pair<QString, const QWidget*>>& ABoutons = {});

} // namespace orv
