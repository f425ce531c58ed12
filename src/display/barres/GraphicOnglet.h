#pragma once
// A tab of the tab-and-display bar: only its top-right corner is rounded, it makes room for the
// picture buttons of its displays when current, and shows one small square per display
// otherwise.

#include "display/barres/GraphicTab.h"

namespace orv {

class TOnglet;

class TGraphicOnglet : public TGraphicTab
{
public:
    using TGraphicTab::TGraphicTab;

    TOnglet* Onglet() const;
    int NombreAffichagesVisibles() const;

    int LargeurSelonMode(EnumDrawTexte AMode) const override;
    QPainterPath Forme() const override;
    // The 5-pixel strip under the tab.
    bool IsPointInZoneProcheToleree(const QPoint& APoint) const override;
    QPoint PositionMenu() const override;

protected:
    QColor CouleurSurvol() const override;
    QPoint PositionTexte(const QFontMetrics& AMetriques) const override;
    void PeindreDecor(QPainter& APeintre) override;
};

} // namespace orv
