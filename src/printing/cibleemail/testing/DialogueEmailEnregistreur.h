#pragma once
// For tests only: an answer to "Imprimer/Mailer" that records what the print dialog asked and
// answers as told: validated (after an optional change of the options) or cancelled.
//
//   test::TDialogueEmailEnregistreur dialogue;
//   dialogue.Reponse = [](TOptionsEmailOV& AOptions) { AOptions.Mode = TypeModeEmail::impMail; return true; };

#include "printing/cibleemail/DialogueEmailImp.h"

#include <functional>

namespace orv::test {

class TDialogueEmailEnregistreur : public IDialogueEmailImp
{
public:
    // Unset: validated without a change.
    std::function<bool(TOptionsEmailOV&)> Reponse;
    int32_t Appels = 0;
    TDemandeEmailImp Demande;

    bool Choisir(TOptionsEmailOV& AOptions, const TDemandeEmailImp& ADemande, QWidget*) override
    {
        ++Appels;
        Demande = ADemande;
        return Reponse ? Reponse(AOptions) : true;
    }
};

} // namespace orv::test
