#pragma once
// The dialogs of this library are made for one use through the skin manager's form creation
// (so that they take the forms' skin data), or directly when no skin manager is registered,
// and freed by the caller.
// Threads: the user-interface thread only.

#include "controls/formes/FormulaireApplication.h"
#include "controls/skin/IGestionSkin.h"
#include "platform/rtl/Possede.h"

#include <QWidget>

#include <memory>

namespace orv {

template <class F> Possede<F> CreerFicheDialogue()
{
    const TClasseFiche classe = [](QWidget* AProprietaire) { return FairePossede<F>(AProprietaire).release(); };
    Possede<QWidget> fiche;
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin()) {
        QWidget* creee = nullptr;
        gestion->CreerFormulaireSkinne(classe, creee);
        fiche.reset(creee);
    }
    if (!fiche)
        fiche.reset(classe(nullptr));
    if (!dynamic_cast<F*>(fiche.get()))
        return nullptr;
    return Possede<F>(static_cast<F*>(fiche.release()));
}

} // namespace orv
