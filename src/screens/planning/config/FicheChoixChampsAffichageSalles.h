#pragma once
// How rooms are named: code, name, long label, and their site while sites are active (the site box
// and its sort button hide otherwise, and a sort on the site falls back to the name).
//
// Threads: the user-interface thread only.

#include "screens/planning/config/FrameChoixChamps.h"

namespace orv {

class TFicheChoixChampsAffichageSalles : public TFrameChoixChamps
{
public:
    TFicheChoixChampsAffichageSalles(QWidget* AOwner, IParametresAffichagePlanning& AParametres, TypeGenreAffichage AGenre,
       TypeCategorieRessource ACategorie = TypeCategorieRessource::CR_Salles);

protected:
    void ApresChargement() override;
    bool CaseCompte(const TypeCaseChamp& ACase) const override;

private:
    TSXSkinCheckBox* FCbSite = nullptr;
    TSXFlatBoutonImage* FBtnTriNom = nullptr;
    TSXFlatBoutonImage* FBtnTriSite = nullptr;
};

} // namespace orv
