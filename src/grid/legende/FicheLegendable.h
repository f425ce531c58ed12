#pragma once
// What the legend window needs of the window it explains (the course sheet, which registers it):
// where it stands on screen, and being told that the user closed the legend, so that its legend
// button is released with the hint given and its legend-open flag cleared.

#include <QRect>
#include <QString>

namespace orv {

class IFicheLegendable
{
public:
    virtual QRect RectEcranLegendable() const = 0;
    virtual void LegendeFermee(const QString& AHintBouton) = 0;

protected:
    ~IFicheLegendable() = default;
};

} // namespace orv
