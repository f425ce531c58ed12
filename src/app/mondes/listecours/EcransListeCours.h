#pragma once
// TEcransListeCours: the course list in the program. Made once by start-up, it registers the
// course list's frame classes ("TFicheListeCours2", "TFicheListeCoursAppelOblig") with a factory
// that hands each screen the world of the open base (TMondeListeCoursProgramme), makes that
// world when a base has opened and frees it before the base closes, after the displays made
// over it; between bases the courses tab shows the registry's labelled placeholder. The classes
// are withdrawn when this object goes. While it lives, the grid frames' commands that show the
// unplaced courses of a resource open the unplaced-courses window over that world (installed in
// the course operations' collaborators).
//
//   FEcransListeCours = FairePossede<TEcransListeCours>(registre, operations, actions);
//   FEcransListeCours->Ouvrir();    // a base has opened
//   FEcransListeCours->Fermer();    // before it closes, once its displays are freed
//
// Threads: the user-interface thread only.

#include "app/mondes/listecours/ActionsListeCoursProgramme.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

class TContexteOperationsCoursProgramme;
class TMondeListeCoursProgramme;
class TRegistreClassesCadres;

class TEcransListeCours
{
public:
    // ARegistre and AOperations outlive this object; AActions go to each world made.
    TEcransListeCours(TRegistreClassesCadres& ARegistre, TContexteOperationsCoursProgramme& AOperations,
                      TActionsListeCoursProgramme AActions = {});
    ~TEcransListeCours();
    TEcransListeCours(const TEcransListeCours&) = delete;
    TEcransListeCours& operator=(const TEcransListeCours&) = delete;

    // The world of the open base (made at the first request when the user's settings were not
    // loaded yet at the opening); null while no base is open.
    TMondeListeCoursProgramme* Monde();

    void Ouvrir();
    void Fermer();

    // The unplaced-courses window over the open base's world; nothing between bases.
    void AfficherCoursNonPlaces(const std::vector<uint32_t>& ARessources, const TypeDomaine& ADomaine);
    void AfficherCoursPlacablesALaPlace(const std::vector<uint32_t>& ARessources, uint32_t APlace,
                                        const TypeDomaine& ADomaine);

private:
    void Creer();

    TRegistreClassesCadres& FRegistre;
    TContexteOperationsCoursProgramme& FOperations;
    TActionsListeCoursProgramme FActions;
    Possede<TMondeListeCoursProgramme> FMonde;
    bool FBaseOuverte = false;
};

} // namespace orv
