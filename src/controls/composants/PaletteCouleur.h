#pragma once
// TPaletteCouleur: the colour dialog's palette, a 195 x 195 picture with a hue ring and, in its
// middle, the square of saturation (across) and lightness (down) of the current hue, with a
// ring marker on the hue and a square marker on the saturation and lightness. The left button
// chooses in the zone where it was pressed (kept until released; a point dragged out of the
// square is held at its edges); OnChangement tells the dialog that the model moved.

#include "controls/composants/CouleurPalette.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>

namespace orv {

class TPaletteCouleur : public QWidget
{
public:
    enum class TZone
    {
        Aucune,
        Anneau,
        Carre,
    };
    static constexpr int KTaille = 195;
    static constexpr int KCarreMin = 44;
    static constexpr int KCarreMax = 150;

    // AFond: the colour around the ring (the skin's light colour).
    TPaletteCouleur(QWidget* AParent, const QColor& AFond);

    TCouleurPalette& Modele() { return FModele; }
    const TCouleurPalette& Modele() const { return FModele; }
    // Draws the ring and the square of the model's hue; DessinerCarre the square alone, for a
    // change of colour.
    void Dessiner();
    void DessinerCarre();
    const QImage& Image() const { return FImage; }
    // The picture with its markers, as shown.
    QImage ImageAvecMarqueurs() const;

    QPoint MarqueurCarre() const;
    QPoint MarqueurAnneau() const;
    TZone Zone() const { return FZone; }

    std::function<void()> OnChangement;

    // The clockwise angle of a point around a centre, in degrees from 12 o'clock, rounded into
    // 0..359.
    static int AngleDepuisLeHaut(QPointF APoint, QPointF ACentre);

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseMoveEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;

private:
    void Choisir(QPoint APoint);
    void DessinerMarqueurs(QImage& AImage) const;

    TCouleurPalette FModele;
    QColor FFond;
    QImage FImage;
    TZone FZone = TZone::Aucune;
};

} // namespace orv
