/*
 * Switches the field to Qt's password echo mode; text() still returns the real characters.
 */
#include "controls/saisie/SXbsSkinPasswordEdit.h"

namespace orv {

TSXbsSkinPasswordEdit::TSXbsSkinPasswordEdit(QWidget* AParent) : TSXbsCustomSkinEdit(AParent)
{
    setEchoMode(QLineEdit::Password);
}

} // namespace orv
