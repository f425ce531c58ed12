#pragma once
// TEcransListeMatieres: the subject list in the program. Made once, it registers the
// subject list's frame class ("TFichelisteMatiere") with a factory that hands the screen the
// world of the open base (TMondeListeMatieresProgramme), makes that world when a base has opened
// and frees it before the base closes; between bases the tab shows the registry's labelled
// placeholder. The class is withdrawn when this object goes.
//
//   FEcransListeMatieres = FairePossede<TEcransListeMatieres>(registre);
//   FEcransListeMatieres->Ouvrir();    // a base has opened
//   FEcransListeMatieres->Fermer();    // before it closes, once its displays are freed
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class TMondeListeMatieresProgramme;
class TRegistreClassesCadres;

class TEcransListeMatieres
{
public:
    // ARegistre outlives this object.
    explicit TEcransListeMatieres(TRegistreClassesCadres& ARegistre);
    ~TEcransListeMatieres();
    TEcransListeMatieres(const TEcransListeMatieres&) = delete;
    TEcransListeMatieres& operator=(const TEcransListeMatieres&) = delete;

    // The world of the open base (made at the first request when the user's settings were not
    // loaded yet at the opening); null while no base is open.
    TMondeListeMatieresProgramme* Monde();

    void Ouvrir();
    void Fermer();

private:
    void Creer();

    TRegistreClassesCadres& FRegistre;
    Possede<TMondeListeMatieresProgramme> FMonde;
    bool FBaseOuverte = false;
};

} // namespace orv
