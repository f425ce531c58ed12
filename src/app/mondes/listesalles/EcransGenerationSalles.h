#pragma once
// TEcransGenerationSalles: the room-group screen in the program. Made once by start-up, it
// registers the frame class "TFicheGeneration" (the rooms tab's display "GROUPESALLE") with a
// factory that hands the screen the world of the open base (TMondeGenerationSallesProgramme),
// makes that world when a base has opened and frees it before the base closes; between bases
// the display shows the registry's labelled placeholder. The class is withdrawn when this
// object goes.
//
//   FEcransGenerationSalles = FairePossede<TEcransGenerationSalles>(registre, sources);
//   FEcransGenerationSalles->Ouvrir();    // a base has opened
//   FEcransGenerationSalles->Fermer();    // before it closes, once its displays are freed
//
// Threads: the user-interface thread only.

#include "app/mondes/listesalles/MondeGenerationSallesProgramme.h"
#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class TRegistreClassesCadres;

class TEcransGenerationSalles
{
public:
    // ARegistre outlives this object.
    TEcransGenerationSalles(TRegistreClassesCadres& ARegistre, TSourcesGenerationSalles ASources);
    ~TEcransGenerationSalles();
    TEcransGenerationSalles(const TEcransGenerationSalles&) = delete;
    TEcransGenerationSalles& operator=(const TEcransGenerationSalles&) = delete;

    // The world of the open base (made at the first request when the user's settings were not
    // loaded yet at the opening); null while no base is open.
    TMondeGenerationSallesProgramme* Monde();

    void Ouvrir();
    void Fermer();

private:
    TRegistreClassesCadres& FRegistre;
    TSourcesGenerationSalles FSources;
    Possede<TMondeGenerationSallesProgramme> FMonde;
    bool FBaseOuverte = false;
};

} // namespace orv
