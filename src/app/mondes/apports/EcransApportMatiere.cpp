/*
 * Builds the family of subject-contribution screens from the class registry and a factory that
 * makes their world.
 */
#include "app/mondes/apports/EcransApportMatiere.h"

#include "app/mondes/apports/MondeApportMatiereProgramme.h"
#include "app/mondes/ecrans/EcransMonde.h"
#include "screens/cursus/apports/EcrAffApportMatiere.h"

namespace orv {

Possede<TMondeDeBase<TMondeApportMatiereProgramme>>
CreerEcransApportMatiere(TRegistreClassesCadres& ARegistre, TFicheSelection& ASelection,
                         std::function<void(const std::vector<uint32_t>&)> ASelectionCoursCrees)
{
    // std::ref makes the factory pass on the caller's own selection dialog instead of a copy.
    return FairePossede<TEcransMonde<TMondeApportMatiereProgramme, TFicheAffichageApportMatiere>>(
        ARegistre, ecrans::FabriqueMonde<TMondeApportMatiereProgramme>(std::ref(ASelection), ASelectionCoursCrees));
}

} // namespace orv
