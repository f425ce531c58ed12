#pragma once
// TFicheParamRecapitulatifAnnuelCFA: the settings dialog of the annual recap of the
// apprenticeship teacher list: three boxes that show or hide the HSS, HSA and HC columns. A
// click on a box changes the user's setting and rebuilds the current display's list at once,
// before the dialog is closed.
//
//   TFicheParamRecapitulatifAnnuelCFA fiche(monde);
//   monde.Executer(fiche);
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"

namespace orv {

class TSXbsSkinButton;
class TSXSkinCheckBox;
class TSXSkinGroupBox;
struct IMondeListesProfesseursCFA;

class TFicheParamRecapitulatifAnnuelCFA : public TSXSkinFormArrondie
{
public:
    explicit TFicheParamRecapitulatifAnnuelCFA(IMondeListesProfesseursCFA& AMonde, QWidget* AParent = nullptr);

    // Element 0: HSS, 1: HSA, 2: HC.
    TSXSkinCheckBox* Case(int AElement) const;
    TSXbsSkinButton* BtnFermer() const { return FBtnFermer; }

private:
    IMondeListesProfesseursCFA& FMonde;
    TSXSkinGroupBox* FGroupeOptions = nullptr;
    TSXSkinCheckBox* FCases[3] = {};
    TSXbsSkinButton* FBtnFermer = nullptr;
};

} // namespace orv
