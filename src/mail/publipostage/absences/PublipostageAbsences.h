#pragma once
// The entry points of a mail merge of absences: a run of the medium over the selected absences
// (those with templates of the medium), opened in the medium's mail-merge dialog that the screens
// hand in; a letter first asks whether a printer is installed.
//
//   PubliposterAbsences(base, dialogues, selection, TypeMediaMessage::MM_SMS);
//
// Threads: the user-interface thread.

#include "domain/enums/Enumerations.h"
#include "domain/messages/EnumerationsMessages.h"
#include "mail/publipostage/absences/ModelesAbsences.h"

#include <cstdint>
#include <vector>

namespace orv {

class IDialoguesMessagesAbsences;
class ISourceDonneesPublipostage;
class TBaseXiOV;

// Where a run of absences comes from and what it offers.
struct TOrigineAbsences
{
    TypeGenreListe GenreListe = TypeGenreListe::GL_AbsenceEleve;
    // The display data for the recipient filters (null: none offered).
    ISourceDonneesPublipostage* Source = nullptr;
};

// The run of the dictionary in the medium's dialog; whether the dialog carried it out.
bool PubliposterDictionnaireAbsences(TBaseXiOV& ABase, IDialoguesMessagesAbsences& ADialogues, TypeMediaMessage AMedia,
                                     TDictionnaireAbsences ADictionnaire, const TOrigineAbsences& AOrigine = {});
// The run of the selected absences (FA_Selection).
bool PubliposterAbsencesCourrier(TBaseXiOV& ABase, IDialoguesMessagesAbsences& ADialogues,
                                 const std::vector<uint32_t>& AAbsences, const TOrigineAbsences& AOrigine = {});
bool PubliposterAbsencesSMS(TBaseXiOV& ABase, IDialoguesMessagesAbsences& ADialogues,
                            const std::vector<uint32_t>& AAbsences, const TOrigineAbsences& AOrigine = {});
// Letters only when a printer is installed; then the run of the medium.
bool PubliposterAbsences(TBaseXiOV& ABase, IDialoguesMessagesAbsences& ADialogues, const std::vector<uint32_t>& AAbsences,
                         TypeMediaMessage AMedia, const TOrigineAbsences& AOrigine = {});

} // namespace orv
