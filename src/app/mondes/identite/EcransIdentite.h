#pragma once
// TEcransIdentite: the identity screens of persons in the program. Made once by start-up, it
// registers the teacher identity view's frame class ("TFicheAffichageInfosProfIdent") with a
// factory that hands the screen the world of the open base (TMondeIdentiteProfesseurProgramme),
// makes that world when a base has opened and frees it before the base closes; between bases the
// tab shows the registry's labelled placeholder. The class is withdrawn when this object goes.
//
//   FEcransIdentite = FairePossede<TEcransIdentite>(TRegistreClassesCadres::Programme());
//   FEcransIdentite->Ouvrir();    // a base has opened
//   FEcransIdentite->Fermer();    // before it closes, once its displays are freed
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class TMondeIdentiteProfesseurProgramme;
class TRegistreClassesCadres;

class TEcransIdentite
{
public:
    // ARegistre outlives this object.
    explicit TEcransIdentite(TRegistreClassesCadres& ARegistre);
    ~TEcransIdentite();
    TEcransIdentite(const TEcransIdentite&) = delete;
    TEcransIdentite& operator=(const TEcransIdentite&) = delete;

    // The teachers' world of the open base; null while no base is open.
    TMondeIdentiteProfesseurProgramme* MondeProfesseur();

    void Ouvrir();
    void Fermer();

private:
    TRegistreClassesCadres& FRegistre;
    Possede<TMondeIdentiteProfesseurProgramme> FMondeProfesseur;
    bool FBaseOuverte = false;
};

} // namespace orv
