#pragma once
// The plain check box: its colours are set by the screen that places it.

#include "controls/cases/SXCustomCheckBox.h"

namespace orv {

class TSXCheckBox : public TSXCustomCheckBox
{
public:
    using TSXCustomCheckBox::TSXCustomCheckBox;
};

} // namespace orv
