#pragma once
// How the skin manager makes the program's forms. A form class is a function that makes a form
// of that class with an owner; the application's creation makes it without owner and keeps it
// until the application ends. The forms library puts this creation in place for every skin
// manager when it starts (InitialiserModule_controls_formes), so that
//   gestion->CreerFormulaireSkinne(ClasseFiche<TFicheRechercherBase>(), fiche);
// gives a rounded form that took the forms' skin data.

#include "controls/skin/IGestionSkin.h"
#include "platform/rtl/Possede.h"

#include <memory>

class QWidget;

namespace orv {

// The class of the forms of type F: F made with its owner (a rounded form stays a window of its
// own whatever its owner).
template <class F>
TClasseFiche ClasseFiche()
{
    return [](QWidget* AProprietaire) -> QWidget* { return FairePossede<F>(AProprietaire).release(); };
}

// The application's creation: the form of that class without owner; a form still there when
// the application ends is freed then, as the application's forms are. Nothing for no class.
QWidget* CreerFormulaireApplication(const TClasseFiche& AClasse);

} // namespace orv
