/*
 * Joins the lunch-break page and the sites page to one shared world and returns them as a single
 * family of screens.
 */
#include "app/mondes/parametres/EcransParametresEtablissement.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/parametres/MondeParametresEtablissementProgramme.h"
#include "screens/planning/parametres/FicheParametreEtablissementPauseDejeuner.h"
#include "screens/planning/parametres/FicheParametreEtablissementSites.h"
#include "screens/planning/parametres/MondeParametresEtablissement.h"

namespace orv {

Possede<TFamilleEcrans> CreerEcransParametresEtablissement(TRegistreClassesCadres& ARegistre, TSourceBase ABase)
{
    // The world is created here and handed straight to the family, so both pages work on the same
    // object and base source.
    return FairePossede<TEcransPermanents<IMondeParametresEtablissement, TFicheParametreEtablissementPauseDejeuner,
                                          TFicheParametreEtablissementSites>>(
        ARegistre, CreerMondeParametresEtablissementProgramme(std::move(ABase)));
}

} // namespace orv
