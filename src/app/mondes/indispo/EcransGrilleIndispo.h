#pragma once
// TEcransGrilleIndispo: the unavailability displays in the program. Made once by start-up, it
// registers "TFicheAffichageGrilleIndispo" and "TFicheAffichageGrilleIndispoCours" with a factory
// that hands each display the world of the open base (TMondeAffichageIndispoProgramme), makes
// that world when a base has opened and frees it before the base closes, after the displays made
// over it. The classes are withdrawn when this object goes.
//
//   FEcransGrilleIndispo = FairePossede<TEcransGrilleIndispo>(registre, operations, abonnes);
//   FEcransGrilleIndispo->Ouvrir();    // a base has opened
//   FEcransGrilleIndispo->Fermer();    // before it closes, once its displays are freed
//
// Threads: the user-interface thread only.

#include "controls/grillemodele/FournisseurMarqueursGrille.h"
#include "platform/rtl/Possede.h"

#include <functional>
#include <memory>

namespace orv {

class TContexteOperationsCoursProgramme;
class TMondeAffichageIndispoProgramme;
class TRegistreClassesCadres;

class TEcransGrilleIndispo
{
public:
    // ARegistre and AOperations outlive this object; AAbonnes answers the grids' marker
    // subscribers (the course sheet window, the week panel), none when empty.
    TEcransGrilleIndispo(TRegistreClassesCadres& ARegistre, TContexteOperationsCoursProgramme& AOperations,
                         std::function<TypeAbonnes()> AAbonnes = {});
    ~TEcransGrilleIndispo();
    TEcransGrilleIndispo(const TEcransGrilleIndispo&) = delete;
    TEcransGrilleIndispo& operator=(const TEcransGrilleIndispo&) = delete;

    // Null while no base is open.
    TMondeAffichageIndispoProgramme* Monde();
    void Ouvrir();
    void Fermer();

private:
    TRegistreClassesCadres& FRegistre;
    TContexteOperationsCoursProgramme& FOperations;
    std::function<TypeAbonnes()> FAbonnes;
    Possede<TMondeAffichageIndispoProgramme> FMonde;
    bool FBaseOuverte = false;
};

} // namespace orv
