/*
 * Declares four field boxes, ties a sort button to each of them, and then hands over to
 * TFrameChoixChamps, which holds whatever behaviour the panel has beyond this set-up.
 */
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
    // A sort button receives the pointer returned by AjouterCase, so a box has to be created
    // before its button.
    AjouterBoutonTri(couleur, "BtnTriCouleur", T::CT_Couleur);
    AjouterBoutonTri(code, "BtnTriCode", T::CT_Code);
    AjouterBoutonTri(nom, "BtnTriNom", T::CT_Nom);
    AjouterBoutonTri(libLong, "BtnTriLibLong", T::CT_LibelleLong);
    // The order differs from that of the boxes: name and code precede colour here, although colour
    // was added first. It is set before Initialiser, which closes the constructor once everything
    // above is in place.
    FOrdreTestsTri = {T::CT_Nom, T::CT_Code, T::CT_Couleur, T::CT_LibelleLong};
    Initialiser();
}

} // namespace orv
