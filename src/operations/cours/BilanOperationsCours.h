#pragma once
// What the course operations tell the user once the course service answered: the summary of the
// courses changed out of those given, the warning about courses the user may not change, the end
// of a question that works on part of the sheet's weeks, and the text that says why courses will
// not be changed.
//
//   AfficherBilanOperationCours(ctx, listeFiche, 2, 5, true, false);   // "… modifiés (2 / 5)."
//
// Threads: the user-interface thread only.

#include "operations/cours/ContexteOperationsCours.h"

#include <QString>

#include <cstdint>

namespace orv {

// The reasons a course is refused a change (bits of TexteRefusModificationCours).
inline constexpr uint8_t KRefusProtege = 1;
inline constexpr uint8_t KRefusDroit = 2;
inline constexpr uint8_t KRefusPeriodeCloturee = 4;

// With AReselectionner the sheet is reloaded with ACoursFiche first. When ANbTraites reaches
// ANbTotal only ARaison is shown (nothing without one); otherwise "none changed" or the count
// against the total, followed on its own line by ARaison (why the service refused) when there is one.
void AfficherBilanOperationCours(TContexteOperationsCours& AContexte, const TListeCours& ACoursFiche,
                                 uint32_t ANbTraites, uint32_t ANbTotal, bool AReselectionner, bool ASuppression,
                                 const QString& ARaison = QString());
// 0 shows nothing; AComplement follows on its own line.
void AfficherAvertissementCoursProteges(IDialoguesOperationsCours& ADialogues, int32_t ANbProteges,
                                        const QString& AComplement);
// Ends a question: " ?" when the sheet's weeks lie within the processing weeks, else the
// active-weeks text with the number of processing weeks.
void CompleterTexteDomaineFicheCours(const TContexteOperationsCours& AContexte, QString& ATexte);
// Empty when no course is refused; else a header line and one line per reason present.
QString TexteRefusModificationCours(uint8_t ARaisons, uint32_t ANbRefuses, uint32_t ANbTotal);

} // namespace orv
