/*
 * Checks the band layout and its painting. The layout tests call DispositionNomsEtCouleurs with
 * metrics but no painter and compare rectangles with positions computed from the same metrics, so
 * they don't depend on the exact widths of the font. The last test paints into an image and reads
 * back pixels chosen away from the text.
 */
#include "presentation/affichage/CouleursAffichage.h"
#include "presentation/affichage/DessinNomsEtCouleurs.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace orv;

namespace {

using PA = TypeParametreAffichage;
using GA = TypeGenreAffichage;

TEST(ContrasteDeCouleur, CouleursSystemeResolues)
{
    EXPECT_EQ(ContrasteDeCouleur(clBtnFace), 0) << "the light button face: black";
    // A TColor holds blue in its high byte and red in its low one, so 0xFF0000 is blue here and
    // 0x0000FF red, the reverse of the QColor argument order.
    EXPECT_EQ(ContrasteDeCouleur(0xFF0000), 0xFFFFFF) << "blue: white";
    EXPECT_EQ(EnQColor(clBtnFace), QColor(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(EnQColor(0x0000FF), QColor(255, 0, 0));
}

class Bandes : public ::testing::Test
{
protected:
    QFont Police{QStringLiteral("Sans"), 9};
    // Built from Police, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    QFontMetrics M{Police};

    static TListeNomEtCouleur Liste(std::initializer_list<const char*> ANoms)
    {
        TListeNomEtCouleur l;
        // Each item is blue, which makes the contrasting outline white in the painting test.
        for (const char* n : ANoms)
            l.Ajouter({QString::fromUtf8(n), 0xFF0000});
        return l;
    }
};

TEST_F(Bandes, PositionsSelonLeGenre)
{
    const QRect cellule(100, 50, 400, 20);
    struct Cas
    {
        GA Genre;
        bool Marques;
        int DecalagePremier; // from the cell's left to the first text
        int Haut;            // text top from the cell's top
        QRect Marque;        // relative to the first text's left and the cell's top; empty: none
    };
    // The first offsets add up the mark's room and the kind's indent: 13 + 3 = 16 in a list, 13 +
    // 2 = 15 on the course sheet. A QRect made from two points includes both corners, so -11 to -4
    // is 8 pixels wide. The grid with marks is checked apart, because its bar depends on the
    // text's width.
    const Cas cas[] = {
        {GA::GA_Liste, false, 3, 2, QRect()},
        {GA::GA_Liste, true, 16, 2, QRect(QPoint(-11, 3), QPoint(-4, 15))}, // 13 high at most
        {GA::GA_FicheCours, false, 5, 2, QRect()},
        {GA::GA_FicheCours, true, 15, 2, QRect(QPoint(-10, 2), QPoint(-4, 18))},
        {GA::GA_Grille, false, 3, 0, QRect()},
    };
    for (const Cas& c : cas) {
        TypeParametresAffichage options{PA::PAI_Nom};
        if (c.Marques)
            options.Inclure(PA::PAI_Couleur);
        const auto e = DispositionNomsEtCouleurs(M, cellule, options, Qt::AlignLeft, c.Genre, Liste({"Maths", "Latin"}),
                                                 false);
        ASSERT_EQ(e.size(), 2u);
        const int x0 = 100 + c.DecalagePremier;
        EXPECT_EQ(e[0].RectTexte.left(), x0) << int(c.Genre) << c.Marques;
        EXPECT_EQ(e[0].RectTexte.top(), 50 + c.Haut);
        EXPECT_EQ(e[0].RectTexte.width(), M.horizontalAdvance("Maths")) << "several items: as wide as their text";
        EXPECT_EQ(e[0].AvecMarque, c.Marques);
        if (c.Marques) {
            EXPECT_EQ(e[0].Marque, c.Marque.translated(x0, 50));
        }
        const int finPremier = x0 + M.horizontalAdvance("Maths");
        EXPECT_EQ(e[1].Separateur.left(), finPremier + 1);
        const int apresSep = finPremier + 1 + M.horizontalAdvance(", ");
        // The 3 pixels of the first item are missing here on purpose, while the course sheet's 2
        // or 5 come back for each item.
        const int decalage = (c.Marques ? 13 : 0) + (c.Genre == GA::GA_FicheCours ? (c.Marques ? 2 : 5) : 0);
        EXPECT_EQ(e[1].RectTexte.left(), apresSep + decalage) << "no first-item offset after a separator";
    }

    // The grid's bar: 7 wide, centred on the text, one pixel in from top and bottom.
    const auto g = DispositionNomsEtCouleurs(M, cellule, {PA::PAI_Couleur}, 0, GA::GA_Grille, Liste({"Maths"}), false);
    const int x0 = 100 + 16;
    // The cell ends at 100 + 400 = 500, excluded, so the text's room ends at 498.
    EXPECT_EQ(g[0].RectTexte.left() + g[0].RectTexte.width(), 498) << "a single item keeps the cell, less two pixels";
    // From 50 + 1 to 70 - 1 the bar is 18 high.
    EXPECT_EQ(g[0].Marque, QRect(x0 + M.horizontalAdvance("Maths") / 2 - 3, 51, 7, 18));
}

TEST_F(Bandes, CelluleEtroite)
{
    const TListeNomEtCouleur trois = Liste({"Mathématiques", "Latin", "Grec"});
    // Room for the first name, its 3 pixels of indent and a separator, then 10 pixels: less the
    // two kept at the edge, 8 remain for "Latin", which is cut. Its end then equals the limit, so
    // "Grec" is not tried.
    const int w = 3 + M.horizontalAdvance("Mathématiques") + 1 + M.horizontalAdvance(", ") + 10;
    auto e = DispositionNomsEtCouleurs(M, QRect(0, 0, w, 20), {PA::PAI_Nom}, Qt::AlignRight, GA::GA_Liste, trois, false);
    ASSERT_EQ(e.size(), 2u) << "the third separator would pass the edge";
    EXPECT_EQ(e[1].RectTexte.left() + e[1].RectTexte.width(), w - 2) << "cut at the right edge less two";
    EXPECT_EQ(e[1].Drapeaux, 0) << "a text wider than its room loses its flags";
    EXPECT_EQ(e[0].Drapeaux, int(Qt::AlignRight));

    // The first name alone reaches the limit of 38, so no separator follows.
    e = DispositionNomsEtCouleurs(M, QRect(0, 0, 40, 20), {PA::PAI_Nom}, 0, GA::GA_Liste, trois, true);
    EXPECT_EQ(e.size(), 1u);
    e = DispositionNomsEtCouleurs(M, QRect(0, 0, 400, 20), {PA::PAI_Nom}, 0, GA::GA_Liste, trois, true);
    // This needs several items: a single one would stretch to the limit and hide the 5 pixels.
    EXPECT_EQ(e[0].RectTexte.width(), M.horizontalAdvance("Mathématiques") + 5) << "italics: 5 more pixels";
    EXPECT_TRUE(DispositionNomsEtCouleurs(M, QRect(0, 0, 400, 20), {}, 0, GA::GA_Liste, {}, false).empty());
}

TEST_F(Bandes, PinceauRendu)
{
    QImage image(300, 40, QImage::Format_RGB32);
    QPainter p(&image);
    p.setFont(Police);
    // This colour serves both as the cell's background and as the brush expected back after the
    // two drawings.
    p.setBrush(QBrush(QColor(1, 2, 3)));
    DessinerNomsEtCouleurs(p, QRect(0, 0, 300, 20), {PA::PAI_Couleur, PA::PAI_Nom}, 0, GA::GA_Liste,
                           Liste({"Maths", "Latin"}));
    // Drawn in the lower half of the image, clear of the pixels read below, which belong to the
    // first band.
    DessinerUnNomEtCouleurDansCellule(p, QRect(0, 20, 300, 20), {PA::PAI_Couleur}, 0, GA::GA_Grille, {"Maths", 0xFF});
    EXPECT_EQ(p.brush().color(), QColor(1, 2, 3));
    // Far right of the two short names, where just the background fill has painted.
    EXPECT_EQ(image.pixelColor(299, 1), QColor(1, 2, 3));
    // The list's first mark: its outline in the contrasting colour (white on blue), its inside blue.
    const int x0 = 16;
    // The first text starts at 13 + 3 = 16, so the mark covers x 5 to 12 and y 3 to 15: (5, 3) is
    // its corner, on the outline, and (8, 8) lies inside.
    EXPECT_EQ(image.pixelColor(x0 - 11, 3), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(x0 - 8, 8), QColor(0, 0, 255));
}

} // namespace
