// The title cell of a column without a title: the cell and the line under it in the fixed colour.

#include "controls/listes/CelluleFixeVide.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

namespace orv {

namespace {

constexpr int32_t KFixeVide = 0x0000C0FF; // orange, 0x00BBGGRR

int32_t BgrFixeVide(const QColor& ACouleur)
{
    return ACouleur.red() | (ACouleur.green() << 8) | (ACouleur.blue() << 16);
}

TEST(CelluleFixeVide, RemplitLaCelluleEtLeTraitDessous)
{
    TOzMStringList liste;
    liste.SetBorderStyle(TBorderStyle::bsNone);
    liste.SetScrollBars(TScrollStyle::ssNone);
    liste.FixedColor = KFixeVide;
    liste.SetOptions(liste.Options() | goFixedHorzLine | goFixedVertLine);
    auto sansTitre = liste.CreerColonne(QStringLiteral("Sans titre"), 80);
    sansTitre->ProcedureDrawCellTitre = DessinerCelluleFixeVide;
    liste.AjouterColonne(std::move(sansTitre));
    liste.AjouterColonne(liste.CreerColonne(QStringLiteral("Autre"), 80));
    liste.SetFixedRows(1);
    liste.InitialiserNombreLignes(3, 0);
    liste.resize(200, 120);
    liste.show();
    const QImage image = liste.viewport()->grab().toImage();

    const QRect titre = liste.CellRect(0, 0);
    const QRect autre = liste.CellRect(1, 0);
    ASSERT_FALSE(titre.isEmpty());
    // Inside the cell, and on the line just under it: the fixed colour.
    EXPECT_EQ(BgrFixeVide(image.pixelColor(titre.center())), KFixeVide);
    EXPECT_EQ(BgrFixeVide(image.pixelColor(titre.center().x(), titre.bottom() + 1)), KFixeVide);
    // The column drawn by the list alone keeps the line under its title.
    EXPECT_NE(BgrFixeVide(image.pixelColor(autre.center().x(), autre.bottom() + 1)), KFixeVide);
    EXPECT_EQ(BgrFixeVide(image.pixelColor(autre.center())), KFixeVide);
}

TEST(CelluleFixeVide, RienHorsDeLaPeinture)
{
    TOzMStringList liste;
    QRect rect(0, 0, 20, 10);
    DessinerCelluleFixeVide(&liste, 0, 0, rect, EtatCelluleFixe);
    DessinerCelluleFixeVide(nullptr, 0, 0, rect, EtatCelluleFixe);
    EXPECT_EQ(rect, QRect(0, 0, 20, 10));
}

} // namespace

} // namespace orv
