#pragma once
// Pictures of a skinned control built from the state rectangles of its skin picture, and the
// size the skin lets the control take.

#include <QImage>

class QPoint;
class QString;
class QRect;
class QSize;

namespace orv {

struct TEnregistrementSkin;

// The state rectangle of the skin picture made to the size: resize mode 0 stretches it whole;
// 1 keeps the four corners (up to the corner points) and stretches borders and middle; 2 keeps
// the left and right ends, 3 the top and bottom ends. An empty rectangle gives an empty picture.
QImage ConstruireImageSkin(const QImage& ASource, const QRect& AEtat, const TEnregistrementSkin& AEnregistrement,
                           const QSize& ATaille);
// The size a control of that record takes when it is given ATaille, by the record's resize
// mode: 0 the state picture's own size; 1 the size given; 2 the width given at the picture's
// height; 3 the height given at the picture's width. Without a state rectangle, the size given.
QSize TailleSelonSkin(const TEnregistrementSkin& AEnregistrement, const QSize& ATaille);
// Magenta pixels made transparent, to lay the picture over what lies under the control.
QImage AvecMagentaTransparent(const QImage& AImage);
// A picture of the program's resources drawn in the reference colours, recoloured to the default
// skin's, its magenta transparent: a mark or pictogram a dialog lays beside its controls.
QImage ImageProgrammeSkinnee(const QString& ANom);

} // namespace orv
