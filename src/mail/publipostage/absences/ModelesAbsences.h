#pragma once
// The templates of absence letters and SMS: which templates of the absence category each kind of
// recipient may take, who accepts which medium (a student by its own settings, a parent by its
// own, the parents of a student being all those the student–guardian relation links to it), the
// choice of the student's and the parents' templates for a set of absences through the
// template-choice box, and the dictionary of the absences that have templates, which starts a
// mail merge.
//
//   if (AffecterModelesAbsences(base, dialogues, selection, TypeMediaMessage::MM_SMS)) ... redraw ...
//   TModelesMessagesAbsences m = ModelesMessagesAbsences(base, selection, TypeMediaMessage::MM_SMS);
//
// Threads: the user-interface thread.

#include "domain/messages/EnumerationsMessages.h"

#include <cstdint>
#include <map>
#include <vector>

namespace orv {

class IDialoguesMessagesAbsences;
class TBaseXiOV;

// The templates of one absence for one medium (0: none).
struct TypeNumerosModelesMessage
{
    uint32_t modeleEtudiant = 0;
    uint32_t modeleParents = 0;

    friend bool operator==(const TypeNumerosModelesMessage& A, const TypeNumerosModelesMessage& B)
    {
        return A.modeleEtudiant == B.modeleEtudiant && A.modeleParents == B.modeleParents;
    }
};

// Absence number -> its templates for the medium of the merge.
using TModelesMessagesAbsences = std::map<uint32_t, TypeNumerosModelesMessage>;
// The absences of a merge by filter (FA_Selection: the selected ones, FA_Tous: those shown).
using TDictionnaireAbsences = std::map<TypeFiltrageAffichage, TModelesMessagesAbsences>;

// The templates of category CM_Absence of that medium for that kind, in the table's order.
std::vector<uint32_t> ModelesAbsence(const TBaseXiOV& ABase, TypeMediaMessage AMedia, TypeGenreIndividuMessage AGenre);
// The student exists and accepts the medium (letters: the information sent; SMS: reception).
bool EleveAccepteMessagesAbsence(const TBaseXiOV& ABase, uint32_t AEleve, TypeMediaMessage AMedia);
// The parent exists and accepts the medium (letters: the information sent; SMS: allowed).
bool ResponsableAccepteMessagesAbsence(const TBaseXiOV& ABase, uint32_t AResponsable, TypeMediaMessage AMedia);
// The student's parents in the relation's order.
std::vector<uint32_t> ResponsablesDeLEleve(const TBaseXiOV& ABase, uint32_t AEleve);
bool AuMoinsUnResponsableAccepte(const TBaseXiOV& ABase, uint32_t AEleve, TypeMediaMessage AMedia);

// Lets the user choose the student's and the parents' templates of the medium for the absences
// and records those that changed; true when a change was recorded. When no template can be
// offered the user is told why (no template, or nobody accepts) and the templates of kinds that
// do not accept the medium are cleared.
bool AffecterModelesAbsences(TBaseXiOV& ABase, IDialoguesMessagesAbsences& ADialogues,
                             const std::vector<uint32_t>& AAbsences, TypeMediaMessage AMedia);
// Every existing absence of the array whose templates of the medium are not both none.
TModelesMessagesAbsences ModelesMessagesAbsences(const TBaseXiOV& ABase, const std::vector<uint32_t>& AAbsences,
                                                 TypeMediaMessage AMedia);

} // namespace orv
