#pragma once
// The skinned one-line text field of the screens.

#include "controls/saisie/SXbsCustomSkinEdit.h"

namespace orv {

class TSXbsSkinEdit : public TSXbsCustomSkinEdit
{
public:
    explicit TSXbsSkinEdit(QWidget* AParent = nullptr);
};

} // namespace orv
