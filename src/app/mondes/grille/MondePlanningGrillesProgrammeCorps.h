#pragma once
// The members of TMondePlanningGrillesProgramme<TInterface> that need the grid preferences,
// included by each kind's world source file (MondePlanningHebdoProgramme.cpp,
// MondePlanningsProgramme.cpp), which instantiates the world there.
// Threads: the user-interface thread only.

#include "app/mondes/grille/MondePlanningGrillesProgramme.h"
#include "grid/preferences/PreferencesGrilleCoursUtilisateur.h"

#include <utility>

namespace orv {

template <class TInterface>
TMondePlanningGrillesProgramme<TInterface>::TMondePlanningGrillesProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                                                          TContexteOperationsCoursProgramme& AOperations,
                                                                          TSourcesGrillesProgramme ASources)
    : THoteEcranProgramme<TInterface>(ABase, AParametres), FBase(ABase), FParametres(AParametres), FOperations(AOperations),
      FGrilles(AOperations, std::move(ASources)), FPreferences(CreerPartage<TPreferencesGrilleCoursUtilisateur>(AParametres))
{
}

template <class TInterface>
TMondePlanningGrillesProgramme<TInterface>::~TMondePlanningGrillesProgramme() = default;

template <class TInterface>
IPreferencesGrilleCours* TMondePlanningGrillesProgramme<TInterface>::PreferencesGrille()
{
    return FPreferences.get();
}

} // namespace orv
