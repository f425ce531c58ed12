#pragma once
// One record of a skin: how one kind of control ("button", "scrollbar", "gauge", "panel",
// "slider") is drawn: the skin picture it takes its states from, the rectangle of each state
// in it, the corner points that keep the borders when the picture is stretched, the client
// rectangle where text goes, the resize mode and the fonts.
//
// Resize modes: 0 the state stretched whole; 1 corners kept, borders and middle stretched;
// 2 left and right ends kept (horizontal); 3 top and bottom ends kept (vertical).

#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>

namespace orv {

struct TEnregistrementSkin
{
    QString Image;  // name of the skin picture
    QString Masque; // name of the mask picture (the outline of the control), may be empty
    QRect SkinRect;
    QRect ActiveSkinRect;
    QRect DownSkinRect;
    QRect DisabledSkinRect;
    QRect ClientRect;
    QRect ProgressRect; // gauges: the progress part
    QRect ThumbRect;    // sliders: the thumb
    QPoint LTPoint, RTPoint, LBPoint, RBPoint;
    int ResizeMode = 0;
    QString FontName;
    int FontHeight = 0; // pixels
    bool FontBold = false;
    int32_t FontColor = 0;
    int32_t ActiveFontColor = 0;
    int32_t DownFontColor = 0;
};

} // namespace orv
