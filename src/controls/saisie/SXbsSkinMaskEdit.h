#pragma once
// The skinned field whose text follows an input mask (Qt's mask characters: "9" an optional
// digit, "0" a required one...).

#include "controls/saisie/SXbsCustomSkinEdit.h"

namespace orv {

class TSXbsSkinMaskEdit : public TSXbsCustomSkinEdit
{
public:
    explicit TSXbsSkinMaskEdit(QWidget* AParent = nullptr);
    QString EditMask() const { return inputMask(); }
    void SetEditMask(const QString& AMasque) { setInputMask(AMasque); }
};

} // namespace orv
