#pragma once
// TEcransCoursManques: the missed-courses display and the absence report in the program. Made
// once by start-up, it registers the frame classes "TFicheListeCoursManques" and
// "TFicheAffichageReleveAbsences" with factories that hand each screen its world over the open
// base. The missed courses: the base, the user's settings as the rules read them, the students
// the user may see while his data filtering is on (the students' world), his cumulation levels
// and saved column layout, the levels dialog, and the change of his display weeks (a change of
// the user's setting "DomaineAffichage"). The report: the absence list's world of the open base,
// the current student (the first selected in the student list) and the student list kept to him
// alone. It makes those worlds when a base has opened and frees them before the base closes.
//
//   FEcransCoursManques = FairePossede<TEcransCoursManques>(registre, [&] { return etudiants; },
//                                                               [&] { return absences; });
//   FEcransCoursManques->Ouvrir();    // a base has opened
//   FEcransCoursManques->Fermer();    // before it closes, once its displays are freed
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace orv {

class IMondeListesEtudiants;
struct IMondeListeAbsenceEleve;
struct TMondeReleveAbsences;
class TPublisher;
class TRegistreClassesCadres;
struct IParametresUtilisateurClient;
struct TMondeCoursManques;

class TEcransCoursManques
{
public:
    using TFournisseurEtudiants = std::function<IMondeListesEtudiants*()>;
    using TFournisseurAbsences = std::function<IMondeListeAbsenceEleve*()>;

    // ARegistre outlives this object; AEtudiants and AAbsences may answer null.
    TEcransCoursManques(TRegistreClassesCadres& ARegistre, TFournisseurEtudiants AEtudiants,
                        TFournisseurAbsences AAbsences);
    ~TEcransCoursManques();
    TEcransCoursManques(const TEcransCoursManques&) = delete;
    TEcransCoursManques& operator=(const TEcransCoursManques&) = delete;

    // The world of the open base; null while no base is open.
    TMondeCoursManques* MondeCoursManques();
    // The report's world; null while no base is open or the absence list's world is not made.
    TMondeReleveAbsences* MondeReleveAbsences();

    void Ouvrir();
    void Fermer();

private:
    void Creer();
    void Abonner(bool AAbonner);
    void SurParametre(TPublisher* ASender, const QStringList& AEvenement, void* AArg);

    TRegistreClassesCadres& FRegistre;
    TFournisseurEtudiants FEtudiants;
    TFournisseurAbsences FAbsences;
    Possede<IParametresUtilisateurClient> FParametres;
    Possede<TMondeCoursManques> FMondeCoursManques;
    Possede<TMondeReleveAbsences> FMondeReleve;
    std::function<void()> FSurChangementPeriode;
    bool FBaseOuverte = false;
    bool FAbonne = false;
};

} // namespace orv
