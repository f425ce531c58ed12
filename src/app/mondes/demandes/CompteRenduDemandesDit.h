#pragma once
// The program's side of the booking-request commands: the question they ask goes to the
// application's dialogues, and what they answer (TCompteRenduDemandes) is told once: the refusal
// under its title with its reason, then what the service could not finish. The commands of
// operations/demandes open no dialog themselves.
//
//   c.Confirmer = QuestionDemandesDes(dialogues);
//   DireCompteRenduDemandes(dialogues, ValiderDemandes(c, demandes));
//
// Threads: the user-interface thread only.

#include <QString>

#include <functional>

namespace orv {

class IDialoguesApplication;
struct TCompteRenduDemandes;

// A Yes/No confirmation of ADialogues (which must outlive the answer): true for Yes.
std::function<bool(const QString& AQuestion)> QuestionDemandesDes(IDialoguesApplication& ADialogues);

// Nothing for a success without information; each text as an information box.
void DireCompteRenduDemandes(IDialoguesApplication& ADialogues, const TCompteRenduDemandes& ACompte);

} // namespace orv
