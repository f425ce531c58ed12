#pragma once
// TEcransParents: the parents tab of the student record in the program. Made once by start-up,
// it registers the tab's frame class ("TFicheAffichageInfosEleveResp") with a factory that hands
// the tab the world of the open base (TMondeParentsProgramme), makes that world when a base has
// opened and frees it before the base closes; between bases the registry's labelled placeholder
// shows. The class is withdrawn when this object goes. It also makes the tab for the student
// record screen, which hosts it as its third tab (CreerOnglet).
//
//   FEcransParents = FairePossede<TEcransParents>(TRegistreClassesCadres::Programme());
//   FEcransParents->Ouvrir();    // a base has opened
//   FEcransParents->Fermer();    // before it closes, once its displays are freed
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <memory>

class QWidget;

namespace orv {

class TMondeParentsProgramme;
class TRegistreClassesCadres;
struct TCadreParentsEleve;

class TEcransParents
{
public:
    // ARegistre outlives this object.
    explicit TEcransParents(TRegistreClassesCadres& ARegistre);
    ~TEcransParents();
    TEcransParents(const TEcransParents&) = delete;
    TEcransParents& operator=(const TEcransParents&) = delete;

    // The parents' world of the open base; null while no base is open.
    TMondeParentsProgramme* Monde();

    void Ouvrir();
    void Fermer();

    // The parents tab over the open base's world, child of AParent, with its refresh; none while
    // no base is open (the record screen then shows its short message).
    TCadreParentsEleve CreerOnglet(QWidget* AParent);

private:
    TRegistreClassesCadres& FRegistre;
    Possede<TMondeParentsProgramme> FMonde;
    bool FBaseOuverte = false;
};

} // namespace orv
