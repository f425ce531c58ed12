#pragma once
// The balloon hint, the program's default: a rounded window (radius at most 8) whose tip, a
// corner of the window, points at the control that shows the hint. The balloon is placed
// against the control: below or above it, kept on the screen, and the tip on the side of the
// control it starts from.

#include "controls/bulles/SXHint.h"
#include "platform/rtl/Possede.h"

#include <cstdint>

namespace orv {

enum class TypePositionPointe : uint8_t
{
    ppTopLeft,
    ppTopRight,
    ppBottomLeft,
    ppBottomRight,
};

// Moves the balloon ARect against the control AControle (both in screen coordinates), inside
// AEcran; answers the corner of the tip.
TypePositionPointe PlacerBulle(QRect& ARect, const QRect& AControle, const QRect& AEcran);

class TSXHintBulle : public TSXHintSansAnimation
{
public:
    // The text laid out within 200 pixels whatever the width given, grown by the rounding
    // (2 × radius) and the tip (10 across and down).
    QRect CalcHintRect(int ALargeurMax, const QString& ATexte, const TSXHintData* AData) override;
    void ActivateHintData(const QRect& ARect, const QString& ATexte, Possede<TSXHintData> AData) override;

    // Half the width, half the height, at most 8.
    static int RayonPour(const QRect& ARect);
    int Rayon() const { return FRayon; }
    TypePositionPointe Pointe() const { return FPointe; }
    void SetPointe(TypePositionPointe APointe);
    // The outline: the rounded body and the tip's triangle, in the window's size.
    QRegion Contour() const;

protected:
    void paintEvent(QPaintEvent* AEvent) override;

private:
    TypePositionPointe FPointe = TypePositionPointe::ppTopLeft;
    bool FRegionAConstruire = false;
    int FRayon = 8;
};

} // namespace orv
