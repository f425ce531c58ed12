#pragma once
// TFicheSaisieLien: the link entry of the links screen: put or take away the links between the
// selected resource and the selected rows of one of its lists, or every row. The choices over
// the selection are enabled only when the list has selected rows; "Valider" hands the choice to
// the screen and closes.
//
//   TFicheSaisieLien f(1, liste.NombreLignesSelectionnees() > 0, [&](bool mettre, bool tous) { ... }, ecran);
//   monde.ExecuterSaisieLien(f);
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"

#include <functional>

class QLabel;

namespace orv {

class TSXbsSkinButton;
class TSXSkinRadioButton;

class TFicheSaisieLien : public TSXSkinFormArrondie
{
public:
    using TAppliquer = std::function<void(bool AMettre, bool ATous)>;

    // ATag: 0 the list of the promotion's parts, 1 the other promotions' list.
    TFicheSaisieLien(int32_t ATag, bool AAvecSelection, TAppliquer AAppliquer, QWidget* AParent = nullptr);
    ~TFicheSaisieLien() override;

    // Shows the dialog modally.
    void Executer();
    void BtnValiderClick();

    int32_t Tag() const { return FTag; }

    QLabel* LabelMettreLien = nullptr;
    QLabel* LabelEnleverLien = nullptr;
    TSXSkinRadioButton* RBMettreSelection = nullptr;
    TSXSkinRadioButton* RBMettreTous = nullptr;
    TSXSkinRadioButton* RBEnleverSelection = nullptr;
    TSXSkinRadioButton* RBEnleverTous = nullptr;
    TSXbsSkinButton* BtnValider = nullptr;
    TSXbsSkinButton* BtnFermer = nullptr;

private:
    int32_t FTag;
    TAppliquer FAppliquer;
};

} // namespace orv
