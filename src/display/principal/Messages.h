#pragma once
// Texts of the main window and of the global data module: the resource strings of the quick
// buttons' hints in the absences work group, and the messages of the scheduled tasks.

#include "runtime/traduction/ResourceString.h"

namespace orv {

ORV_RESOURCESTRING(EcranSup_RS_HintBtnCourrier, 63301, "Envoyer un courrier pour les absences de la période active")
ORV_RESOURCESTRING(EcranSup_RS_HintBtnSMS, 63302, "Envoyer un SMS pour les absences de la période active")

namespace msg_principal {

// Shown once when locking the elapsed weeks failed; the lock is tried again the next week.
inline constexpr const char* ClotureImpossible =
    "Les semaines écoulées n'ont pas pu être clôturées automatiquement : %1\n"
    "La clôture sera de nouveau tentée la semaine prochaine.";
inline constexpr const char* TitreClotureAutomatique = "Clôture automatique des semaines écoulées";
inline constexpr const char* SourceJournal = "Orvanel";

} // namespace msg_principal

} // namespace orv
