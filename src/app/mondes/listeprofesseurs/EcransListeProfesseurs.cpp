/*
 * Builds the family of teacher list screens, whose worlds also need the program's selection
 * dialog.
 */
#include "app/mondes/listeprofesseurs/EcransListeProfesseurs.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/listeprofesseurs/MondeListeProfesseurProgramme.h"
#include "screens/listes/professeurs/EcrListeProfesseur.h"

namespace orv {

Possede<TMondeDeBase<TMondeListeProfesseurProgramme>> CreerEcransListeProfesseurs(TRegistreClassesCadres& ARegistre, TFicheSelection& ASelection)
{
    // std::ref passes the dialog itself, not a copy, hence the requirement that it outlive the
    // family.
    return FairePossede<TEcransMonde<TMondeListeProfesseurProgramme, TFicheListeProfesseur>>(
        ARegistre, ecrans::FabriqueMonde<TMondeListeProfesseurProgramme>(std::ref(ASelection)));
}

} // namespace orv
