#pragma once
// How students are named: civility, first name (its initial or in full), name, name in upper
// case. The name is always shown and students are sorted by name only: its box cannot be
// unchecked and its sort button stays down. Without the first name the initial/full choice is
// disabled but kept in the stored set.
//
// Threads: the user-interface thread only.

#include "screens/planning/config/FrameChoixChamps.h"

namespace orv {

class TFrameChoixChampsAffichageEtudiants : public TFrameChoixChamps
{
public:
    TFrameChoixChampsAffichageEtudiants(QWidget* AOwner, IParametresAffichagePlanning& AParametres,
                                        TypeGenreAffichage AGenre,
                                        TypeCategorieRessource ACategorie = TypeCategorieRessource::CR_Etudiants);

    TSXSkinCheckBox* CaseCivilite() const { return FCbChCivilite; }
    TSXSkinCheckBox* CasePrenom() const { return FPrenom.Case; }
    TSXSkinCheckBox* CaseNom() const { return FCbChNom; }
    TSXSkinCheckBox* CaseEnMajuscule() const { return FCbChEnMajuscule; }
    TSXSkinRadioButton* RadioInitialePrenom() const { return FPrenom.Initiale; }
    TSXSkinRadioButton* RadioPrenomComplet() const { return FPrenom.Complet; }
    TSXFlatBoutonImage* BtnTriNom() const { return BoutonTri(TypeParamChampTri::CT_Nom); }

protected:
    void ChargerSpecifique(const TypeParametresAffichage& AChamps) override;
    void MettreAJourDependances() override;
    void AjouterChampsSpecifiques(TypeParametresAffichage& AChamps) const override;

private:
    TSXSkinCheckBox* FCbChCivilite = nullptr;
    TypeChoixPrenom FPrenom;
    TSXSkinCheckBox* FCbChNom = nullptr;
    TSXSkinCheckBox* FCbChEnMajuscule = nullptr;
};

} // namespace orv
