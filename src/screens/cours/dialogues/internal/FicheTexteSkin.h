#pragma once
// TFicheTexteSkin: the window of one line of text, a label and a skinned edit (masked by "*"
// unless told otherwise); Enter validates, Escape and the title's close button cancel.
//
// Threads: the user-interface thread only.

#include "screens/dialogues/FicheValidee.h"

class QLabel;

namespace orv {

class TSXbsSkinButton;
class TSXbsSkinMaskEdit;

class TFicheTexteSkin : public TFicheValidee
{
public:
    explicit TFicheTexteSkin(QWidget* AParent = nullptr);

    // The label's left and width, the edit's width and a margin.
    int32_t LargeurClientNecessaire() const;

    QLabel* LabelAffecter = nullptr;
    TSXbsSkinMaskEdit* EditTexte = nullptr;
    TSXbsSkinButton* BtnValider = nullptr;
    TSXbsSkinButton* BtnAnnule = nullptr;

protected:
    void AvantAffichage() override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;
};

} // namespace orv
