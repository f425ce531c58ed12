#include "app/mondes/indispo/EcransGrilleIndispo.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/indispo/MondeAffichageIndispoProgramme.h"
#include "screens/planning/indispoecrans/FicheAffichageGrilleIndispo.h"
#include "screens/planning/indispoecrans/FicheAffichageGrilleIndispoCours.h"

namespace orv {

Possede<TMondeDeBase<TMondeAffichageIndispoProgramme>>
CreerEcransGrilleIndispo(TRegistreClassesCadres& ARegistre, TContexteOperationsCoursProgramme& AOperations,
                         std::function<TypeAbonnes()> AAbonnes)
{
    return FairePossede<TEcransMonde<TMondeAffichageIndispoProgramme, TFicheAffichageGrilleIndispo,
                                     TFicheAffichageGrilleIndispoCours>>(
        ARegistre, ecrans::FabriqueMonde<TMondeAffichageIndispoProgramme>(std::ref(AOperations), std::move(AAbonnes)));
}

} // namespace orv
