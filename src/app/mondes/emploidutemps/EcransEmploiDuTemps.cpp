/*
 * Makes the timetable family by binding two display classes to one world class, with a factory
 * that will construct this world from the borrowed operations and the start-up callbacks.
 */
#include "app/mondes/emploidutemps/EcransEmploiDuTemps.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/emploidutemps/MondeEmploiDuTempsProgramme.h"
#include "screens/planning/emploidutemps/FicheAffichageGrilleOZMDemandeReservation.h"

namespace orv {

Possede<TMondeDeBase<TMondeEmploiDuTempsProgramme>> CreerEcransEmploiDuTemps(TRegistreClassesCadres& ARegistre,
                                                                              TContexteOperationsCoursProgramme& AOperations,
                                                                              TContexteEmploiDuTempsProgramme AContexte)
{
    // std::ref hands AOperations on by reference instead of copying it; AContexte is moved in, and
    // the world refers to it without taking a copy.
    return FairePossede<TEcransMonde<TMondeEmploiDuTempsProgramme, TFicheAffichageGrilleOZM,
                                     TFicheAffichageGrilleOZMDemandeReservation>>(
        ARegistre, ecrans::FabriqueMonde<TMondeEmploiDuTempsProgramme>(std::ref(AOperations), std::move(AContexte)));
}

} // namespace orv
