#pragma once
// For tests: a user's drags on the title row of a list on show, which size a column by its
// title's right edge and move a column by its title, and the checks of what the list then shows.

#include "controls/listes/OzMStringList.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <cstdint>
#include <functional>

namespace orv::test {

// The title row: the last fixed row, or the one above it when that one is the creation row
// (a press there starts a creation, not a move).
inline int32_t LigneTitres(const TOzMStringList& AListe)
{
    const bool creation = (AListe.OzMOptions() & AvecCreation) && AListe.Editable;
    return AListe.FixedRows() - (creation ? 2 : 1);
}

// The title cell of that grid column (from 0); a cell out of sight fails the test and gives an
// empty rectangle.
inline QRect TitreEnVue(TOzMStringList& AListe, int32_t AColonne)
{
    const QRect titre = AListe.CellRect(AColonne, LigneTitres(AListe));
    EXPECT_FALSE((titre & AListe.viewport()->rect()).isEmpty())
        << "column " << AColonne << " of " << AListe.ColCount() << " is not on show";
    return titre;
}

// A press, move and release on the viewport, as a drag of the mouse does.
inline void Glisser(TOzMStringList& AListe, QPoint ADepart, QPoint AArrivee)
{
    QWidget* vue = AListe.viewport();
    QTest::mousePress(vue, Qt::LeftButton, {}, ADepart);
    QTest::mouseMove(vue, AArrivee);
    QTest::mouseRelease(vue, Qt::LeftButton, {}, AArrivee);
    QApplication::processEvents();
}

// The right edge of that column's title dragged by ADecalage pixels (positive widens).
inline void TirerBordTitre(TOzMStringList& AListe, int32_t AColonne, int32_t ADecalage)
{
    const QRect titre = TitreEnVue(AListe, AColonne);
    if (titre.isEmpty())
        return;
    const QPoint bord(titre.right() + 1, titre.center().y());
    Glisser(AListe, bord, bord + QPoint(ADecalage, 0));
}

// That column's title dragged onto the title of the column ACible (grid columns from 0).
inline void GlisserTitre(TOzMStringList& AListe, int32_t AColonne, int32_t ACible)
{
    const QRect titre = TitreEnVue(AListe, AColonne);
    const QRect cible = TitreEnVue(AListe, ACible);
    if (titre.isEmpty() || cible.isEmpty())
        return;
    Glisser(AListe, titre.center(), cible.center());
}

// A column as it was before the drags: its name, width and place in the column order.
struct TColonneGlissee
{
    QString Nom;
    int32_t Largeur = 0;
    int32_t Rang = 0;
};
using TVerificationGlisser = std::function<void(const TColonneGlissee&)>;

// The column at that grid place (from 0) widened by ADecalage at its title's edge, then its
// title dropped on the first column's: the list must show the new width, then the new order.
// AApresTaille and AApresDeplacement read what the list kept after each drag.
inline void TaillerPuisDeplacer(TOzMStringList& AListe, int32_t AColonne, int32_t ADecalage,
                                const TVerificationGlisser& AApresTaille, const TVerificationGlisser& AApresDeplacement)
{
    TColonneGlissee c;
    c.Nom = AListe.NomColonneAffichee(AColonne + 1);
    ASSERT_FALSE(c.Nom.isEmpty()) << "no column " << AColonne << " on show";
    c.Largeur = AListe.LargeurColonneParNom(c.Nom);
    c.Rang = AListe.PositionOrdreColonneParNom(c.Nom);
    TirerBordTitre(AListe, AColonne, ADecalage);
    EXPECT_EQ(AListe.LargeurColonneParNom(c.Nom), c.Largeur + ADecalage) << c.Nom.toStdString();
    if (AApresTaille) {
        AApresTaille(c);
    }
    GlisserTitre(AListe, AColonne, 0);
    EXPECT_EQ(AListe.NomColonneAffichee(1), c.Nom);
    if (AApresDeplacement) {
        AApresDeplacement(c);
    }
}

} // namespace orv::test
