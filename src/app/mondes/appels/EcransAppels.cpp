#include "app/mondes/appels/EcransAppels.h"

#include "core/trace/CallbackNotification.h"
#include "core/trace/PublisherStd.h"
#include "data/basexi/PublisherBaseXi.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "business/relations/AccesUtilisateur.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "data/basexi/BaseXi.h"
#include "data/basexi/ListeNetBases.h"
#include "rules/ressources/SectionsVisibiliteElements.h"
#include "rules/ressources/VisibiliteElements.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/DateTime.h"
#include "screens/appels/ecran/FicheAffichageFeuilleAppel.h"
#include "app/mondes/grille/MondeCadresGrilleProgramme.h"
#include "screens/appels/ecran/FicheAppelsNonFaits.h"
#include "screens/listes/classes/ecran/EcrListeClasse.h"
#include "screens/listes/professeurs/EcrListeProfesseur.h"
#include "screens/listes/selecteur/EcrSelecteurPromotionsProfesseurs.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"

#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

TEcransAppels::TEcransAppels(TRegistreClassesCadres& ARegistre, TContexteOperationsCoursProgramme& AOperations)
    : FRegistre(ARegistre), FOperations(AOperations)
{
    TFicheAppelsNonFaits::Enregistrer(FRegistre, [this]() -> TMondeAppelsNonFaits* { return MondeAppelsNonFaits(); });
    TFicheAffichageFeuilleAppel::Enregistrer(FRegistre,
                                             [this]() -> TMondeEcranFeuilleAppel* { return MondeFeuilleAppel(); });
    // The selector made is kept in view: the call sheet reads its date and choice.
    const QString selecteur = QString::fromLatin1(TFrameSelecteurPromotionsProfesseurs::NomClasse);
    FRegistre.Enregistrer(selecteur, [this, selecteur](QWidget* AProprietaire) -> QWidget* {
        TMondeSelecteurPromotionsProfesseurs* monde = MondeSelecteur();
        if (!monde)
            return TRegistreClassesCadres::CreerProvisoire(selecteur, AProprietaire);
        auto* cadre = TImplFrameAffichage::Construire<TFrameSelecteurPromotionsProfesseurs>(AProprietaire, *monde);
        FSelecteur = cadre;
        return cadre;
    });
}

TEcransAppels::~TEcransAppels()
{
    FRegistre.Retirer(QString::fromLatin1(TFicheAppelsNonFaits::NomClasse));
    FRegistre.Retirer(QString::fromLatin1(TFicheAffichageFeuilleAppel::NomClasse));
    FRegistre.Retirer(QString::fromLatin1(TFrameSelecteurPromotionsProfesseurs::NomClasse));
    Fermer();
}

TMondeAppelsNonFaits* TEcransAppels::MondeAppelsNonFaits()
{
    if (!FMondeAppelsNonFaits && FBaseOuverte)
        Creer();
    return FMondeAppelsNonFaits.get();
}

TMondeEcranFeuilleAppel* TEcransAppels::MondeFeuilleAppel()
{
    if (!FMondeFeuilleAppel && FBaseOuverte)
        Creer();
    return FMondeFeuilleAppel.get();
}

TMondeSelecteurPromotionsProfesseurs* TEcransAppels::MondeSelecteur()
{
    if (!FMondeSelecteur && FBaseOuverte)
        Creer();
    return FMondeSelecteur.get();
}

TFrameSelecteurPromotionsProfesseurs* TEcransAppels::Selecteur() const
{
    return dynamic_cast<TFrameSelecteurPromotionsProfesseurs*>(FSelecteur.data());
}

void TEcransAppels::DefinirDateFeuilleAppel(TDateTime ADate)
{
    FDateFeuilleAppel = ADate.Valeur();
}

void TEcransAppels::Ouvrir()
{
    if (FBaseOuverte)
        return;
    FBaseOuverte = true;
    Creer();
}

void TEcransAppels::Fermer()
{
    Abonner(false);
    FSurChangementPeriode = nullptr;
    FMondeFeuilleAppel.reset();
    FCadres.reset();
    FMondeSelecteur.reset();
    FMondeAppelsNonFaits.reset();
    FParametres.reset();
    FBaseOuverte = false;
}

