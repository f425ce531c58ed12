/*
 * Builds the fields of a merge family and stores them. A field is constructed first, then given
 * its kind and menu flag by a separate call, and last handed to the list, which owns it and
 * indexes it by tag name. The text table alignment stands apart: it uses no field state and
 * measures through the caller's width function.
 */
#include "mail/rubriques/RubriqueItem.h"

#include <QDebug>

#include <algorithm>

namespace orv {

TRubriqueItem::TRubriqueItem(TRubriques* ARubriques, const QString& ASousMenu, const QString& ALibelle,
                             const QString& ABalise)
    : FRubriques(ARubriques), FBalise(ABalise), FLibelle(ALibelle), FSousMenu(ASousMenu)
{
    if (ABalise.contains(QLatin1Char(' '))) {
        qDebug().noquote() << QStringLiteral("Les espaces sont interdits dans les noms de balises (correcteur ortho) ") + ABalise;
    }
}

void TRubriqueItem::AppliquerValeursInitiales()
{
    // These virtual calls would not reach a derived override from the base constructor, hence the
    // separate step. It overwrites any kind or flag set earlier.
    FTypeBalise = TypeBaliseInitial();
    FMenuFin = MenuFinInitial();
}

QString TRubriqueItem::GetBaliseAInsererSimple(const QString& ABalise)
{
    return QChar(0x00AB) + ABalise + QChar(0x00BB);
}

void TRubriqueItem::GetTableauTexteAligne(std::vector<QStringList>& ATableau, QChar AChar, int ANbCaracteresSeparation,
                                          const TLargeurTexte& ALargeur)
{
    int colonnes = 0;
    for (const QStringList& l : ATableau) {
        colonnes = std::max(colonnes, static_cast<int>(l.size()));
    }
    if (colonnes < 2) {
        return;
    }
    // With one unit per character, two separators and cells "ab" and "abcd", the target is 6: "ab"
    // becomes 4 wide, then takes two more fill characters. With wider fill characters a cell may
    // end slightly past the target.
    const QString separation(ANbCaracteresSeparation, AChar);
    for (int c = 0; c + 1 < colonnes; ++c) {
        // The widest cell by drawn width (the first of equal widths).
        QString plusLarge;
        int largeurMax = -1;
        for (const QStringList& l : ATableau) {
            if (c < l.size()) {
                const int w = ALargeur(l[c]);
                if (w > largeurMax) {
                    largeurMax = w;
                    plusLarge = l[c];
                }
            }
        }
        const int cible = ALargeur(plusLarge + separation);
        for (QStringList& l : ATableau) {
            // Rows may have different lengths; a short row is skipped for the columns it lacks.
            if (c < l.size()) {
                QString cellule = l[c] + separation;
                // A fill character of no width would never reach the target.
                for (int w = ALargeur(cellule); w < cible;) {
                    cellule += AChar;
                    const int suivante = ALargeur(cellule);
                    if (suivante <= w) {
                        break;
                    }
                    w = suivante;
                }
                l[c] = cellule;
            }
        }
    }
}

TRubriqueItem* TListeItems::AjouterItems(Possede<TRubriqueItem> AItem)
{
    TRubriqueItem* i = AItem.get();
    FStockage.push_back(std::move(AItem));
    // The index points at the heap object, so growth of the vector leaves it valid. A repeated tag
    // name keeps both fields by position, but lookup finds the later one.
    FLookup.insert(i->Balise(), i);
    return i;
}

TRubriqueItem* TListeItems::TrouverItem(int APosition) const
{
    return APosition >= 0 && APosition < NombreItems() ? FStockage[static_cast<size_t>(APosition)].get() : nullptr;
}

} // namespace orv
