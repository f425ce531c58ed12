#pragma once
// The Assistance menu's settings: whether the program talks to the news service at all, and
// whether new messages are shown at start-up. The status: 0 off, 1 on and shown at start-up,
// 2 on and nothing shown.
//
//   int statut = reglages.Statut;
//   TFicheParamsInfosDynamiques::ParametrerInfosDynamiques(explication, statut);

#include "controls/formes/SXSkinFormArrondie.h"

class QLabel;

namespace orv {

class TSXbsSkinButton;
class TSXSkinCheckBox;

class TFicheParamsInfosDynamiques : public TSXSkinFormArrondie
{
public:
    explicit TFicheParamsInfosDynamiques(QWidget* AParent = nullptr);

    // Shows the dialog modally over AStatut and gives back the status chosen.
    static void ParametrerInfosDynamiques(const QString& ATexteExplication, int& AStatut);

    int Statut() const { return FStatut; }
    // Also sets the boxes.
    void SetStatut(int AValeur);
    void SetExplications(const QString& ATexte);

    TSXSkinCheckBox* CB_ActiverAssistance() const { return FCB_ActiverAssistance; }
    TSXSkinCheckBox* CB_ActiverAffichage() const { return FCB_ActiverAffichage; }
    QLabel* LabelExplications() const { return FLabelExplications; }
    TSXbsSkinButton* Btn_Fermer() const { return FBtn_Fermer; }

private:
    void StatutDepuisCases();
    void AssistanceCliquee();

    int FStatut = 0;
    TSXSkinCheckBox* FCB_ActiverAssistance;
    TSXSkinCheckBox* FCB_ActiverAffichage;
    QLabel* FLabelExplications;
    TSXbsSkinButton* FBtn_Fermer;
};

} // namespace orv
