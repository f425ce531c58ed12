#pragma once
// TEcransTypologies: the course-type screens in the program. Made once by start-up, it makes
// their world and registers them under their class names (the settings window's course types
// page, the tabs' presence display), and hands the selection dialog what its "Nouveau" opens;
// all of it is withdrawn when this object goes, before their world.
//
//   FEcransTypologies = FairePossede<TEcransTypologies>(TRegistreClassesCadres::Programme());
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class IMondeTypologies;
class TEditeursSelectionTypologies;
class TFicheSelection;
class TRegistreClassesCadres;

class TEcransTypologies
{
public:
    // ARegistre outlives this object.
    explicit TEcransTypologies(TRegistreClassesCadres& ARegistre);
    ~TEcransTypologies();
    TEcransTypologies(const TEcransTypologies&) = delete;
    TEcransTypologies& operator=(const TEcransTypologies&) = delete;

    // The selection dialog's "Nouveau" opens the editors of this family (done at construction
    // when the dialog already exists).
    void InstallerEditeurs(TFicheSelection& ADialogue);

private:
    TRegistreClassesCadres& FRegistre;
    Possede<IMondeTypologies> FMonde;
    Possede<TEditeursSelectionTypologies> FEditeurs;
};

} // namespace orv
