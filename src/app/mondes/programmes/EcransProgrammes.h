#pragma once
// TEcransProgrammes: the programmes display of the teachers in the program. Made once by
// start-up, it registers the frame class "TFicheAffichageProgramme" with a factory that hands the
// screen the world of the open base (TMondeProgrammesProgramme), makes that world when a base
// has opened and frees it before the base closes; between bases the display shows the
// registry's labelled placeholder. The class is withdrawn when this object goes.
//
//   FEcransProgrammes = FairePossede<TEcransProgrammes>(registre, operations);
//   FEcransProgrammes->Ouvrir();    // a base has opened
//   FEcransProgrammes->Fermer();    // before it closes, once its displays are freed
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class TContexteOperationsCoursProgramme;
class TMondeProgrammesProgramme;
class TRegistreClassesCadres;

class TEcransProgrammes
{
public:
    // ARegistre and AOperations outlive this object.
    TEcransProgrammes(TRegistreClassesCadres& ARegistre, TContexteOperationsCoursProgramme& AOperations);
    ~TEcransProgrammes();
    TEcransProgrammes(const TEcransProgrammes&) = delete;
    TEcransProgrammes& operator=(const TEcransProgrammes&) = delete;

    // The world of the open base; null while no base is open.
    TMondeProgrammesProgramme* Monde();

    void Ouvrir();
    void Fermer();

private:
    void Creer();

    TRegistreClassesCadres& FRegistre;
    TContexteOperationsCoursProgramme& FOperations;
    Possede<TMondeProgrammesProgramme> FMonde;
    bool FBaseOuverte = false;
};

} // namespace orv
