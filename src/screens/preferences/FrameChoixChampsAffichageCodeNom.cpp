#include "screens/preferences/FrameChoixChampsAffichageCodeNom.h"

namespace orv {

using P = TypeParametreAffichage;
using T = TypeParamChampTri;

TFrameChoixChampsAffichageCodeNom::TFrameChoixChampsAffichageCodeNom(QWidget* AOwner,
                                                                     IParametresAffichagePlanning& AParametres,
                                                                     TypeGenreAffichage AGenre,
                                                                     TypeCategorieRessource ACategorie)
    : TFrameChoixChamps(AOwner, AParametres, AGenre, ACategorie)
{
    const bool diplomes = ACategorie == TypeCategorieRessource::CR_Diplomes;
    const P champCode = diplomes ? P::PAI_CodeDiplome : P::PAI_Code;
    const P champNom = diplomes ? P::PAI_NomDiplome : P::PAI_Nom;
    auto* code = AjouterCase("cbChAffCode", u"SupConstCode", QStringLiteral("Code"), champCode, true, 4);
    auto* nom = AjouterCase("cbChAffNom", u"SupConstNom", QStringLiteral("Nom"), champNom, true, 23);
    AjouterBoutonTri(code, "BtnTriCode", T::CT_Code);
    AjouterBoutonTri(nom, "BtnTriNom", T::CT_Nom);
    // A promotion's set holds other fields than these two: they are kept.
    if (diplomes)
        FMasqueChampsConserves = TypeParametresAffichage{champCode, champNom};
    Initialiser();
}

std::vector<TSXFlatBoutonImage*> TFrameChoixChampsAffichageCodeNom::OrdreTestsTri() const
{
    return {BtnTriNom(), BtnTriCode()};
}

} // namespace orv
