#pragma once
// TFicheSaisieGroupe: a label, an edit field and the OK and Cancel buttons on the program's
// skinned form; its client area is as wide as the label and the field side by side.
//
// Threads: the user-interface thread only.

#include "screens/dialogues/FicheValidee.h"

class QLabel;

namespace orv {

class TSXbsSkinButton;
class TSXbsSkinEdit;

class TFicheSaisieGroupe : public TFicheValidee
{
public:
    explicit TFicheSaisieGroupe(QWidget* AParent = nullptr);

    // The client width the label and the field need: the label's left and width, the field's
    // width and a margin.
    int32_t LargeurClientNecessaire() const;

    QLabel* Label = nullptr;
    TSXbsSkinEdit* EditNom = nullptr;
    TSXbsSkinButton* BtnOK = nullptr;
    TSXbsSkinButton* BtnAnnuler = nullptr;

private:

protected:
    void AvantAffichage() override;
};

} // namespace orv
