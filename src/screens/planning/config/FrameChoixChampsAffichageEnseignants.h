#pragma once
// How teachers are named: code, civility, first name (its initial or in full), name (in upper
// case or not); the code or the name at least.
//
// Threads: the user-interface thread only.

#include "screens/planning/config/FrameChoixChamps.h"

namespace orv {

class TFrameChoixChampsAffichageEnseignants : public TFrameChoixChamps
{
public:
    TFrameChoixChampsAffichageEnseignants(QWidget* AOwner, IParametresAffichagePlanning& AParametres, TypeGenreAffichage AGenre,
       TypeCategorieRessource ACategorie = TypeCategorieRessource::CR_Enseignants);

protected:
    void ChargerSpecifique(const TypeParametresAffichage& AChamps) override;
    void MettreAJourDependances() override;
    void AjouterChampsSpecifiques(TypeParametresAffichage& AChamps) const override;

private:
    TypeChoixPrenom FPrenom;
    TSXSkinCheckBox* FCbChNom = nullptr;
    TSXSkinCheckBox* FCbChEnMajuscule = nullptr;
};

} // namespace orv
