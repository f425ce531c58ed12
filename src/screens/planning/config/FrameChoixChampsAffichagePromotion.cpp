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
    const TypeChampsCodeNom champs = AjouterCasesCodeNom();
    const P champLibLong = ChampsDePromotion() ? P::PAI_LibelleLongDiplome : P::PAI_LibelleLong;
    auto* libLong = AjouterCase("cbChLibelleLong", u"SupConstLibellé_long3", QStringLiteral("Libellé long"),
                                champLibLong, true, 42);
    AjouterBoutonTri(libLong, "BtnTriLibLong", T::CT_LibelleLong);
    FOrdreTestsTri = {T::CT_Nom, T::CT_Code, T::CT_LibelleLong};
    // The classes' set also holds the parts' fields and the colour: only the promotion's own
    // bits are rebuilt. The sort set holds a part field beside the promotion's.
    if (ChampsDePromotion())
        FMasqueChampsConserves = TypeParametresAffichage{champs.Code, champs.Nom, champLibLong};
    FMasqueTriConserve = TypeParamsChampTri{T::CT_Code, T::CT_Nom, T::CT_LibelleLong};
    Initialiser();
}

} // namespace orv
