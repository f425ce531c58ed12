#include "app/mondes/coursmanques/EcransCoursManques.h"

#include "core/trace/CallbackNotification.h"
#include "core/trace/PublisherStd.h"
#include "data/basexi/PublisherBaseXi.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "screens/coursmanques/ecran/FicheListeCoursManques.h"
#include "screens/listes/etudiants/MondeListesEtudiants.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

TEcransCoursManques::TEcransCoursManques(TRegistreClassesCadres& ARegistre, TFournisseurEtudiants AEtudiants)
    : FRegistre(ARegistre), FEtudiants(std::move(AEtudiants))
{
    TFicheListeCoursManques::Enregistrer(FRegistre, [this]() -> TMondeCoursManques* { return MondeCoursManques(); });
}

TEcransCoursManques::~TEcransCoursManques()
{
    FRegistre.Retirer(QString::fromLatin1(TFicheListeCoursManques::NomClasse));
    Fermer();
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
    FMondeCoursManques = std::make_unique<TMondeCoursManques>(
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
