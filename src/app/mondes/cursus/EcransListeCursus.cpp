/*
 * Builds the two screen families of the cursus list, pairing each world with its frame; the
 * detail's world is made from the list's current one.
 */
#include "app/mondes/cursus/EcransListeCursus.h"

#include "app/mondes/cursus/MondeDetailCursusProgramme.h"
#include "app/mondes/cursus/MondeListeCursusProgramme.h"
#include "app/mondes/ecrans/EcransMonde.h"
#include "screens/cursus/detail/EcrAffCursus.h"
#include "screens/cursus/listes/EcrListeCursus.h"

namespace orv {

Possede<TMondeDeBase<TMondeListeCursusProgramme>> CreerEcransListeCursus(TRegistreClassesCadres& ARegistre)
{
    return FairePossede<TEcransMonde<TMondeListeCursusProgramme, TFicheListeCursus>>(ARegistre);
}

Possede<TMondeDeBase<TMondeDetailCursusProgramme>>
CreerEcransDetailCursus(TRegistreClassesCadres& ARegistre, TMondeDeBase<TMondeListeCursusProgramme>& AListe)
{
    // The lambda keeps AListe by reference and asks for its world at each creation, since that
    // world changes with the base.
    return FairePossede<TEcransMonde<TMondeDetailCursusProgramme, TFicheAffichageCursus>>(
        ARegistre, [&AListe](TBaseXiOV& ABase, TParametresUtilisateur* AParametres) {
            TMondeListeCursusProgramme* liste = AListe.Monde();
            // Without user settings or a list world the result is an empty pointer, so no detail
            // world exists.
            return AParametres && liste ? FairePossede<TMondeDetailCursusProgramme>(ABase, *AParametres,
                                                                                    liste->Cursus().CursusPasseLeFiltre)
                                        : Possede<TMondeDetailCursusProgramme>();
        });
}

} // namespace orv
