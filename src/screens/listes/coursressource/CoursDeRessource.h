#pragma once
// The courses of the listed resources, week by week: the courses-of-resource state (its table
// and the period computed) that each screen, printout or export owns, its construction over the
// base handed in and the routines the construction and the totals share. Two states never share
// anything: two screens on two bases build side by side.
//
//   TDonneesCoursDeRessource donnees;
//   TContexteCoursDeRessource c{base, parametres, TypeGenreListe::GL_Professeur};
//   if (ConstruireCoursDeRessource(donnees, c, {durand}, TypeGenreAffichageCoursDeRessource::CumulRessource, 4,
//                                  TypeDeploiementCoursDeRessource::TypologieDeCours, semaines, debut, fin))
//       lire(*donnees.Table);
//   LibererCoursDeRessource(donnees);
//
// The construction runs behind the waiting box, which lets window messages through between two
// resources: a construction asked for meanwhile (from a refresh those messages carry) is refused,
// and an interruption stops it with the lines made so far and no totals. On every path, an
// exception's too, the student and resource cursors are put back and the running flag cleared.
// Threads: the user-interface thread only.
//
// The courses of a resource, week by week:
// `screens/listes/coursressource` builds, without widgets, the table the courses-of-resource
// screen, its printouts and the course-summary export read: for the teachers, promotions, students
// or groups handed in, one line per week of each of their courses inside a period and a set of
// weeks (level 4), then the totals of the chosen presentation — one per resource in chronological
// order, or per other resources, subject, course type (or subject rubric) and resource when
// cumulated — with the expected hours (a teacher's service quota, a promotion's cursus) and the
// gap, and lines for quotas and cursus contributions that no course fills. The table
// (`TXiAffichageCoursDeRessource`, a `TXiC` with eight orders) lives in one process-wide state
// (`DonneesCoursDeRessource`), made active by whoever shows it (`TCoursDeRessourceBase`, the
// `ICoursDeRessource` of the screen, printouts and export) and reset by
// `ReinitialiserCoursDeRessource`. Decisions:
//
// - **Ranks, not numbers.** Lines name resources, relations, students, subjects, types and rubrics
//   by their rank in the base's name orders at construction time (`TLecteurCoursDeRessource`), so
//   that the display orders sort by name; a rank that no longer names anything reads as nothing.
//
// - **One construction at a time.** `ConstruireCoursDeRessource` runs behind the waiting box and
//   lets window messages through between two resources (the context's `LaisserPasserMessages`, by
//   default `TraiterMessagesEnAttente`); a construction asked for meanwhile is refused, an
//   interruption stops with the lines made so far and no totals, and on every path (an exception's
//   too) the student and resource cursors are put back and the running flag cleared.
//
// - **Found, never scanned.** A week already met is found through the order by resource, level,
//   date, place and course; a total through the key orders; the grouping phases walk snapshots of
//   line numbers, so the totals they add are not summed again.
//
// - **No line, no text.** A line number from before the last construction, or after the table was
//   freed, reads as "no line": `LireLigne` answers false and every text is empty.
//
// - **Names from the program.** The texts name resources, students and subjects through the hooks of
//   `TNomsCoursDeRessource` (the user's labels, in the program); empty hooks give the stored names.
//
// - The other resources and rooms of a course's week are asked once per construction (the students
//   of a promotion share them), which halved the students' time. The Release figures are the lead's
//   to take.

#include "platform/rtl/Possede.h"
#include "runtime/application/ProceduresAttente.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/DateTime.h"
#include "users/parametres/EnumerationsParametresUtilisateur.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace orv {

class TBaseXiOV;
class TParametresUtilisateur;
class TXiAffichageCoursDeRessource;

struct TDonneesCoursDeRessource
{
    TDonneesCoursDeRessource();
    ~TDonneesCoursDeRessource();
    TDonneesCoursDeRessource(const TDonneesCoursDeRessource&) = delete;
    TDonneesCoursDeRessource& operator=(const TDonneesCoursDeRessource&) = delete;

    Possede<TXiAffichageCoursDeRessource> Table;
    // The period actually computed (0 to 0 for a list that does not offer the screen).
    TDateTime DateDebut;
    TDateTime DateFin;
    // Raised while a construction fills the table.
    bool EnCours = false;
};

// What a construction reads besides the state: the open base, the user's settings, the list in
// use, and the hooks of the program left empty for their default.
struct TContexteCoursDeRessource
{
    TBaseXiOV& Base;
    const TParametresUtilisateur& Parametres;
    // The list screen in use (GL_Professeur, GL_Classe, GL_Eleve or GL_Groupe offer the screen).
    TypeGenreListe GenreListe;
    // Runs the construction behind the waiting box; empty: ExecuterAvecProgression.
    std::function<void(const TTravailProgression&)> Attente;
    // Lets pending window messages through; empty: TraiterMessagesEnAttente.
    std::function<void()> LaisserPasserMessages;
    // Whether a class is unfolded into its parts in the lists; empty: its stored state.
    std::function<bool(uint32_t AClasse)> ClasseDeployee;
};

// ---- construction

// Rebuilds the table of ADonnees for the resources (students in the students list) of ANumeros:
// the lines of their courses' weeks in the period and weeks given, then the totals of the
// presentation. False when refused (a construction of ADonnees runs) or interrupted.
bool ConstruireCoursDeRessource(TDonneesCoursDeRessource& ADonnees, const TContexteCoursDeRessource& AContexte,
                                const std::vector<uint32_t>& ANumeros,
                                TypeGenreAffichageCoursDeRessource APresentation, uint32_t AProfondeur,
                                TypeDeploiementCoursDeRessource ADeploiement, const TypeDomaine& ASemaines,
                                TDateTime ADateDebut, TDateTime ADateFin);
// Frees the table.
void LibererCoursDeRessource(TDonneesCoursDeRessource& ADonnees);
// A new empty table.
void CreerCoursDeRessource(TDonneesCoursDeRessource& ADonnees);
// Stores the period: the dates, moved to the first and last week of the weeks given when they
// fall in other weeks; 0 to 0 for a list that does not offer the screen or no week.
void DefinirPeriodeCoursDeRessource(TDonneesCoursDeRessource& ADonnees, const TContexteCoursDeRessource& AContexte,
                                    const TypeDomaine& ASemaines, TDateTime ADateDebut, TDateTime ADateFin);

// ---- shared routines

// The other resources group the cumulated tree before the subjects (and their column stands
// first): the user's choice, which holds only in the cumulated tree by course types and not
// with the curriculum columns of a class list; elsewhere the subjects come first.
bool RessourcesAvantMatiereCoursDeRessource(const TParametresUtilisateur& AParametres, TypeGenreListe AGenre);

// a − c when c is not 0, else 0.
int32_t EcartDuree(int32_t A, int32_t C);
// The cursus duration (seconds) of the subject and course type for a class, TD or option; 0 for
// any other resource.
int32_t DureeCursusMatiereDeTypeDeRessource(TBaseXiOV& ABase, uint32_t ARessource, uint32_t AMatiere, uint32_t AType);
// The service quota of the resource in seconds.
int32_t DureeServiceRessource(TBaseXiOV& ABase, uint32_t ARessource);

} // namespace orv
