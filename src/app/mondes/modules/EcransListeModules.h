#pragma once
// TEcransListeModules: the module list in the program. Made once by start-up, it registers the
// module list's frame class ("TFicheListeModules") with a factory that hands the screen the world
// of the open base (TMondeListeModulesProgramme), makes that world when a base has opened and
// frees it before the base closes; between bases the tab shows the registry's labelled
// placeholder. While a base is open it also registers the modules' client queries
// (TRequetesModulesClientProgramme). It does the same for the detail frame of the module display
// ("TFicheAffichageModule") over its own world (TMondeDetailModuleProgramme), made and freed with
// the list's. The classes are withdrawn when this object goes.
//
//   FEcransListeModules = FairePossede<TEcransListeModules>(registre);
//   FEcransListeModules->Ouvrir();    // a base has opened
//   FEcransListeModules->Fermer();    // before it closes, once its displays are freed
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class TMondeDetailModuleProgramme;
class TMondeListeModulesProgramme;
class TRegistreClassesCadres;

class TEcransListeModules
{
public:
    // ARegistre outlives this object.
    explicit TEcransListeModules(TRegistreClassesCadres& ARegistre);
    ~TEcransListeModules();
    TEcransListeModules(const TEcransListeModules&) = delete;
    TEcransListeModules& operator=(const TEcransListeModules&) = delete;

    // The world of the open base (made at the first request when the user's settings were not
    // loaded yet at the opening); null while no base is open.
    TMondeListeModulesProgramme* Monde();
    TMondeDetailModuleProgramme* MondeDetail();

    void Ouvrir();
    void Fermer();

private:
    void Creer();

    TRegistreClassesCadres& FRegistre;
    Possede<TMondeListeModulesProgramme> FMonde;
    Possede<TMondeDetailModuleProgramme> FMondeDetail;
    bool FBaseOuverte = false;
    // The modules' client queries are registered (while a base is open).
    bool FRequetesEnregistrees = false;
};

} // namespace orv
