#pragma once
// How subjects are named: colour, code, name, long label; at least one of them.
//
// Threads: the user-interface thread only.

#include "screens/planning/config/FrameChoixChamps.h"

namespace orv {

class TFicheChoixChampsAffichageMatieres : public TFrameChoixChamps
{
public:
    TFicheChoixChampsAffichageMatieres(QWidget* AOwner, IParametresAffichagePlanning& AParametres, TypeGenreAffichage AGenre,
       TypeCategorieRessource ACategorie = TypeCategorieRessource::CR_Matieres);
};

} // namespace orv
