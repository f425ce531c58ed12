/*
 * Draws cells through the helpers that list columns share and reads back what the canvas recorded:
 * fills, texts and pictures, each with its colour, rectangle or key. The fixture supplies the
 * canvas, the grid, the column under test and Cellule, which builds a cell from its column, row
 * and state. Effacer empties the records between cases, so each check can count from index 0. The
 * last tests cover the choice between a long and a short title, first from given labels, then from
 * a catalogue entry.
 */
#include "presentation/cellules/InfoColonneOVClientGraphique.h"
#include "presentation/testing/ListeSkinneeEssai.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/CacheImages.h"
#include "controls/testing/CanevasEssai.h"
#include "presentation/cellules/TitreColonneLargeur.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/InfosColonne.h"
#include "business/relations/AccesUtilisateur.h"
#include "timetable/testing/GlobalesEssai.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace orv {
namespace {

// Adds nothing to the base fixture; it only gives these tests a suite name of their own.
class ColonneCommuneEssai : public test::TListeSkinneeEssai
{
};

TEST_F(ColonneCommuneEssai, TexteNonEditableGardeLaCouleurDeSelection)
{
    // Grey replaces the brush colour only when the cell is non-editable and not selected;
    // selection or editability keeps the colour set before the draw.
    const struct
    {
        TListOzMDrawState Etat;
        bool NonEditable;
        int32_t Pinceau;
    } cas[] = {
        {0, true, 0x00808080},
        {EtatCelluleSelectionnee, true, 0x00C08040},
        {0, false, 0x00C08040},
    };
    for (const auto& k : cas) {
        FCanevas.Effacer();
        FCanevas.CouleurPinceau = 0x00C08040;
        TypeInfosCelluleListe c = Cellule(1, 3, k.Etat);
        FColonne.DessinerTexteCellule(FCanevas, c, k.NonEditable, DT_LEFT, QStringLiteral("abc"));
        ASSERT_EQ(FCanevas.Remplissages.size(), 1u);
        EXPECT_EQ(FCanevas.Remplissages[0].Couleur, k.Pinceau);
        ASSERT_EQ(FCanevas.Textes.size(), 1u);
        // The text sits 3 pixels inside the left and right edges and 2 below the top, while the
        // fill covers the cell to its corner, as the pixel probe shows.
        EXPECT_EQ(FCanevas.Textes[0].Rect, c.Rect.adjusted(3, 2, -3, 0));
        // Pixel probe: the cell's corner has the colour it was filled with (0x00BBGGRR).
        const QRgb p = FImage.pixel(c.Rect.right() - 1, c.Rect.bottom() - 1);
        // For 0x00C08040 the low byte gives red 0x40 and the third byte blue 0xC0, so swapped
        // channels would fail here; the grey case, with equal bytes, could not show it.
        EXPECT_EQ(qRed(p), k.Pinceau & 0xFF);
        EXPECT_EQ(qBlue(p), (k.Pinceau >> 16) & 0xFF);
    }
}

TEST_F(ColonneCommuneEssai, TextesQuiAvancentEtNomsEnCouleur)
{
    TypeInfosCelluleListe c = Cellule(1, 3);
    const int gauche = c.Rect.left();
    // One past QRect::right(), which is left + width - 1; a cell whose left edge reaches this
    // value has width 0.
    const int droite = c.Rect.left() + c.Rect.width();
    const QString court = QStringLiteral("ab");
    FColonne.DessinerTexteEtAvancer(FCanevas, c, false, DT_LEFT, court, true, 0x000000FF);
    // The next text starts after the measured width of this one plus a gap of 3 pixels, so
    // consecutive calls on the same cell write side by side.
    EXPECT_EQ(c.Rect.left(), gauche + FCanevas.Metriques().horizontalAdvance(court) + 3);
    EXPECT_EQ(FCanevas.Textes.back().Couleur, 0x000000FF);
    // Past the edge: the left edge becomes the right one and later texts draw nothing.
    FColonne.DessinerTexteEtAvancer(FCanevas, c, false, DT_LEFT, QString(60, QChar(u'W')), false, 0);
    // Sixty wide letters overrun the cell, but the left edge stops at the limit instead of passing
    // it. The cell is then empty, which is why the next call adds no text.
    EXPECT_EQ(c.Rect.left(), droite);
    const size_t textes = FCanevas.Textes.size();
    FColonne.DessinerTexteEtAvancer(FCanevas, c, false, DT_LEFT, court, false, 0);
    EXPECT_EQ(FCanevas.Textes.size(), textes);

    FCanevas.Effacer();
    c = Cellule(1, 4);
    // Two names give three texts, because the separator is drawn on its own in black (0) and takes
    // neither neighbour's colour.
    FColonne.DessinerNomsEnCouleur(FCanevas, c, false, {{QStringLiteral("A"), 0x0000FF00}, {QStringLiteral("B"), 0x00FF0000}},
                                   true);
    ASSERT_EQ(FCanevas.Textes.size(), 3u);
    EXPECT_EQ(FCanevas.Textes[0].Texte, QStringLiteral("A"));
    EXPECT_EQ(FCanevas.Textes[0].Couleur, 0x0000FF00);
    EXPECT_EQ(FCanevas.Textes[1].Texte, QStringLiteral(", "));
    EXPECT_EQ(FCanevas.Textes[1].Couleur, 0);
    EXPECT_EQ(FCanevas.Textes[2].Couleur, 0x00FF0000);
    FCanevas.Effacer();
    c = Cellule(1, 4);
    // An empty list of names still draws one text, an empty one, so the cell is painted like its
    // neighbours; the last argument shows up as right alignment.
    FColonne.DessinerNomsEnCouleur(FCanevas, c, false, {}, true);
    ASSERT_EQ(FCanevas.Textes.size(), 1u);
    EXPECT_TRUE(FCanevas.Textes[0].Texte.isEmpty());
    EXPECT_EQ(FCanevas.Textes[0].Flags & DT_RIGHT, DT_RIGHT);
}

TEST_F(ColonneCommuneEssai, ImagesCentreesMemeTropGrandes)
{
    // A picture wider and taller than its cell starts left of and above it.
    EXPECT_EQ(TInfoColonneOVCommun::PositionImage(QRect(10, 20, 10, 8), QSize(16, 16), true), QPoint(7, 16));
    // Centring adds half the difference, which may be negative: x = 10 + (10 - 16) / 2 = 7, and y
    // = 20 + (8 - 16) / 2 = 16 when centred vertically. Without vertical centring y stays at the
    // cell's top, 20.
    EXPECT_EQ(TInfoColonneOVCommun::PositionImage(QRect(10, 20, 10, 8), QSize(16, 16), false), QPoint(7, 20));
    // An odd difference is cut down: (31 - 16) / 2 gives 7, not 7.5.
    EXPECT_EQ(TInfoColonneOVCommun::PositionImage(QRect(0, 0, 31, 24), QSize(16, 16), true), QPoint(7, 4));

    // A picture absent from the cache is reported here under its own name, before the drawing
    // checks that depend on it.
    for (const char* nom : {"CocheVerte", "CocheGrise", "Oeil", "OeilBarre", "PaletteDesCouleurs"})
        EXPECT_FALSE(DonnerImageDepuisCache(QString::fromLatin1(nom)).isNull()) << nom;

    TypeInfosCelluleListe c = Cellule(0, 3);
    FColonne.DessinerCocheVerte(FCanevas, c, true);
    ASSERT_EQ(FCanevas.Images.size(), 1u);
    EXPECT_EQ(FCanevas.Images[0].Cle, Cle("CocheVerte"));
    // The tick is placed at the top of the cell, unlike the eye icon below, which is centred
    // vertically.
    EXPECT_EQ(FCanevas.Images[0].Y, c.Rect.top());
    FCanevas.Effacer();
    FColonne.DessinerCocheGrise(FCanevas, c, false);
    // An unset tick draws no picture but still fills the cell, so nothing painted there earlier
    // shows through.
    EXPECT_TRUE(FCanevas.Images.empty());
    EXPECT_EQ(FCanevas.Remplissages.size(), 1u);
    for (bool visible : {true, false}) {
        FCanevas.Effacer();
        FColonne.DessinerIconeOeil(FCanevas, c, visible);
        ASSERT_EQ(FCanevas.Images.size(), 1u);
        EXPECT_EQ(FCanevas.Images[0].Cle, Cle(visible ? "Oeil" : "OeilBarre"));
        EXPECT_EQ(FCanevas.Images[0].Y, c.Rect.top() + (24 - 16) / 2);
    }
}

TEST_F(ColonneCommuneEssai, IconesDEnteteSurLaPremiereLigneSeulement)
{
    using Routine = void (TInfoColonneOVClientGraphique::*)(TCanevas&, TypeInfosCelluleListe&) const;
    // Each header routine is called through a member pointer, so all of them go through the same
    // two checks; a new header icon needs only one more row here.
    const struct
    {
        Routine R;
        const char* Image;
        // The palette is drawn over what is already there, whereas the other two fill the cell
        // once first.
        size_t Remplissages;
    } cas[] = {
        {&TInfoColonneOVClientGraphique::DessinerIconePaletteEntete, "PaletteDesCouleurs", 0},
        {&TInfoColonneOVClientGraphique::DessinerIconeOeilEntete, "Oeil", 1},
        {&TInfoColonneOVClientGraphique::DessinerCocheVerteEntete, "CocheVerte", 1},
    };
    for (const auto& k : cas) {
        FCanevas.Effacer();
        // In row 1 the routines must leave the canvas untouched, background included; only row 0
        // carries the icon.
        TypeInfosCelluleListe c = Cellule(0, 1);
        (FColonne.*k.R)(FCanevas, c);
        EXPECT_TRUE(FCanevas.Images.empty() && FCanevas.Remplissages.empty()) << k.Image;
        c = Cellule(0, 0);
        (FColonne.*k.R)(FCanevas, c);
        ASSERT_EQ(FCanevas.Images.size(), 1u) << k.Image;
        EXPECT_EQ(FCanevas.Images[0].Cle, Cle(k.Image));
        EXPECT_EQ(FCanevas.Remplissages.size(), k.Remplissages) << k.Image;
    }
}

TEST_F(ColonneCommuneEssai, BoutonDeDeploiement)
{
    TypeInfosCelluleListe c = Cellule(0, 3);
    c.Rect.setWidth(15);
    const int gauche = c.Rect.left();
    FColonne.DessinerBoutonDeploiementLigne(FCanevas, c, true, nullptr, true);
    ASSERT_EQ(FCanevas.Images.size(), 1u);
    EXPECT_EQ(FCanevas.Images[0].Cle, Cle("DeployerDetailLigneOuvert"));
    // The button takes its own width plus 2 pixels from the left of the cell, so whatever is drawn
    // next starts clear of it.
    EXPECT_EQ(c.Rect.left(), gauche + FCanevas.Images[0].Taille.width() + 2);
    FCanevas.Effacer();
    c = Cellule(0, 3);
    FColonne.DessinerBoutonDeploiementLigne(FCanevas, c, false, nullptr, true);
    EXPECT_TRUE(FCanevas.Images.empty());
    // When no button is drawn the rectangle must come back whole, otherwise the following text
    // would be indented for nothing.
    EXPECT_EQ(c.Rect, Cellule(0, 3).Rect);
}

TEST_F(ColonneCommuneEssai, TitreLongOuCourtSelonLaLargeur)
{
    TypeInfosColonne e;
    e.LibelleCourt = QStringLiteral("Prom.");
    e.LibelleLong = QStringLiteral("Promotion - Matière");
    // Titles are drawn in bold, so the width has to be measured with a bold copy of the font; the
    // plain font would put the limit elsewhere.
    QFont gras = FCanevas.Police;
    gras.setBold(true);
    const int largeur = QFontMetrics(gras).horizontalAdvance(e.LibelleLong);
    EXPECT_EQ(ChoisirTitreSelonLargeur(gras, largeur, e.LibelleCourt, e.LibelleLong), e.LibelleLong);
    // The limit is inclusive: a width equal to the long title's keeps it, and one pixel less
    // switches to the short one.
    EXPECT_EQ(ChoisirTitreSelonLargeur(gras, largeur - 1, e.LibelleCourt, e.LibelleLong), e.LibelleCourt);

    // Drawn in a header row: bold, centred; the presence display spans both header rows.
    TypeInfosCelluleListe c = Cellule(1, 0);
    FColonne.DessinerTitreColonne(FCanevas, c.Rect, e, false);
    ASSERT_FALSE(FCanevas.Textes.empty());
    EXPECT_TRUE(FCanevas.Textes.back().Police.bold());
    // Whether the long title fits depends on the fonts of the machine, so the expected text is
    // worked out by measuring too.
    EXPECT_EQ(FCanevas.Textes.back().Texte, QFontMetrics(gras).horizontalAdvance(e.LibelleLong) <= 150 ? e.LibelleLong
                                                                                                       : e.LibelleCourt);
    // Read before Effacer drops the record; the two-row fill is compared with it below.
    const int hauteurSimple = FCanevas.Remplissages.back().Rect.height();
    FCanevas.Effacer();
    FColonne.DessinerTitreColonne(FCanevas, c.Rect, e, true);
    ASSERT_FALSE(FCanevas.Remplissages.empty());
    // Covers header rows 0 and 1. Only its top and bottom are used; the left and right edges come
    // from the cell.
    const QRect entete = FGrille->BoxRect(FGrille->LeftCol(), 0, FGrille->LeftCol(), 1);
    EXPECT_EQ(FCanevas.Remplissages.back().Rect,
              QRect(QPoint(c.Rect.left(), entete.top()), QPoint(c.Rect.right(), entete.bottom())));
    EXPECT_GT(FCanevas.Remplissages.back().Rect.height(), hauteurSimple);

    // Row 1 of the presence column: the strip, no title.
    FCanevas.Effacer();
    int bandeaux = 0;
    c = Cellule(1, 1);
    // The strip is left to the callback, which must run exactly once and receive the cell's own
    // rectangle.
    FColonne.DessinerTitreColonneAvecPresence(FCanevas, c, e, [&](const QRect& ARect) {
        ++bandeaux;
        EXPECT_EQ(ARect, c.Rect);
    });
    EXPECT_EQ(bandeaux, 1);
    EXPECT_TRUE(FCanevas.Textes.empty());
}

TEST_F(ColonneCommuneEssai, TitreDuCatalogueSelonLaLargeur)
{
    TCatalogueColonnes catalogue;
    catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
    QString titre;
    const QFont police = FCanevas.Police;
    ASSERT_TRUE(catalogue.ChercherInfosColonneParNom(TypeEnumereListe::ListeImpressionDebutCours,
                                                     QStringLiteral("ColPromoDC")));
    // A copy, so it stays the same whichever entry later searches make current.
    const QString longTitre = catalogue.Courant().LibelleLong;
    const int largeur = QFontMetrics(police).horizontalAdvance(longTitre);
    EXPECT_TRUE(TitreColonneSelonLargeur(catalogue, police, QRect(0, 0, largeur, 10),
                                         TypeEnumereListe::ListeImpressionDebutCours, titre, QStringLiteral("ColPromoDC")));
    EXPECT_EQ(titre, longTitre);
    EXPECT_TRUE(TitreColonneSelonLargeur(catalogue, police, QRect(0, 0, largeur - 1, 10),
                                         TypeEnumereListe::ListeImpressionDebutCours, titre, QStringLiteral("ColPromoDC")));
    // Courant() is still the entry for ColPromoDC here, since the call above looked up that same
    // name.
    EXPECT_EQ(titre, catalogue.Courant().LibelleCourt);
    EXPECT_FALSE(TitreColonneSelonLargeur(catalogue, police, QRect(0, 0, 500, 10),
                                          TypeEnumereListe::ListeImpressionDebutCours, titre, QStringLiteral("ColX")));
    // The title held the short label from the previous call; a failed lookup must empty it rather
    // than leave the old text.
    EXPECT_TRUE(titre.isEmpty());
}

} // namespace
} // namespace orv
