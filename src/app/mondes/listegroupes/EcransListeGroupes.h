#pragma once
// TEcransListeGroupes: the group list in the program. Made once by start-up, it registers the
// group list's frame class ("TFicheListeGroupe") with a factory that hands the screen the world
// of the open base (TMondeListeGroupeProgramme), makes that world when a base has opened and
// frees it before the base closes, after the displays made over it; between bases the groups
// tab shows the registry's labelled placeholder. The class is withdrawn when this object goes.
//
//   FEcransListeGroupes = FairePossede<TEcransListeGroupes>(registre);
//   FEcransListeGroupes->Ouvrir();    // a base has opened
//   FEcransListeGroupes->Fermer();    // before it closes, once its displays are freed
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class TMondeListeGroupeProgramme;
class TRegistreClassesCadres;

class TEcransListeGroupes
{
public:
    // ARegistre outlives this object.
    explicit TEcransListeGroupes(TRegistreClassesCadres& ARegistre);
    ~TEcransListeGroupes();
    TEcransListeGroupes(const TEcransListeGroupes&) = delete;
    TEcransListeGroupes& operator=(const TEcransListeGroupes&) = delete;

    // The world of the open base; null while no base is open.
    TMondeListeGroupeProgramme* Monde();

    void Ouvrir();
    void Fermer();

private:
    TRegistreClassesCadres& FRegistre;
    Possede<TMondeListeGroupeProgramme> FMonde;
    bool FBaseOuverte = false;
};

} // namespace orv
