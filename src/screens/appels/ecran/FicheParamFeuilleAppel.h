#pragma once
// TFicheParamFeuilleAppel: the settings dialog of the call sheet, opened from the configuration
// button over the day's column. Its one box adds the students' promotions, TD and options to
// their names in the attendance list; the caller reads AvecPromos once the dialog is closed.
//
//   TFicheParamFeuilleAppel fiche(avecPromos);
//   fiche.Afficher();
//   avecPromos = fiche.AvecPromos();
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"

namespace orv {

class TSXbsSkinButton;
class TSXSkinCheckBox;

class TFicheParamFeuilleAppel : public TSXSkinFormArrondie
{
public:
    explicit TFicheParamFeuilleAppel(bool AAvecPromos, QWidget* AParent = nullptr);
    ~TFicheParamFeuilleAppel() override;

    bool AvecPromos() const { return FAvecPromos; }
    TSXSkinCheckBox* CaseAvecPromos() const { return FCaseAvecPromos; }
    TSXbsSkinButton* BtnFermer() const { return FBtnFermer; }

private:
    bool FAvecPromos;
    TSXSkinCheckBox* FCaseAvecPromos = nullptr;
    TSXbsSkinButton* FBtnFermer = nullptr;
};

} // namespace orv
