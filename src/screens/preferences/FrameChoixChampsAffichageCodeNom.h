#pragma once
// How cursus, modules (or any category named by code and name) are named: code and name, at
// least one of them, with a sort button beside each. For promotions (CR_Diplomes) the boxes are
// the promotion's code and name and every other stored field (the long label, the parts'
// fields) is kept; for any other category the stored set is exactly the code and the name
// checked.
//
//   TFrameChoixChampsAffichageCodeNom choix(hote, parametres, TypeGenreAffichage::GA_Liste,
//                                           TypeCategorieRessource::CR_Cursus);
//
// Threads: the user-interface thread only.

#include "screens/planning/config/FrameChoixChamps.h"

namespace orv {

class TFrameChoixChampsAffichageCodeNom : public TFrameChoixChamps
{
public:
    TFrameChoixChampsAffichageCodeNom(QWidget* AOwner, IParametresAffichagePlanning& AParametres,
                                      TypeGenreAffichage AGenre, TypeCategorieRessource ACategorie);

    TSXSkinCheckBox* CaseCode() const { return FCases[0].Case; }
    TSXSkinCheckBox* CaseNom() const { return FCases[1].Case; }
    TSXFlatBoutonImage* BtnTriCode() const { return FCases[0].BoutonTri; }
    TSXFlatBoutonImage* BtnTriNom() const { return FCases[1].BoutonTri; }
};

} // namespace orv
