#pragma once
// The check of the students in common between parts, over the given classes or over every
// class of the base, and its report: the courses taken out of the timetable, the courses and
// groups changed, with a check box that extracts them. Called by the establishment settings when
// management by students is on, by the class link column, and by the base verification (repair
// mode). AbandonnerGestionParEleves is the way out of management by students.
//
//   bool trouve = false;
//   if (!VerifierCoherenceAffectationToutesClasses(base, contexte, &trouve)) ... cancelled ...
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace orv {

class TBaseXiOV;

struct IFicheElevesEnCommuns;
struct TContexteElevesListes;
struct TypeBilanElevesEnCommun;

// Who makes the students-in-common dialog for one check (none: the program's dialog).
using TCreationFicheElevesEnCommun = std::function<Possede<IFicheElevesEnCommuns>()>;

// The report's text and the label of its check box; false (nothing to show) when no course was
// taken out or changed and no group changed.
bool TexteBilanCoherenceAffectation(const TypeBilanElevesEnCommun& ABilan, QString& ATexte, QString& ACase);
// Shows the report (an information box with the check box, unticked); when the user ticks it,
// the courses and groups it lists are extracted.
void AfficherBilanCoherenceAffectation(const TContexteElevesListes& AContexte, const TypeBilanElevesEnCommun& ABilan);

// The check of the classes (each of them when AToutesClasses, else only those that link their
// parts by students); true when the dialog was shown (pairs were found).
bool ExecuterFicheElevesEnCommun(TBaseXiOV& ABase, const std::vector<uint32_t>& AClasses, bool AToutesClasses,
                                 TypeBilanElevesEnCommun& ABilan, const TCreationFicheElevesEnCommun& ACreation);
// Every class of the base; when no dialog was shown, the optional links of the parts that share
// students become mandatory. Nothing for a base without students. True when the dialog was shown.
bool TraiterElevesEnCommunDeToutesLesClasses(TBaseXiOV& ABase, TypeBilanElevesEnCommun& ABilan,
                                             const TCreationFicheElevesEnCommun& ACreation);

// The whole check behind the waiting box, then its report: false when the user cancelled the
// dialog. AProblemeTrouve (when given) tells whether students in common were found.
bool VerifierCoherenceAffectationToutesClasses(TBaseXiOV& ABase, const TContexteElevesListes& AContexte,
                                               const TCreationFicheElevesEnCommun& ACreation,
                                               bool* AProblemeTrouve = nullptr);
// The same over the given classes, each of them checked, without waiting box.
bool VerifierCoherenceAffectationDesClasses(TBaseXiOV& ABase, const TContexteElevesListes& AContexte,
                                            const std::vector<uint32_t>& AClasses,
                                            const TCreationFicheElevesEnCommun& ACreation);

// Management by students turned off: after a confirmation, either every student is deleted (the
// box ticked and a second question confirmed) or the mandatory links become optional. False when
// the user did not confirm; true at once for a base without a student table.
bool AbandonnerGestionParEleves(TBaseXiOV& ABase, const TContexteElevesListes& AContexte);

} // namespace orv
