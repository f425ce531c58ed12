/*
 * Draws a hue ring and a saturation and lightness square into a stored picture, and turns mouse
 * positions on them back into a colour. A press fixes the zone, then press, drag and release all
 * go through Choisir, which changes the model, refreshes what depends on it and calls
 * OnChangement. The markers are never stored in the picture: painting adds them to a copy from the
 * model's current values.
 */
#include "controls/composants/PaletteCouleur.h"

#include <QMouseEvent>
#include <QPainter>

#include <array>
#include <cmath>

namespace orv {

namespace {

constexpr double KDegre = 0.01745329252;
constexpr double KSeuil = 1e-8;
constexpr double KCote = TPaletteCouleur::KCarreMax - TPaletteCouleur::KCarreMin; // 106
constexpr int KRayonMarqueur = 5;

// The angle of a point around a centre, clockwise from 3 o'clock, in degrees within 0..360.
double Angle(QPointF APoint, QPointF ACentre)
{
    const double dx = APoint.x() - ACentre.x();
    const double dy = APoint.y() - ACentre.y();
    const double r = std::sqrt(dx * dx + dy * dy);
    if (r < KSeuil)
        return 0;
    // Both distances are taken as positive, so this is the angle within a quarter turn, and the
    // signs then place it: dx = -1, dy = -1 gives 45, then -45, then 225. The cap at 1 keeps a
    // rounding error from making acos return NaN.
    double h = std::acos(std::min(1.0, std::abs(dx) / r)) / KDegre;
    if (dy < 0)
        h = -h;
    if (dx < 0)
        h = 180 - h;
    if (std::abs(h) < KSeuil)
        h = 0;
    while (h < 0)
        h += 360;
    while (h >= 360)
        h -= 360;
    return h;
}

// Inside the ellipse of a bounding box (right and bottom excluded), pixel centres measured.
bool DansEllipse(QPoint APoint, double AGauche, double AHaut, double ADroite, double ABas)
{
    const double cx = (AGauche + ADroite) / 2;
    const double cy = (AHaut + ABas) / 2;
    const double rx = (ADroite - AGauche) / 2;
    const double ry = (ABas - AHaut) / 2;
    const double x = (APoint.x() + 0.5 - cx) / rx;
    const double y = (APoint.y() + 0.5 - cy) / ry;
    return x * x + y * y <= 1;
}

} // namespace

TPaletteCouleur::TPaletteCouleur(QWidget* AParent, const QColor& AFond)
    : QWidget(AParent), FFond(AFond), FImage(KTaille, KTaille, QImage::Format_RGB32)
{
    setFixedSize(KTaille, KTaille);
    Dessiner();
}

int TPaletteCouleur::AngleDepuisLeHaut(QPointF APoint, QPointF ACentre)
{
    // Rounded before the modulo, so that a result of 359.6 wraps to 0 and not to 360. A point
    // straight above the centre has angle 270, and 270 + 90 wraps to 0.
    int o = static_cast<int>(std::lround(Angle(APoint, ACentre) + 90)) % 360;
    return o;
}

void TPaletteCouleur::Dessiner()
{
    FImage.fill(FFond);
    // The hue of a point of the ring grows counter-clockwise from the top, as the ring marker
    // turns and as a click reads it, so that the marker always stands on its own hue.
    std::array<QRgb, 360> teintes{};
    for (int i = 0; i < 360; ++i)
        teintes[size_t(i)] = QColorDepuisCouleur(TCouleurPalette::DepuisHSL(i / 359.0, 1.0, 0.47)).rgb();
    const QPointF centre(98, 98);
    for (int y = 0; y < KTaille; ++y)
        for (int x = 0; x < KTaille; ++x) {
            const QPoint p(x, y);
            if (!DansEllipse(p, 0, 0, 195, 195) || DansEllipse(p, 20, 20, 175, 175))
                continue;
            const int o = AngleDepuisLeHaut(QPointF(x, y), centre);
            // The table is read backwards because the angle runs clockwise and the hue the other
            // way: the right-hand side, o = 90, takes entry 269. Entries 0 and 359 are both red,
            // so the ring closes without a seam.
            FImage.setPixel(x, y, teintes[size_t(359 - std::min(o, 359))]);
        }
    // Also asks for the repaint, so a caller of Dessiner needs no update of its own.
    DessinerCarre();
}

void TPaletteCouleur::DessinerCarre()
{
    const double teinte = FModele.Teinte();
    for (int y = KCarreMin; y <= KCarreMax; ++y) {
        // Writing whole QRgb values through the line is valid because FImage is Format_RGB32, 32
        // bits a pixel.
        auto* ligne = reinterpret_cast<QRgb*>(FImage.scanLine(y));
        for (int x = KCarreMin; x <= KCarreMax; ++x)
            ligne[x] =
                QColorDepuisCouleur(TCouleurPalette::DepuisHSL(teinte, (x - KCarreMin) / KCote, (y - KCarreMin) / KCote)).rgb();
    }
    update();
}

QPoint TPaletteCouleur::MarqueurCarre() const
{
    // Saturation 0.5 gives 44 + 53 = 97, and 1.0 gives 150, the last column of the square.
    return QPoint(KCarreMin + static_cast<int>(std::lround(KCote * FModele.Saturation())),
                  KCarreMin + static_cast<int>(std::lround(KCote * FModele.Luminosite())));
}

QPoint TPaletteCouleur::MarqueurAnneau() const
{
    // 87 pixels above the centre, turned counter-clockwise by the hue.
    const double angle = std::lround(FModele.Teinte() * 360) * KDegre;
    return QPoint(static_cast<int>(std::lround(97 - 87 * std::sin(angle))),
                  static_cast<int>(std::lround(97 - 87 * std::cos(angle))));
}

void TPaletteCouleur::DessinerMarqueurs(QImage& AImage) const
{
    QPainter peintre(&AImage);
    peintre.setRenderHint(QPainter::Antialiasing, false);
    // Inverted over the picture, so the markers show on every colour.
    peintre.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    peintre.setPen(Qt::white);
    peintre.setBrush(Qt::NoBrush);
    peintre.drawEllipse(MarqueurCarre(), KRayonMarqueur, KRayonMarqueur);
    peintre.drawEllipse(MarqueurAnneau(), KRayonMarqueur, KRayonMarqueur);
}

QImage TPaletteCouleur::ImageAvecMarqueurs() const
{
    // The XOR drawing must go on a copy: on FImage itself, old markers would stay or cancel new
    // ones.
    QImage image = FImage.copy();
    DessinerMarqueurs(image);
    return image;
}

void TPaletteCouleur::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.drawImage(0, 0, ImageAvecMarqueurs());
}

