#pragma once
// TEcransEmploiDuTemps: the timetable displays in the program. Made once by start-up, it
// registers "TFicheAffichageGrilleOZM" and "TFicheAffichageGrilleOZMDemandeReservation" with a
// factory that hands each display the world of the open base (TMondeEmploiDuTempsProgramme:
// the open base and the connected user's settings, the program's grid frame context, the
// grids' subscribers, the course sheet and its window, the main menu's grid commands), makes
// that world when a base has opened and frees it before the base closes, after the displays
// made over it. The classes are withdrawn when this object goes.
//
//   FEcransEmploiDuTemps = FairePossede<TEcransEmploiDuTemps>(registre, operations, contexte);
//   FEcransEmploiDuTemps->Ouvrir();    // a base has opened
//   FEcransEmploiDuTemps->Fermer();    // before it closes, once its displays are freed
//
// Threads: the user-interface thread only.

#include "controls/grillemodele/FournisseurMarqueursGrille.h"
#include "platform/rtl/Possede.h"

#include <functional>
#include <memory>

namespace orv {

class IEnsembleGrilleMenus;
class TContexteOperationsCoursProgramme;
class TMondeEmploiDuTempsProgramme;
class TRegistreClassesCadres;
class TypeFicheCours;

// What start-up lends the displays' world, each answered while the program runs (empty: nothing).
struct TContexteEmploiDuTempsProgramme
{
    // The course sheet window, then the week-set panel.
    std::function<TypeAbonnes()> AbonnesGrilles;
    std::function<TypeFicheCours*()> FicheCours;
    std::function<void(bool AMasquerSiVide)> AfficherFicheCours;
    std::function<void()> MasquerFicheCours;
    std::function<void(IEnsembleGrilleMenus*)> SetEnsembleFrame;
    // The set the menu's commands act on; null when none.
    std::function<IEnsembleGrilleMenus*()> EnsembleFrame;
};

class TEcransEmploiDuTemps
{
public:
    // ARegistre and AOperations outlive this object.
    TEcransEmploiDuTemps(TRegistreClassesCadres& ARegistre, TContexteOperationsCoursProgramme& AOperations,
                         TContexteEmploiDuTempsProgramme AContexte);
    ~TEcransEmploiDuTemps();
    TEcransEmploiDuTemps(const TEcransEmploiDuTemps&) = delete;
    TEcransEmploiDuTemps& operator=(const TEcransEmploiDuTemps&) = delete;

    // The world of the open base (made at the first request when the user's settings were not
    // loaded yet at the opening); null while no base is open.
    TMondeEmploiDuTempsProgramme* Monde();

    void Ouvrir();
    void Fermer();

private:
    void Creer();

    TRegistreClassesCadres& FRegistre;
    TContexteOperationsCoursProgramme& FOperations;
    TContexteEmploiDuTempsProgramme FContexte;
    Possede<TMondeEmploiDuTempsProgramme> FMonde;
    bool FBaseOuverte = false;
};

} // namespace orv
