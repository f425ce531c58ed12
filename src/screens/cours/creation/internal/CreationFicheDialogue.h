#pragma once
// The dialogs of this library are made for one use through the skin manager's form creation
// (so that they take the forms' skin data), or directly when no skin manager is registered,
// and freed by the caller.
// Threads: the user-interface thread only.

#include "controls/formes/FormulaireApplication.h"
#include "controls/skin/IGestionSkin.h"

#include <QWidget>

#include <memory>

namespace orv {

template <class F> std::unique_ptr<F> CreerFicheDialogue()
{
    const TClasseFiche classe = [](QWidget* AProprietaire) { return std::make_unique<F>(AProprietaire).release(); };
    std::unique_ptr<QWidget> fiche;
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin()) {
        QWidget* creee = nullptr;
        gestion->CreerFormulaireSkinne(classe, creee);
        fiche.reset(creee);
    }
    if (!fiche)
        fiche.reset(classe(nullptr));
    if (!dynamic_cast<F*>(fiche.get()))
        return nullptr;
    return std::unique_ptr<F>(static_cast<F*>(fiche.release()));
}

} // namespace orv
