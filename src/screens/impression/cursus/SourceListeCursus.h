#pragma once
// What the printed list of the cursus reads: its rows as the cursus list shows them (family
// headings and cursus lines, each line with the text of every column and, one per line, the
// promotions that use the cursus), the printed columns in order with their widths in pixels,
// and the title of a column. The program fills it from the cursus display and the dialog's
// column list; tests hand fixed rows.
//
// Threads: the user-interface thread only.

#include "screens/cursus/ColonnesCursus.h"
#include "screens/impression/rapports/SourceListeFamilles.h"

#include <QString>
#include <QStringList>

#include <array>

namespace orv {

struct TLigneListeCursusImp
{
    // A family heading line, its text in Rubriques.
    bool EstFamille = false;
    QString Rubriques;
    // By TypeColonneCursus; the promotions column holds all of them in one text.
    std::array<QString, 9> Textes;
    // The promotions one a line, for "Une ligne par promotion".
    QStringList Promotions;
    bool Visible = false;
};

using TSourceListeCursus = TSourceListeFamilles<TLigneListeCursusImp, TypeColonneCursus>;

} // namespace orv
