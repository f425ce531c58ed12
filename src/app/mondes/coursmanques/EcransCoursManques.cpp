/*
 * Builds, over one open base, the worlds used by the missed-courses screen, the absence report and
 * their two print dialogs. The missed-courses world is made in the constructor, the others at
 * first request, and each is then kept until this object goes. The worlds reach settings, students
 * and period changes through functions stored in them. The report also reads and narrows the
 * student list's shared selection in InfosListes(), so its effect is seen outside this file.
 */
#include "app/mondes/coursmanques/EcransCoursManques.h"

#include "app/mondes/coursmanques/MondeImpAbsenceReleveProgramme.h"
#include "app/mondes/coursmanques/MondeImpCoursManquesProgramme.h"
#include "app/mondes/ecrans/EcransMonde.h"

#include "core/trace/CallbackNotification.h"
#include "core/trace/PublisherStd.h"
#include "data/basexi/PublisherBaseXi.h"
#include "platform/rtl/Possede.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "screens/coursmanques/ecran/FicheListeCoursManques.h"
#include "screens/coursmanques/releve/FicheAffichageReleveAbsences.h"
#include "screens/listes/etudiants/MondeListesEtudiants.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/AffichageListeOV.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

namespace {

// The current student: the one the student list last pointed at when still selected, else its
// first selected student; 0 when none is.
uint32_t EleveCourantDesListes()
{
    const TypeInfosListe& infos = InfosListes()[size_t(TypeGenreListe::GL_Eleve)];
    // The number last pointed at can outlive its selection, hence the second test. With 4 and 7
    // selected, a pointer at 7 gives 7, while a pointer at 5 falls through to the first entry of
    // the copied selection.
    if (infos.NoElementSelectionne != 0 && infos.Selection.Contient(infos.NoElementSelectionne))
        return infos.NoElementSelectionne;
    const std::vector<uint32_t> eleves = infos.Selection.CopierVersTableau();
    return eleves.empty() ? 0 : eleves.front();
}

// The student list keeps the current student alone, without multi-selection.
void GarderPremierEleveDesListes()
{
    TypeInfosListe& infos = InfosListes()[size_t(TypeGenreListe::GL_Eleve)];
    // The student is worked out before the selection is overwritten, because the answer depends on
    // that selection.
    const uint32_t eleve = EleveCourantDesListes();
    if (eleve == 0)
        return;
    // Selection and pointer are set together, so that EleveCourantDesListes() goes on giving this
    // same student.
    infos.Selection.AffecterValeurs(std::vector<uint32_t>{eleve});
    infos.NoElementSelectionne = eleve;
    // With no list attached the shared state alone is updated; the steps below only bring a
    // displayed list into line with it.
    if (!infos.FInfosListe)
        return;
    // Only the multi-selection bit is cleared; the list's other options stay as they were.
    if (TSXSkinListe* liste = infos.FInfosListe->Liste())
        liste->Liste()->SetOzMOptions(liste->Liste()->OzMOptions() & ~AvecMultiSelec);
    infos.FInfosListe->SetSelection(infos.Selection);
}

} // namespace

TMondeCoursManquesDeBase::TMondeCoursManquesDeBase(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                                   TFournisseurEtudiants AEtudiants, TFournisseurAbsences AAbsences)
    : FBase(ABase), FParametresUtilisateur(AParametres), FEtudiants(std::move(AEtudiants)),
      FAbsences(std::move(AAbsences)), FParametres(ClientParametresUtilisateur(AParametres))
{
    TParametresUtilisateur* parametres = &AParametres;
    // The members after the first two start empty and those used here are set by name below.
    // FParametres is already filled by the initialiser list, so it can be dereferenced.
    FMondeCoursManques = FairePossede<TMondeCoursManques>(
        TMondeCoursManques{ABase, *FParametres, {}, {}, {}, {}, {}, {}, {}, {}});
    TMondeCoursManques& m = *FMondeCoursManques;
    // The students' world is asked for at each call, so one made later is taken into account;
    // while there is none, every student counts as visible.
    m.EleveVisible = [this](uint32_t AEleve) {
        IMondeListesEtudiants* etudiants = FEtudiants ? FEtudiants() : nullptr;
        return !etudiants || etudiants->EleveVisibleSelonFiltrage(AEleve);
    };
    m.Cumuls = [parametres] { return parametres->CumulsListeCoursManques(); };
    // Like its neighbours, this holds a pointer to the settings themselves, so a value set from
    // the screen is read back by the next Cumuls().
    m.DefinirCumuls = [parametres](const std::vector<uint8_t>& AValeur) { parametres->SetCumulsListeCoursManques(AValeur); };
    m.Disposition = [parametres]() -> TProprietes* { return &parametres->AffichageCoursManques; };
    // The function captures this, which stays valid because the class cannot be copied and owns
    // the world that stores the function.
    m.DefinirSurChangementPeriode = [this](std::function<void()> AGestionnaire) {
        FSuiviPeriode.Definir(std::move(AGestionnaire));
    };
}

