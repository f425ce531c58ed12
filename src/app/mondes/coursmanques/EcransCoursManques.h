#pragma once
// TEcransCoursManques: the missed-courses display in the program. Made once by start-up, it
// registers the frame class "TFicheListeCoursManques" with a factory that hands the screen its
// world over the open base: the base, the user's settings as the rules read them, the students
// the user may see while his data filtering is on (the students' world), his cumulation levels
// and saved column layout, the levels dialog, and the change of his display weeks (a change of
// the user's setting "DomaineAffichage"). It makes that world when a base has opened and frees it
// before the base closes.
//
//   FEcransCoursManques = std::make_unique<TEcransCoursManques>(registre, [&] { return etudiants; });
//   FEcransCoursManques->Ouvrir();    // a base has opened
//   FEcransCoursManques->Fermer();    // before it closes, once its displays are freed
//
// Threads: the user-interface thread only.

#include <QStringList>

#include <functional>
#include <memory>

namespace orv {

class IMondeListesEtudiants;
class TPublisher;
class TRegistreClassesCadres;
struct IParametresUtilisateurClient;
struct TMondeCoursManques;

class TEcransCoursManques
{
public:
    using TFournisseurEtudiants = std::function<IMondeListesEtudiants*()>;

    // ARegistre outlives this object; AEtudiants may answer null.
    TEcransCoursManques(TRegistreClassesCadres& ARegistre, TFournisseurEtudiants AEtudiants);
    ~TEcransCoursManques();
    TEcransCoursManques(const TEcransCoursManques&) = delete;
    TEcransCoursManques& operator=(const TEcransCoursManques&) = delete;

    // The world of the open base; null while no base is open.
    TMondeCoursManques* MondeCoursManques();

    void Ouvrir();
    void Fermer();

private:
    void Creer();
    void Abonner(bool AAbonner);
    void SurParametre(TPublisher* ASender, const QStringList& AEvenement, void* AArg);

    TRegistreClassesCadres& FRegistre;
    TFournisseurEtudiants FEtudiants;
    std::unique_ptr<IParametresUtilisateurClient> FParametres;
    std::unique_ptr<TMondeCoursManques> FMondeCoursManques;
    std::function<void()> FSurChangementPeriode;
    bool FBaseOuverte = false;
    bool FAbonne = false;
};

} // namespace orv
