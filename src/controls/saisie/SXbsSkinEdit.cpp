/*
 * Builds the edit by handing its parent to TSXbsCustomSkinEdit, with no further setup.
 */
#include "controls/saisie/SXbsSkinEdit.h"

namespace orv {

TSXbsSkinEdit::TSXbsSkinEdit(QWidget* AParent) : TSXbsCustomSkinEdit(AParent) {}

} // namespace orv
