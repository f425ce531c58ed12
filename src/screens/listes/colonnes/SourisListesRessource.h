#pragma once
// The mouse routines of the resource lists: whether the cursor lies on a row's unfolding
// button, and a click on a rubric heading of the student list that folds or unfolds it.
//
// Threads: the user-interface thread only.

#include <cstdint>

namespace orv {

class TOzMCustomAbstractList;
class TOzMDrawAbstractList;
class TAffichageListeEtudiant;

// Whether the mouse cursor lies in the left part of the cell, ALargeurEnBoutons buttons of
// ALargeurBouton pixels wide.
bool CurseurSurBoutonDeploiement(const TOzMCustomAbstractList& AListe, int32_t AColonne, int32_t ALigne,
                                 int32_t ALargeurEnBoutons, int32_t ALargeurBouton = 15);
// A click at (AX, AY) of the list's viewport on a heading row of the student table folds or
// unfolds its rubric and sets the list's rows again; false on any other row.
bool PloyerOuDeployerRubriqueEleveSurClic(TOzMDrawAbstractList& AListe, TAffichageListeEtudiant& ATable, int32_t AX,
                                          int32_t AY);

} // namespace orv
