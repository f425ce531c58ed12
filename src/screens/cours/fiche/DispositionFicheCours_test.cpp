// The course sheet's geometry alone: width with and without the week column, the marker
// column, the smallest height, the outline's corners, where a press sizes or drags, and where
// the sheet goes when it meets the zone to keep clear or leaves its monitor.

#include "screens/cours/fiche/DispositionFicheCours.h"

#include <QPainterPath>

#include <gtest/gtest.h>

namespace orv {
namespace {

TMesuresLargeurFiche MesuresOrdinaires(bool AEtendue)
{
    TMesuresLargeurFiche m;
    m.LargeurLibelleMax = 150;
    m.LargeurDiagnostic = 32;
    m.LargeurInfos = 100;
    m.LargeurMinBoutons = 120;
    m.LargeurColonneFond = 15;
    m.Etendue = AEtendue;
    return m;
}

TEST(DispositionFicheCours, LargeurSelonColonnesEtEntete)
{
    const TParametresFicheCours p;
    const TLargeursFiche reduite = CalculerLargeurFiche(MesuresOrdinaires(false), p);
    // The columns need 32 + 150 + 15 + 2 + 2, more than the header's 121.
    EXPECT_EQ(reduite.LargeurFiche, 201 + 2 * (14 + 3) + 11);
    EXPECT_EQ(reduite.LargeurColonneLibelle, 150);
    const TLargeursFiche etendue = CalculerLargeurFiche(MesuresOrdinaires(true), p);
    EXPECT_EQ(etendue.LargeurFiche - reduite.LargeurFiche, p.LargeurColonneSemaines + 1 + 1);

    // A long header widens the label column by what the columns lack.
    TMesuresLargeurFiche longue = MesuresOrdinaires(false);
    longue.LargeurInfos = 300;
    const TLargeursFiche l = CalculerLargeurFiche(longue, p);
    EXPECT_EQ(l.LargeurColonneLibelle, 150 + (321 - 201));
    EXPECT_EQ(l.LargeurFiche, 321 + 2 * (14 + 3) + 11);
    // A label narrower than the minimum takes the minimum.
    TMesuresLargeurFiche etroite = MesuresOrdinaires(false);
    etroite.LargeurLibelleMax = 10;
    EXPECT_EQ(CalculerLargeurFiche(etroite, p).LargeurColonneLibelle, p.LargeurLibelleMin);

    EXPECT_EQ(CalculerLargeurMaxDiagnostic(0, p), 30);
    EXPECT_EQ(CalculerLargeurMaxDiagnostic(3, p), 34);
}

TEST(DispositionFicheCours, HauteurMinimaleCompteLeBordPartageUneFois)
{
    // Three lists of 20 pixels sharing a 1-pixel border: 20 + 19 + 19, the border, the title
    // band, the grip, the close button and 4.
    EXPECT_EQ(CalculerHauteurMinFiche({20, 20, 20}, 1, 60, 9, 19), 58 + 1 + 60 + 9 + 19 + 4);
}

TEST(DispositionFicheCours, CoinsDuContour)
{
    const TParametresFicheCours p;
    TGeometrieContourFiche g;
    g.Largeur = 300;
    g.Hauteur = 400;
    g.HauteurTitre = 60;
    g.LargeurColonneSemaines = p.LargeurColonneSemaines;
    g.FinListes = 200;
    const QPainterPath reduite = ContourFicheCours(g, p);
    struct Cas
    {
        const char* Nom;
        QPointF Point;
        bool Dedans;
    };
    const Cas cas[] = {
        {"top-left of the title band", {1, 1}, true},
        {"top-right of the title band", {298, 1}, true},
        {"left of the body, under the band", {2, 120}, false},
        {"inside the concave joint on the left", {10, 50}, false},
        {"the band beyond the joint", {16, 47}, true},
        {"the body's middle", {150, 200}, true},
        {"the body's rounded bottom-left corner", {18, 399}, false},
        {"the body's bottom edge away from the corners", {150, 398}, true},
        {"right of the body, under the band", {297, 120}, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(reduite.contains(c.Point), c.Dedans) << c.Nom;

    // Expanded: the week column's strip, down to where the lists end, belongs to the window.
    g.Largeur = 300 + p.LargeurColonneSemaines;
    g.Etendue = true;
    const QPainterPath etendue = ContourFicheCours(g, p);
    EXPECT_TRUE(etendue.contains(QPointF(300 + 100, 60 + 100)));
    EXPECT_FALSE(etendue.contains(QPointF(300 + 100, 60 + 250))) << "below the lists";
    EXPECT_FALSE(etendue.contains(QPointF(300 + 100, 10))) << "the band stops at the body";
}

TEST(DispositionFicheCours, SeulLeBordBasRetaille)
{
    const TParametresFicheCours p;
    const QRect grip(100, 380, 21, 11);
    EXPECT_EQ(ZoneFicheCoursAuPoint({150, 396}, 400, grip, p), TypeZoneFicheCours::BordBas);
    EXPECT_EQ(ZoneFicheCoursAuPoint({105, 385}, 400, grip, p), TypeZoneFicheCours::BordBas);
    EXPECT_EQ(ZoneFicheCoursAuPoint({150, 1}, 400, grip, p), TypeZoneFicheCours::Deplacement) << "never the top";
    EXPECT_EQ(ZoneFicheCoursAuPoint({0, 200}, 400, grip, p), TypeZoneFicheCours::Deplacement) << "never a side";
}

TEST(DispositionFicheCours, PositionHorsZoneEtSurEcran)
{
    const TParametresFicheCours p;
    const QRect ecran(0, 0, 1280, 1024);
    struct Cas
    {
        const char* Nom;
        QRect Fiche, Zone;
        bool Etendue;
        QPoint Attendu;
    };
    const Cas cas[] = {
        {"inside, no zone", {500, 100, 300, 400}, {}, false, {500, 100}},
        {"10 pixels showing on the left", {-290, 100, 300, 400}, {}, false, {0, 100}},
        {"25 pixels showing on the left stays", {-275, 100, 300, 400}, {}, false, {-275, 100}},
        {"beyond the right edge less the margin", {1265, 100, 300, 400}, {}, false, {980, 100}},
        {"above the top", {500, -395, 300, 400}, {}, false, {500, 0}},
        {"below the bottom", {500, 1010, 300, 400}, {}, false, {500, 624}},
        {"meeting the zone: to its left", {500, 100, 300, 400}, {600, 0, 100, 200}, false, {300, 100}},
        {"expanded keeps its place over the zone", {500, 100, 300, 400}, {600, 0, 100, 200}, true, {500, 100}},
        {"away from the zone", {100, 100, 300, 400}, {600, 0, 100, 200}, false, {100, 100}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(VerifierPositionFiche(c.Fiche, c.Zone, ecran, c.Etendue, p).topLeft(), c.Attendu) << c.Nom;
}

} // namespace
} // namespace orv
