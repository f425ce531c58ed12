#include "controls/saisie/SXbsSkinMaskEdit.h"

namespace orv {

TSXbsSkinMaskEdit::TSXbsSkinMaskEdit(QWidget* AParent) : TSXbsCustomSkinEdit(AParent) {}

} // namespace orv
