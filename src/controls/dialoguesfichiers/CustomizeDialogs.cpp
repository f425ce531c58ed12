/*
 * Both constructors keep the caller's pointer as given and set OnShow only when a callback was
 * passed, so an omitted one leaves the inherited handler alone.
 */
#include "controls/dialoguesfichiers/CustomizeDialogs.h"

namespace orv {

TCustomizeOpenDialog::TCustomizeOpenDialog(QWidget* AOwner, void* APtrObject, TNotification ACallBackOnShow)
    : TOpenDialog(AOwner), FPtrObject(APtrObject)
{
    if (ACallBackOnShow)
        OnShow = std::move(ACallBackOnShow);
}

TCustomizeSaveDialog::TCustomizeSaveDialog(QWidget* AOwner, void* APtrObject, TNotification ACallBackOnShow)
    : TSaveDialog(AOwner), FPtrObject(APtrObject)
{
    if (ACallBackOnShow)
        OnShow = std::move(ACallBackOnShow);
}

} // namespace orv
