/*
 * Sizes a grid of texts and guards its cells, so that reading outside it gives an empty text or a
 * zero width and writing there does nothing.
 */
#include "mail/rubriques/TypesRubriques.h"

namespace orv {

void TDefinitionTableau2D::Init(int ANbLig, int ANbCol)
{
    // A negative count becomes 0, as it would turn into a huge size in the assign below.
    FNbLig = ANbLig < 0 ? 0 : ANbLig;
    FNbCol = ANbCol < 0 ? 0 : ANbCol;
    // Replaces the rows of an earlier Init; the column widths are left as they were.
    FTableau.assign(static_cast<size_t>(FNbLig), QStringList());
    for (QStringList& ligne : FTableau) {
        for (int c = 0; c < FNbCol; ++c) {
            ligne.append(QString());
        }
    }
}

QString TDefinitionTableau2D::Cellule(int ALigne, int AColonne) const
{
    return ALigne >= 0 && ALigne < FNbLig && AColonne >= 0 && AColonne < FNbCol
               ? FTableau[static_cast<size_t>(ALigne)][AColonne]
               : QString();
}

void TDefinitionTableau2D::SetCellule(int ALigne, int AColonne, const QString& ATexte)
{
    if (ALigne >= 0 && ALigne < FNbLig && AColonne >= 0 && AColonne < FNbCol) {
        FTableau[static_cast<size_t>(ALigne)][AColonne] = ATexte;
    }
}

int TDefinitionTableau2D::LargeurColonne(int AColonne) const
{
    return AColonne >= 0 && static_cast<size_t>(AColonne) < FLargeursCols.size() ? FLargeursCols[static_cast<size_t>(AColonne)]
                                                                                  : 0;
}

} // namespace orv
