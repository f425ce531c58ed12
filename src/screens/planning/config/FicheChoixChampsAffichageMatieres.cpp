#include "screens/planning/config/FicheChoixChampsAffichageMatieres.h"

namespace orv {

using P = TypeParametreAffichage;
using T = TypeParamChampTri;

TFicheChoixChampsAffichageMatieres::TFicheChoixChampsAffichageMatieres(QWidget* AOwner,
                                                                       IParametresAffichagePlanning& AParametres,
                                                                       TypeGenreAffichage AGenre,
                                                                       TypeCategorieRessource ACategorie)
    : TFrameChoixChamps(AOwner, AParametres, AGenre, ACategorie)
{
    auto* couleur = AjouterCase("cbChCouleur", u"SupConstCouleur1", QStringLiteral("Couleur"), P::PAI_Couleur, true, 4);
    auto* code = AjouterCase("cbChCode", u"SupConstCode", QStringLiteral("Code"), P::PAI_Code, true, 23);
    auto* nom = AjouterCase("cbChLibelle", u"SupConstLibelle", QStringLiteral("Libellé"), P::PAI_Nom, true, 42);
    auto* libLong = AjouterCase("cbChLibelleLong", u"SupConstLibellé_long3", QStringLiteral("Libellé long"),
                                P::PAI_LibelleLong, true, 61);
    AjouterBoutonTri(couleur, "BtnTriCouleur", T::CT_Couleur);
    AjouterBoutonTri(code, "BtnTriCode", T::CT_Code);
    AjouterBoutonTri(nom, "BtnTriNom", T::CT_Nom);
    AjouterBoutonTri(libLong, "BtnTriLibLong", T::CT_LibelleLong);
    FBtnTriCouleur = FCases[0].BoutonTri;
    FBtnTriCode = FCases[1].BoutonTri;
    FBtnTriNom = FCases[2].BoutonTri;
    FBtnTriLibLong = FCases[3].BoutonTri;
    Initialiser();
}

std::vector<TSXFlatBoutonImage*> TFicheChoixChampsAffichageMatieres::OrdreTestsTri() const
{
    return {FBtnTriNom, FBtnTriCode, FBtnTriCouleur, FBtnTriLibLong};
}

} // namespace orv
