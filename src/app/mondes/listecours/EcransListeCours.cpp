/*
 * Ties the course list's world to the screens that use it and to the grid commands for unplaced
 * courses. The creation function pairs a world factory with two frame classes. The installation
 * then gives the course operations two handlers that look up the current world at each call. These
 * handlers keep a reference to the family, so they must be removed before it is destroyed.
 */
#include "app/mondes/listecours/EcransListeCours.h"

#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/listecours/MondeCoursNonPlacesProgramme.h"
#include "app/mondes/listecours/MondeListeCoursProgramme.h"
#include "platform/rtl/Possede.h"
#include "screens/cours/liste/EcrListeCours.h"
#include "screens/cours/liste/OuvertureCoursNonPlaces.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <utility>

namespace orv {

Possede<TMondeDeBase<TMondeListeCoursProgramme>> CreerEcransListeCours(TRegistreClassesCadres& ARegistre, TFicheSelection& ASelection,
                                                                       TContexteOperationsCoursProgramme& AOperations,
                                                                       TActionsListeCoursProgramme AActions)
{
    // std::ref makes the factory keep references to the operations and the selection, which must
    // therefore outlive it; the actions are moved in and belong to the factory.
    return FairePossede<TEcransMonde<TMondeListeCoursProgramme, TFicheListeCours2, TFicheListeCoursAppelOblig>>(
        ARegistre, ecrans::FabriqueMonde<TMondeListeCoursProgramme>(std::ref(AOperations), std::move(AActions), std::ref(ASelection)));
}

void InstallerCoursNonPlaces(TContexteOperationsCoursProgramme& AOperations, TMondeDeBase<TMondeListeCoursProgramme>& AListe,
                             std::function<void(const TypeDomaine&)> ADefinirSemainesTraitement)
{
    // Two handlers are installed together: the first takes resources and weeks, the second also
    // takes a place. Each holds its own copy of the weeks action, but a reference to AListe.
    AOperations.DefinirCoursNonPlaces(
        [&AListe, ADefinirSemainesTraitement](const std::vector<uint32_t>& ARessources, const TypeDomaine& ADomaine) {
            // World and settings are looked up when the command runs, so the handler stays usable
            // after another base is opened. If either is missing, the command does nothing.
            TMondeListeCoursProgramme* liste = AListe.Monde();
            TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(AListe.Base());
            if (!liste || !parametres)
                return;
            // This world is a local object built for one command; it is destroyed when the handler
            // returns.
            TMondeCoursNonPlacesProgramme monde(*liste, *parametres, ADefinirSemainesTraitement);
            AfficherCoursNonPlacesDesRessources(monde, ARessources, ADomaine);
        },
        [&AListe, ADefinirSemainesTraitement](const std::vector<uint32_t>& ARessources, uint32_t APlace,
                                              const TypeDomaine& ADomaine) {
            TMondeListeCoursProgramme* liste = AListe.Monde();
            TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(AListe.Base());
            if (!liste || !parametres)
                return;
            TMondeCoursNonPlacesProgramme monde(*liste, *parametres, ADefinirSemainesTraitement);
            // Same preparation as the first handler, with APlace passed on to limit the request to
            // that place.
            AfficherCoursNonPlacesALaPlace(monde, ARessources, APlace, ADomaine);
        });
}

void RetirerCoursNonPlaces(TContexteOperationsCoursProgramme& AOperations)
{
    // Empty functions replace both handlers, which also drops the reference to the family they had
    // captured.
    AOperations.DefinirCoursNonPlaces({}, {});
}

} // namespace orv
