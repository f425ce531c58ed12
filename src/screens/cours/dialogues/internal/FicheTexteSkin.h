#pragma once
// TFicheTexteSkin: the window of one line of text, a label and a skinned edit (masked by "*"
// unless told otherwise); Enter validates, Escape and the title's close button cancel.
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"

class QLabel;

namespace orv {

class TSXbsSkinButton;
class TSXbsSkinMaskEdit;

class TFicheTexteSkin : public TSXSkinFormArrondie
{
public:
    explicit TFicheTexteSkin(QWidget* AParent = nullptr);

    // Shows the window modally; true when validated.
    bool Executer();
    // The label's left and width, the edit's width and a margin.
    int32_t LargeurClientNecessaire() const;

    QLabel* LabelAffecter = nullptr;
    TSXbsSkinMaskEdit* EditTexte = nullptr;
    TSXbsSkinButton* BtnValider = nullptr;
    TSXbsSkinButton* BtnAnnule = nullptr;

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;

private:
    void Fermer(bool AValide);

    bool FValide = false;
};

} // namespace orv
