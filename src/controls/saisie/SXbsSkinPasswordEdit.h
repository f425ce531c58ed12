#pragma once
// The skinned password field: the characters typed are shown as bullets and can be neither cut
// nor copied.

#include "controls/saisie/SXbsCustomSkinEdit.h"

namespace orv {

class TSXbsSkinPasswordEdit : public TSXbsCustomSkinEdit
{
public:
    explicit TSXbsSkinPasswordEdit(QWidget* AParent = nullptr);
};

} // namespace orv
