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
