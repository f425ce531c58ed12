#pragma once
// The small input dialogs are made through the skin manager when there is one, so that they
// wear the forms' skin, and freed by their caller after one use.
//
//   Possede<TFicheTexteSkin> fiche = CreerFicheSkinnee<TFicheTexteSkin>();

#include "controls/formes/FormulaireApplication.h"
#include "controls/skin/IGestionSkin.h"
#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

template <class F>
Possede<F> CreerFicheSkinnee()
{
    Possede<QWidget> creee;
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin()) {
        QWidget* forme = nullptr;
        gestion->CreerFormulaireSkinne(ClasseFiche<F>(), forme);
        creee.reset(forme);
    }
    if (!dynamic_cast<F*>(creee.get()))
        creee = FairePossede<F>();
    return Possede<F>(static_cast<F*>(creee.release()));
}

} // namespace orv
