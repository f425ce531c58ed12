#include "app/mondes/coursmanques/EcransCoursManques.h"

#include "core/trace/CallbackNotification.h"
#include "core/trace/PublisherStd.h"
#include "data/basexi/PublisherBaseXi.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "screens/coursmanques/ecran/FicheListeCoursManques.h"
#include "screens/coursmanques/releve/FicheAffichageReleveAbsences.h"
#include "screens/listes/etudiants/MondeListesEtudiants.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/AffichageListeOV.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

namespace {

// The current student: the one the student list last pointed at when still selected, else its
// first selected student; 0 when none is.
uint32_t EleveCourantDesListes()
{
    const TypeInfosListe& infos = InfosListes()[size_t(TypeGenreListe::GL_Eleve)];
    if (infos.NoElementSelectionne != 0 && infos.Selection.Contient(infos.NoElementSelectionne))
        return infos.NoElementSelectionne;
    const std::vector<uint32_t> eleves = infos.Selection.CopierVersTableau();
    return eleves.empty() ? 0 : eleves.front();
}

// The student list keeps the current student alone, without multi-selection.
void GarderPremierEleveDesListes()
{
    TypeInfosListe& infos = InfosListes()[size_t(TypeGenreListe::GL_Eleve)];
    const uint32_t eleve = EleveCourantDesListes();
    if (eleve == 0)
        return;
    infos.Selection.AffecterValeurs(std::vector<uint32_t>{eleve});
    infos.NoElementSelectionne = eleve;
    if (!infos.FInfosListe)
        return;
    if (TSXSkinListe* liste = infos.FInfosListe->Liste())
        liste->Liste()->SetOzMOptions(liste->Liste()->OzMOptions() & ~AvecMultiSelec);
    infos.FInfosListe->SetSelection(infos.Selection);
}

} // namespace

TEcransCoursManques::TEcransCoursManques(TRegistreClassesCadres& ARegistre, TFournisseurEtudiants AEtudiants,
                                         TFournisseurAbsences AAbsences)
    : FRegistre(ARegistre), FEtudiants(std::move(AEtudiants)), FAbsences(std::move(AAbsences))
{
    TFicheListeCoursManques::Enregistrer(FRegistre, [this]() -> TMondeCoursManques* { return MondeCoursManques(); });
    TFicheAffichageReleveAbsences::Enregistrer(FRegistre,
                                               [this]() -> TMondeReleveAbsences* { return MondeReleveAbsences(); });
}

TEcransCoursManques::~TEcransCoursManques()
{
    FRegistre.Retirer(QString::fromLatin1(TFicheListeCoursManques::NomClasse));
    FRegistre.Retirer(QString::fromLatin1(TFicheAffichageReleveAbsences::NomClasse));
    Fermer();
}

TMondeReleveAbsences* TEcransCoursManques::MondeReleveAbsences()
{
    if (!FMondeReleve && FBaseOuverte) {
        TBaseXiOV* base = DonnerBaseXiOVCourante();
        IMondeListeAbsenceEleve* absences = FAbsences ? FAbsences() : nullptr;
        if (!FParametres)
            Creer();
        if (base && absences && FParametres) {
            FMondeReleve = FairePossede<TMondeReleveAbsences>(
                TMondeReleveAbsences{*absences, *base, *FParametres, {}, {}, {}, {}, {}});
            FMondeReleve->EleveCourant = [] { return EleveCourantDesListes(); };
            FMondeReleve->GarderPremierEleve = [] { GarderPremierEleveDesListes(); };
            if (TParametresUtilisateur* parametres = DonnerParametresUtilisateur())
                FMondeReleve->Disposition = [parametres]() -> TProprietes* {
                    return &parametres->AffichageReleveAbsences;
                };
        }
    }
    return FMondeReleve.get();
}

TMondeCoursManques* TEcransCoursManques::MondeCoursManques()
{
    if (!FMondeCoursManques && FBaseOuverte)
        Creer();
    return FMondeCoursManques.get();
}

void TEcransCoursManques::Ouvrir()
{
    if (FBaseOuverte)
        return;
    FBaseOuverte = true;
    Creer();
}

void TEcransCoursManques::Fermer()
{
    Abonner(false);
    FSurChangementPeriode = nullptr;
    FMondeReleve.reset();
    FMondeCoursManques.reset();
    FParametres.reset();
    FBaseOuverte = false;
}

void TEcransCoursManques::Creer()
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
    if (!base || !parametres)
        return;
    FParametres = ClientParametresUtilisateur(*parametres);
    FMondeCoursManques = FairePossede<TMondeCoursManques>(
        TMondeCoursManques{*base, *FParametres, {}, {}, {}, {}, {}, {}, {}, {}});
    TMondeCoursManques& m = *FMondeCoursManques;
    m.EleveVisible = [this](uint32_t AEleve) {
        IMondeListesEtudiants* etudiants = FEtudiants ? FEtudiants() : nullptr;
        return !etudiants || etudiants->EleveVisibleSelonFiltrage(AEleve);
    };
    m.Cumuls = [parametres] { return parametres->CumulsListeCoursManques(); };
    m.DefinirCumuls = [parametres](const std::vector<uint8_t>& AValeur) { parametres->SetCumulsListeCoursManques(AValeur); };
    m.Disposition = [parametres]() -> TProprietes* { return &parametres->AffichageCoursManques; };
    m.DefinirSurChangementPeriode = [this](std::function<void()> AGestionnaire) {
        FSurChangementPeriode = std::move(AGestionnaire);
        Abonner(bool(FSurChangementPeriode));
    };
}

void TEcransCoursManques::Abonner(bool AAbonner)
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    TPublisherBaseXi* p = base ? base->Publisher() : nullptr;
    if (!p || FAbonne == AAbonner)
        return;
    p->AbonnerOuDesabonner(AAbonner,
                           TParametresUtilisateur::Evenement(uint32_t(TypeOperation::cNotifApresModification),
                                                             QStringLiteral("DomaineAffichage")),
                           TypeCallbackNotification::De<&TEcransCoursManques::SurParametre>(this));
    FAbonne = AAbonner;
}

void TEcransCoursManques::SurParametre(TPublisher*, const QStringList&, void*)
{
    if (FSurChangementPeriode) {
        const std::function<void()> gestionnaire = FSurChangementPeriode;
        gestionnaire();
    }
}

} // namespace orv
