#pragma once
// How the parts of promotions (tutorials and options) are named: with their promotion, alone,
// with promotion and partition, or alone without the enclosing marks; by code, name or long
// label. The other bits of the stored set (the promotion's own fields) are kept.
//
// Threads: the user-interface thread only.

#include "screens/planning/config/FrameChoixChamps.h"

namespace orv {

class TFicheChoixChampsAffichageTDOption : public TFrameChoixChamps
{
public:
    TFicheChoixChampsAffichageTDOption(QWidget* AOwner, IParametresAffichagePlanning& AParametres, TypeGenreAffichage AGenre,
       TypeCategorieRessource ACategorie = TypeCategorieRessource::CR_Diplomes);

protected:
    void ChargerSpecifique(const TypeParametresAffichage& AChamps) override;
    void AjouterChampsSpecifiques(TypeParametresAffichage& AChamps) const override;

private:
    TSXSkinRadioButton* FRbDiplomeTdOpt = nullptr;
    TSXSkinRadioButton* FRbTDOpt = nullptr;
    TSXSkinRadioButton* FRbDipPartTdOpt = nullptr;
    TSXSkinRadioButton* FRbTDOptSsChevrons = nullptr;
};

} // namespace orv
