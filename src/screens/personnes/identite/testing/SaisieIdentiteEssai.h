#pragma once
// What the identity screens' tests do alike with the real widgets: type a text into a field as a
// user does, and find the SMS button of the mobile row of a view telephone panel when a user can
// click it.

#include <QString>

class QLineEdit;

namespace orv {

class TSXFlatBoutonImage;
class TSXSkinPanelTelephones;

namespace test {

// The field focused and its text selected, then ATexte typed over it (Backspace for an empty one).
void TaperDans(QLineEdit* AEdit, const QString& ATexte);

// The mobile row's SMS button when it is shown and enabled; null otherwise.
TSXFlatBoutonImage* BoutonSMSCliquable(const TSXSkinPanelTelephones& APanneau);

} // namespace test
} // namespace orv