// Members are freed in reverse order of declaration: the print worlds first, then the report's and
// the missed courses' worlds they were built on, then FParametres, which those worlds were given.
// Reordering the members in the class would change this.
TMondeCoursManquesDeBase::~TMondeCoursManquesDeBase()
{
}

TMondeReleveAbsences* TMondeCoursManquesDeBase::Releve()
{
    // Made once the absence list's world is there.
    IMondeListeAbsenceEleve* absences = FAbsences ? FAbsences() : nullptr;
    // A null answer is not remembered, so a later call tries again. Once made, the report's world
    // is kept and returned even if the provider then answers null or another world.
    if (!FMondeReleve && absences) {
        FMondeReleve = FairePossede<TMondeReleveAbsences>(
            TMondeReleveAbsences{*absences, FBase, *FParametres, {}, {}, {}, {}, {}});
        FMondeReleve->EleveCourant = [] { return EleveCourantDesListes(); };
        FMondeReleve->GarderPremierEleve = [] { GarderPremierEleveDesListes(); };
        TParametresUtilisateur* parametres = &FParametresUtilisateur;
        FMondeReleve->Disposition = [parametres]() -> TProprietes* { return &parametres->AffichageReleveAbsences; };
    }
    return FMondeReleve.get();
}

TMondeImpAbsenceReleveProgramme*
TMondeCoursManquesDeBase::ImpressionReleve(const std::function<TMondeImpressionEmploiProgramme*()>& AEmploi)
{
    // AEmploi counts only in the call that makes the print world; later calls return the same
    // object and ignore their argument. As long as Releve() gives null, nothing is stored and the
    // next call tries again.
    if (!FImpressionReleve)
        if (TMondeReleveAbsences* releve = Releve())
            FImpressionReleve = FairePossede<TMondeImpAbsenceReleveProgramme>(*releve, AEmploi);
    return FImpressionReleve.get();
}

TMondeImpCoursManquesProgramme&
TMondeCoursManquesDeBase::ImpressionCoursManques(const std::function<TMondeImpressionEmploiProgramme*()>& AEmploi)
{
    if (!FImpressionCoursManques)
        FImpressionCoursManques = FairePossede<TMondeImpCoursManquesProgramme>(*FMondeCoursManques, AEmploi);
    // A reference can be returned because the missed-courses world this one needs exists from the
    // constructor on.
    return *FImpressionCoursManques;
}

namespace {

using TEcransCoursManques =
    TEcransMonde<TMondeCoursManquesDeBase,
                 TEcranDuMonde<TFicheListeCoursManques, &TMondeCoursManquesDeBase::CoursManques>,
                 TEcranDuMonde<TFicheAffichageReleveAbsences, &TMondeCoursManquesDeBase::Releve>>;

} // namespace

Possede<TMondeDeBase<TMondeCoursManquesDeBase>> CreerEcransCoursManques(TRegistreClassesCadres& ARegistre,
                                                                       TFournisseurEtudiants AEtudiants,
                                                                       TFournisseurAbsences AAbsences)
{
    // The providers are kept in the maker and copied into each world, not moved, since the maker
    // may run again for another base.
    return FairePossede<TEcransCoursManques>(
        ARegistre, [etudiants = std::move(AEtudiants), absences = std::move(AAbsences)](
                       TBaseXiOV& ABase, TParametresUtilisateur* AParametres) {
            // Without the user's settings an empty pointer is returned, as the world's constructor
            // needs a reference to them.
            return AParametres ? FairePossede<TMondeCoursManquesDeBase>(ABase, *AParametres, etudiants, absences)
                               : Possede<TMondeCoursManquesDeBase>();
        });
}

} // namespace orv
