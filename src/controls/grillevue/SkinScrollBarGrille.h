#pragma once
// TSkinScrollBarGrille: the skinned scroll bar of a grid; it adds nothing and only names the
// grid's bars among the grid's children.

#include "controls/boutons/SXbsSkinScrollBar.h"

namespace orv {

class TSkinScrollBarGrille : public TSXbsSkinScrollBar
{
public:
    using TSXbsSkinScrollBar::TSXbsSkinScrollBar;
};

} // namespace orv
