#pragma once
// The timetable displays in the program: the family of "TFicheAffichageGrilleOZM" and
// "TFicheAffichageGrilleOZMDemandeReservation" over one world of the open base
// (TMondeEmploiDuTempsProgramme: the open base and the connected user's settings, the program's
// grid frame context, the grids' subscribers, the course sheet and its window, the main menu's
// grid commands), made when the base has opened (or at the first request, once the user's
// settings are read) and freed before it closes, after the displays made over it.
//
//   (void)familles.Ajouter(CreerEcransEmploiDuTemps(registre, operations, contexte));
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "controls/grillemodele/FournisseurMarqueursGrille.h"
#include "platform/rtl/Possede.h"

#include <functional>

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

// ARegistre and AOperations outlive the family.
Possede<TMondeDeBase<TMondeEmploiDuTempsProgramme>> CreerEcransEmploiDuTemps(TRegistreClassesCadres& ARegistre,
                                                                              TContexteOperationsCoursProgramme& AOperations,
                                                                              TContexteEmploiDuTempsProgramme AContexte);

} // namespace orv
