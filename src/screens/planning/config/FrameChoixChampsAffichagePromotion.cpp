#include "screens/planning/config/FrameChoixChampsAffichagePromotion.h"

namespace orv {

using P = TypeParametreAffichage;
using T = TypeParamChampTri;

TFrameChoixChampsAffichagePromotion::TFrameChoixChampsAffichagePromotion(QWidget* AOwner,
                                                                         IParametresAffichagePlanning& AParametres,
                                                                         TypeGenreAffichage AGenre,
                                                                         TypeCategorieRessource ACategorie)
    : TFrameChoixChamps(AOwner, AParametres, AGenre, ACategorie)
{
    const bool diplomes = ACategorie == TypeCategorieRessource::CR_Diplomes;
    const P champCode = diplomes ? P::PAI_CodeDiplome : P::PAI_Code;
    const P champNom = diplomes ? P::PAI_NomDiplome : P::PAI_Nom;
    const P champLibLong = diplomes ? P::PAI_LibelleLongDiplome : P::PAI_LibelleLong;
    auto* code = AjouterCase("cbChAffCode", u"SupConstCode", QStringLiteral("Code"), champCode, true, 4);
    auto* nom = AjouterCase("cbChAffNom", u"SupConstNom", QStringLiteral("Nom"), champNom, true, 23);
    auto* libLong = AjouterCase("cbChLibelleLong", u"SupConstLibellé_long3", QStringLiteral("Libellé long"),
                                champLibLong, true, 42);
    AjouterBoutonTri(code, "BtnTriCode", T::CT_Code);
    AjouterBoutonTri(nom, "BtnTriNom", T::CT_Nom);
    AjouterBoutonTri(libLong, "BtnTriLibLong", T::CT_LibelleLong);
    FBtnTriCode = FCases[0].BoutonTri;
    FBtnTriNom = FCases[1].BoutonTri;
    FBtnTriLibLong = FCases[2].BoutonTri;
    // The classes' set also holds the parts' fields and the colour: only the promotion's own
    // bits are rebuilt. The sort set holds a part field beside the promotion's.
    if (diplomes)
        FMasqueChampsConserves = TypeParametresAffichage{champCode, champNom, champLibLong};
    FMasqueTriConserve = TypeParamsChampTri{T::CT_Code, T::CT_Nom, T::CT_LibelleLong};
    Initialiser();
}

std::vector<TSXFlatBoutonImage*> TFrameChoixChampsAffichagePromotion::OrdreTestsTri() const
{
    return {FBtnTriNom, FBtnTriCode, FBtnTriLibLong};
}

} // namespace orv
