#pragma once
// The skinned field whose text follows one of the platform's edit masks (EditMask.h): "0" a
// required digit, "9" an optional one, "!" blanks in front, ";0" literals left out of the value,
// and the blank character last. The field shows the positions as Qt's input mask does; Texte and
// SetTexte read and write the value as the platform's masked edit gives it, which is not what
// QLineEdit::text() answers (Qt keeps the literals and drops the blanks).

#include "controls/saisie/EditMask.h"
#include "controls/saisie/SXbsCustomSkinEdit.h"

namespace orv {

class TSXbsSkinMaskEdit : public TSXbsCustomSkinEdit
{
public:
    explicit TSXbsSkinMaskEdit(QWidget* AParent = nullptr);
    const QString& EditMask() const { return FMasque.Masque(); }
    // The platform's mask; the value shown is laid again into the new mask.
    void SetEditMask(const QString& AMasque);
    const TEditMask& Masque() const { return FMasque; }

    // The value: without a mask, the text; else the text typed read through the mask.
    QString Texte() const;
    // Shows the value laid into the mask.
    void SetTexte(const QString& ATexte);

private:
    TEditMask FMasque;
};

} // namespace orv
