/*
 * Gives each new frame a starting size in pixels.
 */
#include "controls/formes/SXFrame.h"

namespace orv {

TSXFrame::TSXFrame(QWidget* AParent) : QWidget(AParent)
{
    resize(320, 240);
}

} // namespace orv
