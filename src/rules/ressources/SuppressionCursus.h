#pragma once
// The deletion of cursus and the removal of modules, subjects and subject labels from cursus,
// sent to the cursus service of the base handed in. The question to ask first (or the alert that
// deletes nothing) is built here; the screen that deletes asks it and tells the refusal these
// functions answer. A cursus that no longer exists or that resources follow is never sent.
//
//   const TypeMessageSuppressionCursus m = MessageSuppressionCursus(selection);
//   if (m.Question && <the user says yes>)
//       if (TStatut s = SupprimerCursus(m.ASupprimer); !s) ... s.Message() ...
//
// Threads: the user-interface thread only.

#include "platform/rtl/Statut.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

// What a deletion of ACursus asks: a question (Yes deletes ASupprimer, in ascending order) or an
// alert that deletes nothing; TousDisparus when no cursus of the selection exists any more (the
// display showing them is stale).
struct TypeMessageSuppressionCursus
{
    QString Texte;
    bool Question = false;
    std::vector<uint32_t> ASupprimer;
    bool TousDisparus = false;
};
TypeMessageSuppressionCursus MessageSuppressionCursus(TBaseXiOV& ABase, const std::vector<uint32_t>& ACursus);

// Deletes the cursus; a failure counts the cursus not deleted among those sent
// ("1 cursus sur 2 …"), with the service's reason on the line after the count.
TStatut SupprimerCursus(TBaseXiOV& ABase, const std::vector<uint32_t>& ACursus);
// The title under which a failure of SupprimerCursus is told.
QString TitreEchecSuppressionCursus();

// The question a removal from cursus asks; empty when there is nothing to remove.
QString QuestionRetraitDesCursus(const std::vector<uint32_t>& AModules, const std::vector<uint32_t>& AMatieresCursus,
                                 const std::vector<uint32_t>& ALibelles);
// Removes them; a failure carries the service's reason.
TStatut EnleverDesCursus(TBaseXiOV& ABase, const std::vector<uint32_t>& ACursus, const std::vector<uint32_t>& AModules,
                         const std::vector<uint32_t>& AMatieresCursus, const std::vector<uint32_t>& ALibelles);

} // namespace orv
