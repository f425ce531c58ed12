#pragma once
// TCustomizeOpenDialog and TCustomizeSaveDialog: the plain open and save dialogs that carry a
// caller's pointer (PointeurObject) and, when given, run a callback when they show, for callers
// that must reach their own object from the dialog's show handler.
//
//   TCustomizeOpenDialog d(fiche, &exportation, [](TOpenDialog& D) { ... });
//
// Threads: the user-interface thread only.

#include "controls/dialoguesfichiers/OpenDialog.h"

namespace orv {

class TCustomizeOpenDialog : public TOpenDialog
{
public:
    TCustomizeOpenDialog(QWidget* AOwner, void* APtrObject, TNotification ACallBackOnShow = {});
    void* PointeurObject() const { return FPtrObject; }

private:
    void* FPtrObject;
};

class TCustomizeSaveDialog : public TSaveDialog
{
public:
    TCustomizeSaveDialog(QWidget* AOwner, void* APtrObject, TNotification ACallBackOnShow = {});
    void* PointeurObject() const { return FPtrObject; }

private:
    void* FPtrObject;
};

} // namespace orv
