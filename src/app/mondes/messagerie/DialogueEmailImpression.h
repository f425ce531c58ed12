#pragma once
// TDialogueEmailImpression: how the program asks whom a printout's mails go to before a print
// dialog mails it: "Imprimer/Mailer" on the e-mail target's options, its others' button opening
// "Saisie des autres destinataires" over the address book the print dialog names (read from its
// properties, written back when the addresses are validated).
//
//   TDialogueEmailImpression dialogue;
//   monde.SetDialogueEmail([&] { return &dialogue; });
//
// Threads: the user-interface thread only.

#include "printing/cibleemail/DialogueEmailImp.h"

namespace orv {

class TDialogueEmailImpression : public IDialogueEmailImp
{
public:
    bool Choisir(TOptionsEmailOV& AOptions, const TDemandeEmailImp& ADemande, QWidget* AParent) override;
};

} // namespace orv
