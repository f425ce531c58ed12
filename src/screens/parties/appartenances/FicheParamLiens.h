#pragma once
// TFicheParamLiens: the settings of the links screen: whether the links of a promotion's parts
// follow the students of its TD groups, and whether the links with other promotions follow the
// students (the base's setting). Choosing the value in force changes nothing; another value
// goes to the service (with the check of the parts sharing students), a refusal is told with its
// reason and the buttons show the stored value again. In consultation the choices are disabled.
//
//   TFicheParamLiens f(monde, promotion, ecran);
//   monde.ExecuterParamLiens(f);
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"

#include <cstdint>

class QLabel;

namespace orv {

class TSXbsSkinButton;
class TSXSkinRadioButton;
struct IMondeLiens;

class TFicheParamLiens : public TSXSkinFormArrondie
{
public:
    // AMonde outlives the dialog.
    TFicheParamLiens(IMondeLiens& AMonde, uint32_t APromotion, QWidget* AParent = nullptr);
    ~TFicheParamLiens() override;

    void Executer();
    // The promotion's choice and the other promotions' choice (true: follow the students).
    void ChoisirPromotion(bool AValeur);
    void ChoisirAutresClasses(bool AValeur);
    // The buttons show the stored values.
    void MontrerValeurs();

    QLabel* LabelLiensSelonEleves = nullptr;
    QLabel* LabelLiensSelonAutresClasses = nullptr;
    TSXSkinRadioButton* RBPrendreEnCompteEleves = nullptr;
    TSXSkinRadioButton* RBNePasPrendreEnCompteEleves = nullptr;
    TSXSkinRadioButton* RBPrendreEnCompteEleves2 = nullptr;
    TSXSkinRadioButton* RBNePasPrendreEnCompteEleves2 = nullptr;
    // The choices' pictures: the students beside "taking them into account" (1 and 3), the hand
    // beside "without" (2 and 4).
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Image4 = nullptr;
    TSXbsSkinButton* BtnFermer = nullptr;

private:
    IMondeLiens& FMonde;
    uint32_t FPromotion;
};

} // namespace orv
