#pragma once
// What the absence mail merge asks of the screens: the template-choice box, the information box,
// whether a printer is installed and the mail-merge dialog of each medium. The program answers it
// (app/mondes/absences) over the messaging screens; a test answers it in memory. The mail floor
// never opens a window of its own.
//
//   std::vector<int32_t> choix;
//   if (dialogues.ChoisirModelesMessage(MM_SMS, preselection, choix)) ... choix[0] ...
//
// Threads: the user-interface thread.

#include "domain/messages/EnumerationsMessages.h"

#include <QString>

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace orv {

class IDialoguePublipostage;

// One list of the template-choice box: a recipient kind and a message category (ordinals).
struct TypeInfosModele
{
    int32_t _genreDestinataire = 0;
    int32_t _categorie = 0;

    friend bool operator<(const TypeInfosModele& A, const TypeInfosModele& B)
    {
        return std::tie(A._genreDestinataire, A._categorie) < std::tie(B._genreDestinataire, B._categorie);
    }
    friend bool operator==(const TypeInfosModele& A, const TypeInfosModele& B)
    {
        return A._genreDestinataire == B._genreDestinataire && A._categorie == B._categorie;
    }
};

// Each list's line checked at the start (from 0; -1 for none), in kind then category order.
using TModelesPreselectionnes = std::map<TypeInfosModele, int32_t>;

class IDialoguesMessagesAbsences
{
public:
    virtual ~IDialoguesMessagesAbsences() = default;

    // The modal choice of one template per list; true when confirmed, ASelection then holding the
    // chosen line of each list in the map's order (-1 for none).
    virtual bool ChoisirModelesMessage(TypeMediaMessage AMedia, const TModelesPreselectionnes& AModeles,
                                       std::vector<int32_t>& ASelection) = 0;
    // The information box, with OK alone.
    virtual void Informer(const QString& ATitre, const QString& ATexte) = 0;
    // Whether a printer is installed; when none is, the user has been told.
    virtual bool ImprimanteDisponible() = 0;
    // The mail-merge dialog of the medium (not owned), null when the program offers none.
    virtual IDialoguePublipostage* DialoguePublipostage(TypeMediaMessage AMedia) = 0;
};

} // namespace orv
