#pragma once
// How promotions (classes) are named: code, name, long label. For the classes' category the bits
// are the promotion's own and every other bit of the stored set (the parts' fields, the colour)
// is kept; for another category the frame names it by its code, name and long label.
//
// Threads: the user-interface thread only.

#include "screens/planning/config/FrameChoixChamps.h"

namespace orv {

class TFrameChoixChampsAffichagePromotion : public TFrameChoixChamps
{
public:
    TFrameChoixChampsAffichagePromotion(QWidget* AOwner, IParametresAffichagePlanning& AParametres, TypeGenreAffichage AGenre,
       TypeCategorieRessource ACategorie = TypeCategorieRessource::CR_Diplomes);
};

} // namespace orv
