/*
 * Turns widths, heights and rectangles into the sheet's layout numbers, its outline path, the
 * meaning of a press and a corrected position. The functions keep no state and do not call one
 * another, so their order is free. What ties them is the parameter record, whose corner radius and
 * flat must be the same for the width and for the outline.
 */
#include "screens/cours/fiche/DispositionFicheCours.h"

#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <cstdlib>

namespace orv {

// The two results belong together: with a header needing 260 and columns needing 201, the label
// column grows by 59, so the columns reach 260 too.
TLargeursFiche CalculerLargeurFiche(const TMesuresLargeurFiche& AMesures, const TParametresFicheCours& AParametres)
{
    const int32_t libelle = std::max(AMesures.LargeurLibelleMax, AParametres.LargeurLibelleMin);
    // c: what the header needs; d: what the columns need.
    const int32_t c = std::max(AMesures.LargeurInfos + AParametres.MargeInfos, AMesures.LargeurMinBoutons);
    const int32_t d = AMesures.LargeurDiagnostic + libelle + AMesures.LargeurColonneFond + 2 * AMesures.LargeurLigne +
                      2 * AMesures.LargeurBordure;
    // Added after the larger of c and d is taken, so expanding the sheet leaves the label column
    // as it was.
    const int32_t semaines =
        AMesures.Etendue ? AParametres.LargeurColonneSemaines + AMesures.LargeurLigne + AMesures.LargeurBordure : 0;
    TLargeursFiche r;
    r.LargeurFiche =
        std::max(c, d) + semaines + 2 * (AParametres.RayonCourbure + AParametres.PlatArrondi) + AParametres.MargeLargeur;
    // The label column takes what the header needs beyond the columns.
    r.LargeurColonneLibelle = libelle + (d < c ? c - d : 0);
    return r;
}

int32_t CalculerLargeurMaxDiagnostic(int32_t ANombreMarques, const TParametresFicheCours& AParametres)
{
    // At 10 pixels a marker and a minimum of 30, two markers need 24 and get 30, three get 34.
    return std::max(AParametres.LargeurDiagnosticMin, ANombreMarques * AParametres.LargeurParMarque + 4);
}

int32_t CalculerHauteurMinFiche(const std::vector<int32_t>& AHauteursListes, int32_t ALargeurBordure,
                                int32_t AHauteurTitre, int32_t AHauteurPoignee, int32_t AHauteurBoutonFermer)
{
    int32_t somme = 0;
    // Each list after the first lies one border over the one above it; with no list, the fixed
    // parts and one border remain.
    for (size_t i = 0; i < AHauteursListes.size(); ++i)
        somme += AHauteursListes[i] - (i > 0 ? ALargeurBordure : 0);
    return somme + ALargeurBordure + AHauteurTitre + AHauteurPoignee + AHauteurBoutonFermer + 4;
}

QPainterPath ContourFicheCours(const TGeometrieContourFiche& G, const TParametresFicheCours& AParametres)
{
    const int32_t R = AParametres.RayonCourbure;
    const int32_t P = AParametres.PlatArrondi;
    const int32_t T = G.HauteurTitre;
    const int32_t W = G.Largeur;
    const int32_t H = G.Hauteur;
    const int32_t e = G.Etendue ? 1 : 0;
    const int32_t a = W - G.LargeurColonneSemaines * e;
    const int32_t D = G.FinListes;
    // When reduced, a == W and the strip's points fold onto the body's right edge.
    const int32_t droiteBande = G.Etendue ? W - R - P : a - R - P;
    QPolygon polygone;
    polygone << QPoint(0, 0) << QPoint(0, T - R) << QPoint(P, T - R) << QPoint(P, T) << QPoint(P + R, T)
             << QPoint(P + R, H - R) << QPoint(a - R - P, H - R) << QPoint(a - R - P, T + D)
             << QPoint(droiteBande, T + D) << QPoint(droiteBande, T - 1) << QPoint(a - R - P, T - 1)
             << QPoint(a - R - P, T) << QPoint(a - P, T) << QPoint(a - P, T - R) << QPoint(a, T - R) << QPoint(a, 0);
    QPainterPath contour;
    contour.setFillRule(Qt::WindingFill);
    contour.addPolygon(QPolygonF(polygone));
    contour.closeSubpath();

    // The concave joint on the left: a quarter-circle between the band and the body.
    QPainterPath disqueGauche;
    // With P = 3, T = 60 and R = 14, (10, 50) is about 12 from the centre and is cut out, while
    // (16, 47) is about 18 away and stays.
    disqueGauche.addEllipse(QPointF(P, T), R, R);
    contour = contour.subtracted(disqueGauche);

    // The same joint on the right, stopping one pixel short of the band when expanded so that
    // the strip's top row stays.
    QPainterPath disqueDroit;
    disqueDroit.addEllipse(QPointF(a - P, T), R, R);
    QPainterPath garde;
    // Shields the disc's lower half, which would otherwise bite into the strip when expanded.
    garde.addRect(QRectF(QPointF(a - R - P, T - e), QPointF(a + R - P, T + R + e)));
    contour = contour.subtracted(disqueDroit.subtracted(garde));

    // The body's bottom corners, rounded.
    QPainterPath bas;
    // The polygon's body stops at H - R; this rectangle overlaps it by R and adds the last R rows.
    bas.addRoundedRect(QRectF(QPointF(R + P, H - 2 * R), QPointF(a - R - P, H)), R, R);
    return contour.united(bas).simplified();
}

TypeZoneFicheCours ZoneFicheCoursAuPoint(const QPoint& APoint, int32_t AHauteur, const QRect& AGrip,
                                         const TParametresFicheCours& AParametres)
{
    if (AGrip.contains(APoint) || std::abs(APoint.y() - AHauteur) <= AParametres.ToleranceBordBas)
        return TypeZoneFicheCours::BordBas;
    return TypeZoneFicheCours::Deplacement;
}

QRect VerifierPositionFiche(const QRect& AFiche, const QRect& AZone, const QRect& AEcran, bool AEtendue,
                            const TParametresFicheCours& AParametres)
{
    QRect r = AFiche;
    // The zone comes before the monitor, so the monitor wins: a sheet pushed off its left side
    // returns to the left edge, even over the zone.
    if (!AEtendue && !AZone.isEmpty() && r.intersects(AZone))
        r.moveLeft(AZone.left() - r.width());
    if (AEcran.isEmpty())
        return r;
    const int32_t marge = AParametres.MargeEcran;
    const int32_t finEcranX = AEcran.x() + AEcran.width();
    const int32_t finEcranY = AEcran.y() + AEcran.height();
    if (r.x() + r.width() < AEcran.x() + marge)
        r.moveLeft(AEcran.x());
    else if (r.x() > finEcranX - marge)
        r.moveLeft(finEcranX - r.width());
    if (r.y() + r.height() < AEcran.y() + marge)
        r.moveTop(AEcran.y());
    else if (r.y() > finEcranY - marge)
        r.moveTop(finEcranY - r.height());
    return r;
}

} // namespace orv
