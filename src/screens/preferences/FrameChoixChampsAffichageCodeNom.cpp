/*
 * Sets up a field chooser with a code box and a name box, leaving loading and storing to the base
 * class.
 */
#include "screens/preferences/FrameChoixChampsAffichageCodeNom.h"

namespace orv {

TFrameChoixChampsAffichageCodeNom::TFrameChoixChampsAffichageCodeNom(QWidget* AOwner,
                                                                     IParametresAffichagePlanning& AParametres,
                                                                     TypeGenreAffichage AGenre,
                                                                     TypeCategorieRessource ACategorie)
    : TFrameChoixChamps(AOwner, AParametres, AGenre, ACategorie)
{
    const TypeChampsCodeNom champs = AjouterCasesCodeNom();
    // The name comes before the code here, although the boxes stand the other way round: code at
    // index 0, name at index 1.
    FOrdreTestsTri = {TypeParamChampTri::CT_Nom, TypeParamChampTri::CT_Code};
    // A promotion's set holds other fields than these two: they are kept.
    if (ChampsDePromotion())
        FMasqueChampsConserves = TypeParametresAffichage{champs.Code, champs.Nom};
    Initialiser();
}

} // namespace orv
