#pragma once
// The drawing of a weighting in a list cell: the reduced fraction and the decimal value with its
// approximation mark, each right-aligned in its sub-column on its separator ("/", the decimal
// separator) so that the values of a column line up.

#include <QString>

class QFontMetrics;
class QPainter;
class QRect;

namespace orv {

class TBaseXiOV;

// The width of ",000…" less the width of the text from its decimal separator (the whole text's
// width when it has none).
int DecalageAlignementDecimales(const QFontMetrics& AMetriques, const QString& ATexte);
// The width of "/36000" less the width of the text from its first "/".
int DecalageAlignementFraction(const QFontMetrics& AMetriques, const QString& ATexte);
// The current weighting of ABase's weighting table in the cell: the fraction in the first 100 pixels (from the left edge
// plus 3), the decimal value from the left edge plus 103.
void DessinerCellulePonderation(TBaseXiOV& ABase, QPainter& APeintre, const QRect& ACellule);

} // namespace orv