void TEcransAppels::Creer()
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
    if (!base || !parametres)
        return;
    FParametres = ClientParametresUtilisateur(*parametres);
    FMondeAppelsNonFaits = FairePossede<TMondeAppelsNonFaits>(TMondeAppelsNonFaits{*base, *FParametres, {}, {}, {}});
    FMondeAppelsNonFaits->DefinirSurChangementPeriode = [this](std::function<void()> AGestionnaire) {
        FSurChangementPeriode = std::move(AGestionnaire);
        Abonner(bool(FSurChangementPeriode));
    };

    TMondeFeuilleAppel feuille{*base, *FParametres, {}, {}, {}, {}, {}};
    // The students' visibility kept in the user's settings file of the open base: the call sheet
    // asks it while the data filter is on.
    feuille.EleveVisible = [](uint32_t AEleve) {
        auto* net = dynamic_cast<TSupNetBaseUtilisateur*>(DonnerListeNetBases().GetNetBase(0, nullptr));
        const TVisibiliteElements* visibilite = net ? TableVisibiliteElements(*net, TypeElementVisible::Eleve) : nullptr;
        return !visibilite || visibilite->EstVisible(AEleve);
    };
    feuille.Consultation = [] { return AccesUtilisateurCourant() == TypeAcces::Consultation; };
    feuille.Signaler = [](const QString& AMessage) {
        (void)OzmMessage(false, AMessage, QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
    };
    if (FDateFeuilleAppel == 0)
        FDateFeuilleAppel = base->ParametresTemps()->NowEntrePremiereEtDerniereDate().Valeur();
    FMondeFeuilleAppel =
        FairePossede<TMondeEcranFeuilleAppel>(TMondeEcranFeuilleAppel{feuille, {}, {}, false, {}, nullptr, {}, {}});
    FMondeFeuilleAppel->Reglages = &parametres->AffichageFeuillleAppel;
    FCadres = FairePossede<TMondeCadresGrilleProgramme>(FOperations);
    FMondeFeuilleAppel->Cadres = FCadres.get();
    FMondeFeuilleAppel->ParametresGrille = parametres;
    FMondeFeuilleAppel->Choix = [this] {
        TFrameSelecteurPromotionsProfesseurs* s = Selecteur();
        return s ? s->DonnerChoix() : int32_t(0);
    };
    FMondeFeuilleAppel->Choisir = [this](int32_t AChoix) {
        if (TFrameSelecteurPromotionsProfesseurs* s = Selecteur())
            s->Choisir(AChoix);
    };
    FMondeFeuilleAppel->Date = [this] {
        if (TFrameSelecteurPromotionsProfesseurs* s = Selecteur())
            return s->DonnerDate();
        return TDateTime(FDateFeuilleAppel);
    };
    // The first resource selected in the list the selector shows; without a selector the first
    // teacher, else the first class, selected in its list: a selection holds the resource
    // relations linking each resource to itself.
    FMondeFeuilleAppel->Ressource = [this, base]() -> uint32_t {
        std::vector<TypeGenreListe> genres{TypeGenreListe::GL_Professeur, TypeGenreListe::GL_Classe};
        if (TFrameSelecteurPromotionsProfesseurs* s = Selecteur())
            genres = {s->DonnerChoix() == 0 ? TypeGenreListe::GL_Classe : TypeGenreListe::GL_Professeur};
        for (TypeGenreListe genre : genres) {
            const TEMPLATE_ENSEMBLE<uint32_t>& selection = InfosListes()[size_t(genre)].Selection;
            for (uint32_t relation : selection.CopierVersTableau()) {
                TypeRelationRessources r;
                if (base->XiRelationRessources()->TryGet(relation, r) && r.NumeroRessource1 != 0)
                    return r.NumeroRessource1;
            }
        }
        return 0;
    };

    const TParametresTemps* temps = base->ParametresTemps();
    FMondeSelecteur = FairePossede<TMondeSelecteurPromotionsProfesseurs>();
    FMondeSelecteur->CreerListe = [this](int32_t AChoix, QWidget* AParent) {
        return FRegistre.Creer(QString::fromLatin1(AChoix == 0 ? TFicheListeClasse::NomClasse : TFicheListeProfesseur::NomClasse),
                               AParent);
    };
    FMondeSelecteur->PremiereDate = temps->PremiereDate();
    FMondeSelecteur->DerniereDate = temps->DerniereDate();
    FMondeSelecteur->JoursOuvres = &temps->JoursOuvres();
    FMondeSelecteur->Aujourdhui = [] { return Date(); };
    FMondeSelecteur->DaterListe = [](QWidget* AListe, TDateTime ADate) {
        if (auto* classes = dynamic_cast<TFicheListeClasse*>(AListe))
            classes->DefinirDateListe(ADate.Valeur());
        else if (auto* profs = dynamic_cast<TFicheListeProfesseur*>(AListe))
            profs->DefinirDateListe(ADate.Valeur());
    };
}

// The calls not made follow the user's display weeks ("DomaineAffichage").
void TEcransAppels::Abonner(bool AAbonner)
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    TPublisherBaseXi* p = base ? base->Publisher() : nullptr;
    if (!p || FAbonne == AAbonner)
        return;
    p->AbonnerOuDesabonner(AAbonner,
                           TParametresUtilisateur::Evenement(uint32_t(TypeOperation::cNotifApresModification),
                                                             QStringLiteral("DomaineAffichage")),
                           TypeCallbackNotification::De<&TEcransAppels::SurParametre>(this));
    FAbonne = AAbonner;
}

void TEcransAppels::SurParametre(TPublisher*, const QStringList&, void*)
{
    if (FSurChangementPeriode) {
        // A copy: the handler may refill a screen that hands a new one.
        const std::function<void()> gestionnaire = FSurChangementPeriode;
        gestionnaire();
    }
}

} // namespace orv
