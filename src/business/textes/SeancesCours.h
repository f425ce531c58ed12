#pragma once
// Lessons of courses (operations of TCours and routines beside them): a lesson is one course in
// one week. The lessons that belong together are gathered by teaching service (same subject,
// public and teachers), by public and subject, or by public and teachers; a lesson is numbered
// among them in the order (week, place, identifier); a selection of courses may form one
// service; and a lesson is matched with the content of the teacher's teaching programme.
//
//   TDateTime debut, fin; uint32_t numero = 0;
//   uint32_t n = TCours::GetDatesEtNbrSeances(base, cours, semaine, TypeNumeroOrdreSeance::TNOS_FonctionDuService,
//                                            DomainePlein, debut, fin, numero);   // lesson numero of n
//
// A list of lessons is two parallel lists: the courses and the weeks. The three service lists
// gather weeks 1 to 52 only; the lessons of one course go up to week 55. Reads the base handed in
// and changes nothing.
// Threads: the user-interface thread only.

#include "platform/rtl/DateTime.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

// How lessons are gathered for numbering.
enum class TypeNumeroOrdreSeance : uint8_t {
    TNOS_Sans,
    TNOS_FonctionDuService,
    TNOS_FonctionDePublicMatiere,
    TNOS_FonctionDePublicEnseignant
};

// The date given to the lessons' first date when there is none: beyond every real date.
inline constexpr double DateDebutSansSeance = 4294967294.0;

namespace TCours {

// The number of lessons counted; ADateDeb and ADateFin the first and last of their dates,
// ANumSeance the course's own lesson's number among those of the publication weeks (without it
// when its week is not among them). An unplaced course or TNOS_Sans counts nothing.
uint32_t GetDatesEtNbrSeances(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroSemaine,
                              TypeNumeroOrdreSeance ANumeroOrdreSeance,
                              const TypeDomaine& ADomainePublication, TDateTime& ADateDeb, TDateTime& ADateFin,
                              uint32_t& ANumSeance);
// The lesson's number counted on all weeks.
uint32_t GetDatesEtNbrSeances(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroSemaine,
                              TypeNumeroOrdreSeance ANumeroOrdreSeance);
// The courses are placed, of one subject, and have on each of their weeks the public and the
// teachers of the first one on the first of the weeks asked.
bool ToutesLesSeancesSontDuMemeService(TBaseXiOV& ABase, const std::vector<uint32_t>& ATableauCours,
                                       const TypeDomaine& ADomaine);
void GetListeSeancesDuMemeService(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroSemaine,
                                  std::vector<uint32_t>& AListeCours,
                                  std::vector<uint32_t>& AListeSemaines);
void GetListeSeancesAvecMemeClassesEtMatiere(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroSemaine,
                                             std::vector<uint32_t>& AListeCours, std::vector<uint32_t>& AListeSemaines);
void GetListeSeancesAvecMemeClassesEtProfs(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroSemaine,
                                           std::vector<uint32_t>& AListeCours, std::vector<uint32_t>& AListeSemaines);
void GetListeSeancesDuCours(TBaseXiOV& ABase, uint32_t ANumeroCours, std::vector<uint32_t>& AListeCours,
                            std::vector<uint32_t>& AListeSemaines);

// The teachers of the course on the weeks, ascending.
std::vector<uint32_t> ProfesseursDuCours(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine);

} // namespace TCours

// The date of the lesson's day.
TDateTime DateSeance(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroSemaine);
// The date and time that orders the lessons: the lesson's date plus its place in the day; the
// last working day of the week plus 0.999 for a course that is not placed.
TDateTime DateHeureSeance(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroSemaine);
// The teacher's programme of the course's subject that matches the lesson's public and teachers;
// 0 when none (or, unless AIgnorerEtat, for a course that is not placed).
uint32_t ProgrammeDeLaSeance(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroSemaine,
                             uint32_t ANumeroProfesseur, bool AIgnorerEtat);
// The lessons of the subject given by the teacher to exactly that public before the date (0: no
// limit).
uint32_t NombreSeancesAvantDate(TBaseXiOV& ABase, uint32_t ANumeroMatiere, uint32_t ANumeroProfesseur,
                                const std::vector<uint32_t>& APublic,
                                const TDateTime& ADate);
uint32_t RangSeanceDansProgramme(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroSemaine,
                                 uint32_t ANumeroProfesseur);
uint32_t ContenuProgrammeDeLaSeance(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroSemaine,
                                    uint32_t ANumeroProfesseur);
// The names of the lesson's contents, one per teacher with one, joined by ", " (each followed by
// " - " and its description when asked).
QString TexteContenusProgrammeDeLaSeance(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroSemaine,
                                         bool AAvecDescription);
bool SeanceAvecDocumentsJoints(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroSemaine);

} // namespace orv
