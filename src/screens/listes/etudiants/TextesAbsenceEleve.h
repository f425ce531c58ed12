#pragma once
// The texts both absence lists show: the letter or SMS templates chosen for an absence (the
// cell's short form and the hint's labelled one), the hours missed, the justified mark.

#include "platform/rtl/DateTime.h"
#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class IMondeListesEtudiants;
struct TypeAbsenceEleve;
enum class TypeMediaMessage : uint8_t;

// The student's template, then the parents' ("A, B"); with labels "A (modèle Etudiant), B
// (modèle Parents)". No template: "Aucun", or with labels the invitation to choose one.
QString TexteModelesMessage(const IMondeListesEtudiants& AMonde, const TypeAbsenceEleve& AAbsence,
                            TypeMediaMessage AMedia, bool AAvecLibelles);
// Hours and minutes of a duration without reducing the hours modulo 24 (27 hours: "27h00"); a
// zero duration gives "    -" when ATiretSiNul, "00h00" otherwise.
QString TexteDureeAbsence(TDateTime ADuree, bool ATiretSiNul);
// "Oui" for a justified absence, "Non" otherwise.
QString TexteJustification(bool AReglee);
// Whether one of the absences (read from the base, those that still exist) has a template for
// the student or the parents in that medium.
bool AuMoinsUneAbsenceAvecModele(const IMondeListesEtudiants& AMonde, const std::vector<uint32_t>& AAbsences,
                                 TypeMediaMessage AMedia);
// The medium of a template column: "...Courrier" letters, "...Sms" SMS; false for another
// column. ALettre and ASms are the names of the list's two template columns.
bool MediaDeColonne(const QString& ANomColonne, const QString& ALettre, const QString& ASms, TypeMediaMessage& AMedia);

} // namespace orv
