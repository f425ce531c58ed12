#pragma once
// TEcransFicheEleve: the student record screen in the program. Made once by start-up, it
// registers the record screen's frame class ("TFicheAffichageInfosEleve", the "IDENTITE" display
// of the students tabs) with a factory that hands the screen the world of the open base
// (TMondeFicheEleveProgramme), makes that world when a base has opened and frees it before the
// base closes; between bases the tab shows the registry's labelled placeholder. The class is
// withdrawn when this object goes. The parents tab's frame comes from the creator given (none:
// the tab shows a short message).
//
//   FEcransFicheEleve = FairePossede<TEcransFicheEleve>(TRegistreClassesCadres::Programme());
//   FEcransFicheEleve->Ouvrir();    // a base has opened
//   FEcransFicheEleve->Fermer();    // before it closes, once its displays are freed
//
// Threads: the user-interface thread only.

#include "app/mondes/scolarite/MondeFicheEleveProgramme.h"
#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class TRegistreClassesCadres;

class TEcransFicheEleve
{
public:
    // ARegistre outlives this object.
    explicit TEcransFicheEleve(TRegistreClassesCadres& ARegistre,
                               TMondeFicheEleveProgramme::TCreateurParents ACreateurParents = {});
    ~TEcransFicheEleve();
    TEcransFicheEleve(const TEcransFicheEleve&) = delete;
    TEcransFicheEleve& operator=(const TEcransFicheEleve&) = delete;

    // The world of the open base; null while no base is open.
    TMondeFicheEleveProgramme* Monde();

    void Ouvrir();
    void Fermer();

private:
    TRegistreClassesCadres& FRegistre;
    TMondeFicheEleveProgramme::TCreateurParents FCreateurParents;
    Possede<TMondeFicheEleveProgramme> FMonde;
    bool FBaseOuverte = false;
};

} // namespace orv
