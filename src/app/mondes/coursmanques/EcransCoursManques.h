#pragma once
// The missed-courses display and the absence report in the program: one family of screens
// ("TFicheListeCoursManques", "TFicheAffichageReleveAbsences") over a world made over each open
// base once the user's settings are read (TMondeCoursManquesDeBase), freed before the base
// closes. The missed courses: the base, the user's settings as the rules read them, the students
// the user may see while his data filtering is on (the students' world), his cumulation levels
// and saved column layout, and the change of his display weeks (a change of the user's setting
// "DomaineAffichage"). The report, made once the absence list's world is there: that world, the
// current student (the first selected in the student list) and the student list kept to him
// alone.
//
//   FEcransCoursManques = &familles.Ajouter(CreerEcransCoursManques(registre, [&] { return etudiants; },
//                                                                   [&] { return absences; }));
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/SuiviDomaineAffichage.h"
#include "app/mondes/ecrans/MondeDeBase.h"
#include "platform/rtl/Possede.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace orv {

class IMondeListesEtudiants;
struct IMondeListeAbsenceEleve;
struct TMondeReleveAbsences;
class TBaseXiOV;
class TParametresUtilisateur;
class TPublisher;
class TRegistreClassesCadres;
struct IParametresUtilisateurClient;
struct TMondeCoursManques;
class TMondeImpAbsenceReleveProgramme;
class TMondeImpCoursManquesProgramme;
class TMondeImpressionEmploiProgramme;

using TFournisseurEtudiants = std::function<IMondeListesEtudiants*()>;
using TFournisseurAbsences = std::function<IMondeListeAbsenceEleve*()>;

class TMondeCoursManquesDeBase
{
public:
    // ABase and AParametres outlive this object; AEtudiants and AAbsences may answer null.
    TMondeCoursManquesDeBase(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, TFournisseurEtudiants AEtudiants,
                             TFournisseurAbsences AAbsences);
    ~TMondeCoursManquesDeBase();
    TMondeCoursManquesDeBase(const TMondeCoursManquesDeBase&) = delete;
    TMondeCoursManquesDeBase& operator=(const TMondeCoursManquesDeBase&) = delete;

    TMondeCoursManques* CoursManques() { return FMondeCoursManques.get(); }
    // Null while the absence list's world is not made.
    TMondeReleveAbsences* Releve();
    // The absence statements' print world, made at the first call over the report's world (null
    // while that one is not made); AEmploi answers the timetable print world.
    TMondeImpAbsenceReleveProgramme* ImpressionReleve(const std::function<TMondeImpressionEmploiProgramme*()>& AEmploi);
    // The missed-courses print world, made at the first call.
    TMondeImpCoursManquesProgramme& ImpressionCoursManques(const std::function<TMondeImpressionEmploiProgramme*()>& AEmploi);

private:

    TBaseXiOV& FBase;
    // The period's changes refill the list through the handler its screen sets.
    TSuiviDomaineAffichage FSuiviPeriode{FBase};
    TParametresUtilisateur& FParametresUtilisateur;
    TFournisseurEtudiants FEtudiants;
    TFournisseurAbsences FAbsences;
    Possede<IParametresUtilisateurClient> FParametres;
    Possede<TMondeCoursManques> FMondeCoursManques;
    Possede<TMondeReleveAbsences> FMondeReleve;
    Possede<TMondeImpAbsenceReleveProgramme> FImpressionReleve;
    Possede<TMondeImpCoursManquesProgramme> FImpressionCoursManques;
};

// ARegistre outlives the family.
Possede<TMondeDeBase<TMondeCoursManquesDeBase>> CreerEcransCoursManques(TRegistreClassesCadres& ARegistre,
                                                                       TFournisseurEtudiants AEtudiants,
                                                                       TFournisseurAbsences AAbsences);

} // namespace orv
