#pragma once
// What the absence list's letters and SMS ask of the messaging screens in the program: the
// template-choice box and the mail-merge dialog of each medium, handed in by the family's maker
// (TDialoguesMessagesProgramme: each entry may stay empty), answered with the information box and
// the printer check (TDialoguesMessagesAbsencesProgramme). An entry left empty tells the user
// that the dialog is not available in this version and changes nothing.
//
//   TDialoguesMessagesProgramme d;
//   d.DialoguePublipostage = [&](TypeMediaMessage M) { return M == MM_SMS ? &dialogueSMS : nullptr; };
//   auto& absences = familles.Ajouter(CreerEcransAbsences(registre, lignes, masquer, d));
//
// Threads: the user-interface thread only.

#include "mail/publipostage/ActionPublipostage.h"
#include "mail/publipostage/absences/DialoguesMessagesAbsences.h"

#include <functional>
#include <optional>
#include <vector>

namespace orv {

struct TDialoguesMessagesProgramme
{
    // The modal choice of one template per list (see IDialoguesMessagesAbsences).
    std::function<bool(TypeMediaMessage, const TModelesPreselectionnes&, std::vector<int32_t>&)> ChoisirModelesMessage;
    // The mail-merge dialog of a medium (not owned; null: none for that medium).
    std::function<IDialoguePublipostage*(TypeMediaMessage)> DialoguePublipostage;
    // Whether the SMS command applies to the current display, the user's right included.
    std::function<bool()> EnvoiSMSDisponible;
};

class TDialoguesMessagesAbsencesProgramme : public IDialoguesMessagesAbsences, private IDialoguePublipostage
{
public:
    explicit TDialoguesMessagesAbsencesProgramme(TDialoguesMessagesProgramme ADialogues);

    bool ChoisirModelesMessage(TypeMediaMessage AMedia, const TModelesPreselectionnes& AModeles,
                               std::vector<int32_t>& ASelection) override;
    void Informer(const QString& ATitre, const QString& ATexte) override;
    bool ImprimanteDisponible() override;
    // The handed-in dialog, else one that says the medium's dialog is not available.
    IDialoguePublipostage* DialoguePublipostage(TypeMediaMessage AMedia) override;
    // The handed-in answer; none when nothing was handed in.
    std::optional<bool> EnvoiSMSDisponible() const;

private:
    bool Ouvrir(TInfosPublipostage& AInfos) override;

    TDialoguesMessagesProgramme FDialogues;
};

} // namespace orv
