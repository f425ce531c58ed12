#pragma once
// TFichePlacement, the dialog "Propriété de fractionnement": a fixed place (its lessons
// possibly mobile) or a variable place (its lessons mobile or cumulable). Switching between the
// two places remembers the choices of the other one. The skinned check boxes and radio buttons
// run their click handlers when set by code, which the display of the course's values relies
// on.
// Threads: the user-interface thread only.

#include "business/services/MobiliteCours.h"
#include "screens/dialogues/FicheValidee.h"

class QLabel;

namespace orv {

class TSXbsSkinButton;
class TSXFlatBoutonImage;
class TSXSkinCheckBox;
class TSXSkinRadioButton;

class TFichePlacement : public TFicheValidee
{
public:
    explicit TFichePlacement(QWidget* AParent = nullptr);

    // The values shown when the dialog opens: the place, the boxes and which controls respond.
    void FormShow();

    bool ModifFractionnement = false;
    bool Fractionnable = false;
    TypeMobiliteCours Mobilite = TypeMobiliteCours::Determine;
    TypeSetMobiliteCours MobilitesPossibles;
    bool AncienneSuperpositionCours = false;
    bool AncienneMobiliteCours = false;

    TSXSkinRadioButton* BtnPlaceFixe = nullptr;
    TSXSkinRadioButton* BtnPlaceVariable = nullptr;
    TSXSkinCheckBox* CheckBoxMobilesFixe = nullptr;
    TSXSkinCheckBox* CheckBoxMobilesVariable = nullptr;
    TSXSkinCheckBox* CheckBoxCumulables = nullptr;
    QLabel* IconeFixe = nullptr;
    QLabel* IconeVariable = nullptr;
    TSXFlatBoutonImage* BtnAideProprietesPlacement = nullptr;
    TSXbsSkinButton* BtnValider = nullptr;
    TSXbsSkinButton* BtnAnnule = nullptr;

private:
    void MettreAJourBoutonsPlaceVariable();
    void BtnPlaceFixeClick();
    void BtnPlaceVariableClick();
    void CheckBoxMobilesVariableClick();
    void CheckBoxCumulablesClick();
    void BtnValiderClick();

protected:
    void AvantAffichage() override;
};

} // namespace orv