void TPaletteCouleur::mousePressEvent(QMouseEvent* AEvent)
{
    if (AEvent->button() != Qt::LeftButton)
        return;
    const QPoint p = AEvent->position().toPoint();
    if (p.x() >= KCarreMin && p.x() <= KCarreMax && p.y() >= KCarreMin && p.y() <= KCarreMax)
        FZone = TZone::Carre;
    else if (DansEllipse(p, 0, 0, 195, 195) && !DansEllipse(p, 20, 20, 174, 174))
        FZone = TZone::Anneau;
    else
        FZone = TZone::Aucune;
    Choisir(p);
}

void TPaletteCouleur::mouseMoveEvent(QMouseEvent* AEvent)
{
    if (AEvent->buttons() & Qt::LeftButton)
        Choisir(AEvent->position().toPoint());
}

void TPaletteCouleur::mouseReleaseEvent(QMouseEvent* AEvent)
{
    if (AEvent->button() != Qt::LeftButton)
        return;
    // The last point is applied before the zone is cleared, since Choisir does nothing without a
    // zone.
    Choisir(AEvent->position().toPoint());
    FZone = TZone::Aucune;
}

void TPaletteCouleur::Choisir(QPoint APoint)
{
    if (FZone == TZone::Anneau) {
        const int o = AngleDepuisLeHaut(APoint, QPointF(97, 97));
        // The hue is held in 255 steps: o = 90 gives 269 / 359 * 255, rounded to 191. A drag that
        // stays on the same step returns without redrawing the square or calling OnChangement.
        const int teinte = static_cast<int>(std::lround((359 - o) / 359.0 * 255));
        if (teinte == FModele.TeintePSP())
            return;
        FModele.SetHSL(teinte / 255.0, FModele.Saturation(), FModele.Luminosite());
        DessinerCarre();
    } else if (FZone == TZone::Carre) {
        const int x = std::clamp(APoint.x(), KCarreMin, KCarreMax);
        const int y = std::clamp(APoint.y(), KCarreMin, KCarreMax);
        // Rounded to steps of 1/255: x = 97 gives 127.5, so 128 / 255. A point dragged to x = 200
        // is first clamped to 150 and gives 1.
        const double saturation = std::lround((x - KCarreMin) / KCote * 255) / 255.0;
        const double luminosite = std::lround((y - KCarreMin) / KCote * 255) / 255.0;
        FModele.SetHSL(FModele.Teinte(), saturation, luminosite);
        // The hue is unchanged, so the stored square still holds and only the markers have to
        // move.
        update();
    } else
        return;
    if (OnChangement)
        OnChangement();
}

} // namespace orv
