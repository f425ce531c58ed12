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

#include "screens/cfa/FicheOptionsListesCFA.h"

namespace orv {

class TSXSkinCheckBox;

class TFicheParamRecapitulatifAnnuelCFA : public TFicheOptionsListesCFA
{
public:
    explicit TFicheParamRecapitulatifAnnuelCFA(IMondeListesProfesseursCFA& AMonde, QWidget* AParent = nullptr);

    // Element 0: HSS, 1: HSA, 2: HC.
    TSXSkinCheckBox* Case(int AElement) const;

private:
    TSXSkinCheckBox* FCases[3] = {};
};

} // namespace orv
