#pragma once
// TFicheParametreOccupationMatiere: the settings dialog of the occupancy by subject: which
// courses count (extracted only, on public holidays, unplaced). The close button writes the three
// settings; cancelling writes nothing.
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"

namespace orv {

class TParametresUtilisateur;
class TSXbsSkinButton;
class TSXSkinCheckBox;

class TFicheParametreOccupationMatiere : public TSXSkinFormArrondie
{
public:
    explicit TFicheParametreOccupationMatiere(TParametresUtilisateur& AParametres, QWidget* AParent = nullptr);

    bool Valide() const { return FValide; }
    TSXSkinCheckBox* CheckBoxOccupationCoursExtrait() const { return FCoursExtrait; }
    TSXSkinCheckBox* CheckBoxOccupationJoursFeries() const { return FJoursFeries; }
    TSXSkinCheckBox* CheckBoxOccupationCoursNonPlaces() const { return FCoursNonPlaces; }
    TSXbsSkinButton* BtnValider() const { return FBtnValider; }
    TSXbsSkinButton* BtnAnnuler() const { return FBtnAnnuler; }

private:
    TParametresUtilisateur& FParametres;
    bool FValide = false;
    TSXSkinCheckBox* FCoursExtrait = nullptr;
    TSXSkinCheckBox* FJoursFeries = nullptr;
    TSXSkinCheckBox* FCoursNonPlaces = nullptr;
    TSXbsSkinButton* FBtnValider = nullptr;
    TSXbsSkinButton* FBtnAnnuler = nullptr;
};

} // namespace orv
