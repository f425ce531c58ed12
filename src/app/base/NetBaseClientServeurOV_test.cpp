// The graphical client's base object: which file versions it reads and for whom, the events
// around an opening and a closing, and what it asks after a loading.

#include "app/base/NetBaseClientServeurOV.h"

#include "app/formats/ListeNetFormatterClassOV.h"
#include "app/formats/NetDataBaseFormatterOV7.h"
#include "app/formats/NetXiMultiFichierFormatter.h"
#include "app/formats/SupFormatterSMPMonoFichier.h"
#include "app/formats/SupFormatterSMPMultiFichier.h"
#include "business/cumuls/CumulsFamilles.h"
#include "business/effectifs/EffectifCalcule.h"
#include "business/effectifs/OuvertureFermetureBase.h"
#include "business/testing/DialoguesEssai.h"
#include "core/serialisation/Erreur.h"
#include "core/serialisation/NetException.h"
#include "data/basexi/BaseXi.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "domain/fichierexterne/ServiceFichierExterne.h"
#include "domain/matieres/Famille.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/testing/ReferentielEssai.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/OptionsLibrairies.h"
#include "storage/reservations/ConvertionDemandeReservationAvant900.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/testing/GlobalesEssai.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "values/testing/TexteQtEssai.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

TypeVersion V(uint32_t A, uint32_t B, uint32_t C)
{
    return TypeVersion::FaireVersion(A, B, C, 0);
}

// A program of version 9.0.2.
class TNetBaseClientEssai : public TNetBaseClientServeurOV
{
public:
    using TNetBaseClientServeurOV::TNetBaseClientServeurOV;
    TypeVersion GetVersionEcriture() override { return V(9, 0, 2); }

    // What the end of a loading adds, after the base object's own step: an error answered, or
    // raised in an abandon of the reading.
    QString ErreurApresChargement;
    bool AbandonApresChargement = false;
    IPtr<IErreur> FaireApresChargementBase(IProgression* AProgression) override
    {
        IPtr<IErreur> erreur = TNetBaseClientServeurOV::FaireApresChargementBase(AProgression);
        if (ErreurApresChargement.isEmpty())
            return erreur;
        IPtr<IErreur> ajoutee(CreerPartage<TErreur>(ErreurApresChargement));
        if (AbandonApresChargement)
            throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ErreurInconnue, ajoutee.get());
        return ajoutee;
    }
};

class NetBaseClientServeur : public ::testing::Test
{
protected:
    NetBaseClientServeur()
        : Connecte(CreerPartage<TUtilisateurConnecteFactice>()),
          BaseXi(TBaseXi::CreerBase<TBaseXiOV>(0, Connecte.get())),
          Net(Creer<TNetBaseClientEssai>(0u, BaseXi.get(), 0u, nullptr, nullptr, nullptr))
    {
        Net->AffecterListeNetFormatterClass(IPtr<IListeNetFormatterClass>(CreerPartage<TListeNetFormatterClassOV>()));
        TEnvironnementBaseClient e;
        e.Dialogues = &Dialogues;
        e.VersionApplication = V(9, 0, 2);
        e.PeutConvertir = [this] { return Administrateur; };
        e.TexteVersion = [](const TypeVersion& AVersion, bool AAvecNom) {
            return (AAvecNom ? QStringLiteral("ORVANEL ") : QString()) + AVersion.EnChaine(false, 2, QString());
        };
        Net->SetEnvironnement(e);
    }
    ~NetBaseClientServeur() override
    {
        Net.reset();
        BaseXi.reset();
    }

    // The refusal's text, "" when the file is accepted, "?" when the status decides.
    QString Verdict(TNetFormatterClass AClasse, const TypeVersion& AVersion, int32_t AStatut = 1)
    {
        const TNetBase::TypeVerdictAnalyse v = Net->VerifierAnalyseFichier(AStatut, AClasse, AVersion);
        if (!v.Decide && !v.Refus)
            return QStringLiteral("?");
        return v.Refus ? v.Refus->GetStrMessage() : QString();
    }

    TGlobalesBaseOVEssai Globales;
    TDialoguesEssai Dialogues;
    bool Administrateur = false;
    IPtr<TUtilisateurConnecteFactice> Connecte;
    Possede<TBaseXiOV> BaseXi;
    Possede<TNetBaseClientEssai> Net;
};

// Counts the deletions of obsolete files asked of the external-file service; nothing else is used.
class TServiceFichierExterneEssai : public TObjetInterfacable, public virtual IServiceFichierExterne
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceFichierExterne)
    int Suppressions = 0;
    void SupprimerFichiersObsoletes() override { ++Suppressions; }

    void CreerFichier(const QString&, uint32_t, TFluxSerialisable*, uint32_t&) override {}
    void CreerEnregistrement(const QString&, uint32_t, int64_t, const QString&, uint32_t&) override {}
    void CreerEnregistrementFichier(const QString&, uint32_t, TFluxSerialisable*, uint32_t&) override {}
    void ModifierNomFichier(uint32_t, const QString&) override {}
    void ModifierFichier(uint32_t, TFluxSerialisable*, bool) override {}
    bool ModifierEnregistrement(uint32_t, TFluxSerialisable*) override { return false; }
    bool RenommerFichierPhysique(const QString&, const QString&, uint32_t) override { return false; }
    void GestionFichierPhysiqueAbsent(uint32_t) override {}
    void SupprimerFichier(uint32_t, bool) override {}
    bool SupprimerFichierPhysique(uint32_t) override { return false; }
    void SupprimerArticle(uint32_t) override {}
    void SupprimerRollBackInformations() override {}
    void RollBack() override {}
};

} // namespace

TEST_F(NetBaseClientServeur, VersionsLuesSelonLeFormatEtLUtilisateur)
{
    const TNetFormatterClass mono = TClasseNetFormatterDe<TSupFormatterSMPMonoFichier>::Classe();
    const TNetFormatterClass ov7 = TClasseNetFormatterDe<TNetDataBaseFormatterOV7>::Classe();
    const TNetFormatterClass smp = TClasseNetFormatterDe<TSupFormatterSMPMultiFichier>::Classe();
    const TNetFormatterClass sansEntete = TClasseNetFormatterDe<TNetXiMultiFichierSansEnteteFormatter>::Classe();
    const QString conversion =
        QStringLiteral("Après une mise à jour, seul un administrateur en modification peut convertir une base.");
    const QString ulterieure = QStringLiteral("Lecture de base ultérieure impossible");
    const struct
    {
        const char* Nom;
        TNetFormatterClass Classe;
        TypeVersion Version;
        bool Administrateur;
        QString Attendu;
    } cas[] = {
        {"9.0.2 pour tous", mono, V(9, 0, 2), false, QString()},
        {"9.0.1 administrateur", mono, V(9, 0, 1), true, QString()},
        {"9.0.1 autre", mono, V(9, 0, 1), false, conversion},
        {"9.1.0", mono, V(9, 1, 0), true, ulterieure},
        {"format 7 en 7.0.3 autre", ov7, V(7, 0, 3), false, conversion},
        {"format 7 en 7.0.3 administrateur", ov7, V(7, 0, 3), true, QString()},
        {"smp 5.0.9", smp, V(5, 0, 9), true,
         QStringLiteral("ORVANEL 9.0 ne peut pas relire une base de la version 5.0. Ouvrez-la d'abord avec ORVANEL 6.0 "
                        "puis enregistrez-la.")},
        {"smp 6.0.0 administrateur", smp, V(6, 0, 0), true, QString()},
        {"smp 6.0.0 autre", smp, V(6, 0, 0), false, conversion},
        // A table file of the multi-file storage has no version: the analysis decides.
        {"sans en-tête", sansEntete, TypeVersion(), false, QStringLiteral("?")},
    };
    for (const auto& c : cas) {
        Administrateur = c.Administrateur;
        EXPECT_EQ(Verdict(c.Classe, c.Version), c.Attendu) << c.Nom;
    }
}

TEST_F(NetBaseClientServeur, EvenementsAutourDeLOuvertureEtDeLaFermeture)
{
    struct TJournal
    {
        std::vector<std::pair<TBaseXi*, TypeOperationOuverture>> Vus;
        void SurBase(TBaseXi* ABase, TypeOperationOuverture AOperation) { Vus.emplace_back(ABase, AOperation); }
    } journal;
    const auto abonnement = TNotifOpenCloseBaseXi::De<&TJournal::SurBase>(&journal);
    DonnerEvenementOuvertureFermetureBase().Add(abonnement);
    Net->SetVersion(V(9, 0, 2), false);
    Net->OuvrirBase();
    Net->FermerBase();
    DonnerEvenementOuvertureFermetureBase().Remove(abonnement);

    using O = TypeOperationOuverture;
    const std::vector<std::pair<TBaseXi*, O>> attendu = {{BaseXi.get(), O::cNotifAvantOuverture},
                                                         {BaseXi.get(), O::cNotifApresOuverture},
                                                         {BaseXi.get(), O::cNotifAvantFermeture},
                                                         {BaseXi.get(), O::cNotifApresFermeture}};
    EXPECT_EQ(journal.Vus, attendu);

    // A base read beside the user's, in another rank, is not the open base the program follows.
    Possede<TBaseXiOV> autreBase = TBaseXi::CreerBase<TBaseXiOV>(1, Connecte.get());
    Possede<TNetBaseClientEssai> autre = Creer<TNetBaseClientEssai>(1u, autreBase.get(), 0u, nullptr, nullptr, nullptr);
    autre->AffecterListeNetFormatterClass(IPtr<IListeNetFormatterClass>(CreerPartage<TListeNetFormatterClassOV>()));
    autre->SetVersion(V(9, 0, 2), false);
    journal.Vus.clear();
    DonnerEvenementOuvertureFermetureBase().Add(abonnement);
    autre->OuvrirBase();
    autre->FermerBase();
    DonnerEvenementOuvertureFermetureBase().Remove(abonnement);
    EXPECT_TRUE(journal.Vus.empty());
}

TEST_F(NetBaseClientServeur, ApresChargementQuestionDesDemandesEtEffectifs)
{
    Net->SetVersion(V(7, 0, 3), true);
    AjouterConvertionDemandeReservationAvant900(Net->Convertisseurs());
    NoterRaisonConvertionDemandeReservation(Net->Convertisseurs(),
                                            TypeConvertionDemandeReservationAvant900::calDemandeAvecPlusieurSalleAvant900);

    // No: the reading is abandoned silently, nothing else is done.
    Dialogues.Reponse = mrNo;
    try {
        (void)Net->FaireApresChargementBase(nullptr);
        ADD_FAILURE() << "la lecture aurait dû être abandonnée";
    } catch (const EExceptionAbandonLecture& e) {
        EXPECT_EQ(e.FCause, TypeCauseAbandonLecture::ResterSilencieux);
    }
    ASSERT_EQ(Dialogues.Textes.size(), 1);
    EXPECT_EQ(Dialogues.Titres.front(), QStringLiteral("Conversion d'une base"));
    EXPECT_FALSE(TCacheEffectifCalcule::TableTenue(*BaseXi));

    // Yes: the base holds its computed head-counts from now on, computed with the reading.
    Dialogues.Reponse = mrYes;
    EXPECT_FALSE(Net->FaireApresChargementBase(nullptr));
    EXPECT_TRUE(TCacheEffectifCalcule::TableTenue(*BaseXi));

    // A base of 8.0 and later is not asked about.
    Net->SetVersion(V(8, 0, 1), true);
    EXPECT_FALSE(Net->FaireApresChargementBase(nullptr));
    EXPECT_EQ(Dialogues.Textes.size(), 2);
}

TEST_F(NetBaseClientServeur, FichiersManquantsEtMessageDAbandon)
{
    std::vector<TNetFichier*> manquants{nullptr, nullptr};
    Dialogues.Reponse = mrNo;
    EXPECT_THROW(Net->TraiterFichiersManquants(manquants), EExceptionAbandonLecture);
    ASSERT_EQ(Dialogues.Textes.size(), 1);
    EXPECT_TRUE(Dialogues.Textes.front().startsWith(QStringLiteral("2 fichier(s)")));
    Dialogues.Reponse = mrYes;
    EXPECT_NO_THROW(Net->TraiterFichiersManquants(manquants));
    EXPECT_NO_THROW(Net->TraiterFichiersManquants({}));
    EXPECT_EQ(Dialogues.Textes.size(), 2);

    QString titre, message;
    EXPECT_FALSE(Net->DeterminerMessageChargementImpossible(TypeCauseAbandonLecture::ResterSilencieux, V(9, 0, 2), titre,
                                                            message));
    EXPECT_TRUE(message.isEmpty());
    EXPECT_TRUE(Net->DeterminerMessageChargementImpossible(TypeCauseAbandonLecture::VersionUlterieure, V(9, 0, 2), titre,
                                                           message));
    EXPECT_FALSE(message.isEmpty());
    EXPECT_TRUE(titre.isEmpty());
}

TEST_F(NetBaseClientServeur, NomChoisiPourEnregistrerSous)
{
    QTemporaryDir d;
    const QDir dossier(d.path());
    Net->SetNomBase(dossier.filePath(QStringLiteral("lycee.orv")), false);
    QString propose;
    QString reponse;
    TEnvironnementBaseClient e = Net->Environnement();
    e.ChoisirFichier = [&](const QString& ADossier, const QString& ANom, QString& AChoisi) {
        propose = QDir(ADossier).filePath(ANom);
        AChoisi = reponse;
        return !reponse.isEmpty();
    };
    Net->SetEnvironnement(e);

    QString nom;
    bool residuels = true;
    // Cancelled.
    EXPECT_FALSE(Net->DemanderNomEnregistrerSous(QString(), nom, residuels));
    EXPECT_EQ(propose, dossier.filePath(QStringLiteral("lycee.orv")));
    EXPECT_FALSE(residuels);
    // No extension: ".orv" is added.
    reponse = QStringLiteral("copie");
    EXPECT_TRUE(Net->DemanderNomEnregistrerSous(QString(), nom, residuels));
    EXPECT_EQ(nom, dossier.filePath(QStringLiteral("copie.orv")));
    EXPECT_FALSE(residuels);
    // An existing file: replaced only when the user says yes, and then its residual files go.
    QFile existant(dossier.filePath(QStringLiteral("copie.orv")));
    ASSERT_TRUE(existant.open(QIODevice::WriteOnly));
    existant.close();
    Dialogues.Reponse = mrNo;
    EXPECT_FALSE(Net->DemanderNomEnregistrerSous(QString(), nom, residuels));
    Dialogues.Reponse = mrYes;
    EXPECT_TRUE(Net->DemanderNomEnregistrerSous(QString(), nom, residuels));
    EXPECT_TRUE(residuels);
}

// The base object carries the connected user's settings; what its users layer has to tell about
// the settings file goes to the message box handed in, never to a blocking one.
// After a save-as the attached documents follow the base; those that cannot are told, once, as
// an alert, and the former folder keeps them.
TEST_F(NetBaseClientServeur, DocumentsJointsQuiNeSuiventPasSontDits)
{
    QTemporaryDir d;
    const QDir dossier(d.path());
    const auto ecrire = [&](const QString& ANom, const QByteArray& AOctets) {
        ASSERT_TRUE(dossier.mkpath(QFileInfo(dossier.filePath(ANom)).path()));
        QFile f(dossier.filePath(ANom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AOctets);
    };
    ecrire(QStringLiteral("lycee/plan.pdf"), "plan");
    // A file where the new documents folder must go: the folder cannot be made.
    ecrire(QStringLiteral("bloque"), "pas un dossier");

    ASSERT_TRUE(Net->SetNomBase(dossier.filePath(QStringLiteral("bloque.orv")), false));
    Net->FaireApresEnregistrerSous(dossier.filePath(QStringLiteral("lycee.orv")), nullptr);
    ASSERT_EQ(Dialogues.Textes.size(), 1);
    EXPECT_TRUE(Dialogues.Textes.front().startsWith(
        QStringLiteral("La base a été enregistrée, mais ses documents joints n'ont pas suivi : ")))
        << Dialogues.Textes.front().toStdString();
    EXPECT_TRUE(Dialogues.Textes.front().contains(QStringLiteral("bloque"))) << Dialogues.Textes.front().toStdString();
    EXPECT_EQ(Dialogues.Types.front(), TOzMMsgDlgType::MDTAlerte);
    EXPECT_TRUE(QFileInfo::exists(dossier.filePath(QStringLiteral("lycee/plan.pdf"))));

    // Documents that follow say nothing.
    ASSERT_TRUE(Net->SetNomBase(dossier.filePath(QStringLiteral("copie.orv")), false));
    Net->FaireApresEnregistrerSous(dossier.filePath(QStringLiteral("lycee.orv")), nullptr);
    EXPECT_EQ(Dialogues.Textes.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(dossier.filePath(QStringLiteral("copie/plan.pdf"))));
}

TEST_F(NetBaseClientServeur, ParametresDeLUtilisateurSignalesDansLaBoiteDonnee)
{
    QTemporaryDir d;
    Net->SetNomBase(QDir(d.path()).filePath(QStringLiteral("lycee.orv")), false);
    TSupNetBaseUtilisateur& utilisateur = *Net;
    EXPECT_EQ(utilisateur.ParametresUtilisateur(), nullptr);
    Net->SetVersion(V(9, 0, 2), true);
    EXPECT_FALSE(Net->FaireApresChargementBase(nullptr));
    EXPECT_NE(utilisateur.ParametresUtilisateur(), nullptr);

    // A settings file older than 6.0.0 is refused, and said so.
    const uint32_t ident = 7;
    const QString nom = Net->GetNomFichierInfosUtilisateur(0, ident);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(nom).absolutePath()));
    QFile f(nom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const uint32_t ancien[8] = {5, 2, 0, 0, 0, 0, 0, 0};
    f.write(reinterpret_cast<const char*>(ancien), sizeof ancien);
    f.close();
    Net->ChargerInfosUtilisateurDepuisFichier(0, ident, nullptr);
    ASSERT_EQ(Dialogues.Textes.size(), 1);
    EXPECT_EQ(Dialogues.Types.front(), TOzMMsgDlgType::MDTAlerte);

    // A report taken by the environment's own routine goes there instead.
    QStringList signales;
    TEnvironnementBaseClient e = Net->Environnement();
    e.Signalement = [&](const QString&, const QString& ATexte) { signales << ATexte; };
    Net->SetEnvironnement(e);
    Net->ChargerInfosUtilisateurDepuisFichier(0, ident, nullptr);
    EXPECT_EQ(signales.size(), 1);
    EXPECT_EQ(Dialogues.Textes.size(), 1);
    Net->FermerBase();
    EXPECT_EQ(utilisateur.ParametresUtilisateur(), nullptr);
}

// The end of a loading: the users synchronised for the version read, then the processing after
// reading (whose screens' steps are the environment's), then, only in a conversion of the time
// grid, the courses attached again to their parents.
TEST_F(NetBaseClientServeur, FinDeChargementDansLOrdre)
{
    QStringList journal;
    TEnvironnementBaseClient e = Net->Environnement();
    e.SynchroniserUtilisateurs = [&](const TypeVersion& AVersion) {
        journal << QStringLiteral("utilisateurs ") + AVersion.EnChaine(false, 3, QString());
    };
    e.CrochetsApresLecture.FinLectureFichiers = [&] { journal << QStringLiteral("traitement"); };
    e.RattacherCoursAuxPeres = [&] { journal << QStringLiteral("pères"); };
    Net->SetEnvironnement(e);

    (void)Net->TerminerChargement(V(9, 0, 1), {}, nullptr);
    EXPECT_EQ(journal, (QStringList{QStringLiteral("utilisateurs 9.0.1"), QStringLiteral("traitement")}));

    journal.clear();
    Net->ActiverEtatBase(TypeEtatBase::ebEnConversionGrilleHoraire);
    (void)Net->TerminerChargement(V(9, 0, 2), {}, nullptr);
    Net->DesactiverEtatBase(TypeEtatBase::ebEnConversionGrilleHoraire);
    EXPECT_EQ(journal, (QStringList{QStringLiteral("utilisateurs 9.0.2"), QStringLiteral("traitement"),
                                    QStringLiteral("pères")}));
}

// Only a base of the program's own version lets the external-file service clear its folders; a
// converted base keeps every file until it is saved in the new version.
TEST_F(NetBaseClientServeur, FichiersObsoletesSupprimesPourLaVersionDuProgramme)
{
    TListeProxiesServicesInvocables liste;
    IPtr<TServiceFichierExterneEssai> service = CreerPartage<TServiceFichierExterneEssai>();
    IPtr<TProxyServiceLocal> proxy = CreerPartage<TProxyServiceLocal>();
    proxy->SetService(IServiceFichierExterne::IID);
    proxy->SetServiceImpl(static_cast<IServiceFichierExterne*>(service.get()));
    TSetupBaseXi::SetListeProxies(BaseXi.get(), &liste);

    // No such service in the list: nothing is asked, nothing raised.
    Net->SetVersion(V(9, 0, 2), true);
    EXPECT_FALSE(Net->FaireApresChargementBase(nullptr));

    liste.DefinirProxy(IServiceFichierExterne::IID, proxy.get());
    const struct
    {
        TypeVersion Lue;
        int Attendu;
    } cas[] = {{V(9, 0, 2), 1}, {V(9, 0, 1), 0}, {V(8, 0, 50), 0}};
    for (const auto& c : cas) {
        service->Suppressions = 0;
        Net->SetVersion(c.Lue, true);
        EXPECT_FALSE(Net->FaireApresChargementBase(nullptr));
        EXPECT_EQ(service->Suppressions, c.Attendu) << c.Lue.EnChaine(false, 3, QString()).toStdString();
    }
    TSetupBaseXi::SetListeProxies(BaseXi.get(), nullptr);
}

// With the library option "netbase" on, what a reading answers, or carries in its abandon, is
// shown to the developer; with it off, nothing is shown.
TEST_F(NetBaseClientServeur, ResultatDeLectureMontreAuDeveloppeur)
{
    QStringList montres;
    TEnvironnementBaseClient e = Net->Environnement();
    e.AfficherMessage = [&](const QString& ATitre, const QString& ATexte) {
        montres << ATitre + QStringLiteral(": ") + ATexte;
    };
    Net->SetEnvironnement(e);
    // The base written in its file, then read back from it.
    QTemporaryDir d;
    Net->SetNomBase(QDir(d.path()).filePath(QStringLiteral("lycee.orv")), false);
    Net->SetVersion(V(9, 0, 2), false);
    Net->OuvrirBase();
    ASSERT_FALSE(Net->GetNetFichier(0)->CreerFichier(TypeModeOuvertureFichier::GOF_LectureEcriture));
    ASSERT_FALSE(Net->EcrireBase(nullptr));
    EXPECT_TRUE(montres.isEmpty()) << "a writing without result shows nothing";

    const bool avant = OptionsLibrairies().netbase.affichageTrace;
    const struct
    {
        const char* Nom;
        bool Option;
        QString Erreur;
        bool Abandon;
        int Montres;
    } cas[] = {
        {"option éteinte", false, QStringLiteral("table perdue"), false, 0},
        {"erreur répondue", true, QStringLiteral("table perdue"), false, 1},
        {"abandon", true, QStringLiteral("table perdue"), true, 1},
        {"abandon, option éteinte", false, QStringLiteral("table perdue"), true, 0},
    };
    for (const auto& c : cas) {
        OptionsLibrairies().netbase.affichageTrace = c.Option;
        Net->ErreurApresChargement = c.Erreur;
        Net->AbandonApresChargement = c.Abandon;
        montres.clear();
        if (c.Abandon) // the reading raises: it answers nothing
            EXPECT_THROW((void)Net->LireBase(nullptr), EExceptionAbandonLecture) << c.Nom;
        else
            (void)Net->LireBase(nullptr); // what the reading showed is checked below
        ASSERT_EQ(montres.size(), c.Montres) << c.Nom;
        if (c.Montres) {
            EXPECT_TRUE(montres.front().startsWith(QStringLiteral("Erreur Base de données: "))) << c.Nom;
            EXPECT_TRUE(montres.front().contains(QStringLiteral("table perdue"))) << c.Nom;
        }
    }
    OptionsLibrairies().netbase.affichageTrace = avant;
}

// A re-initialised loaded base tells the screens that no base file is loaded; a closing frees
// the course sheet's diagnosis.
TEST_F(NetBaseClientServeur, BaseReinitialiseeEtDiagnosticLibere)
{
    QList<bool> charges;
    int liberations = 0;
    TEnvironnementBaseClient e = Net->Environnement();
    e.FichierCharge = [&](bool ACharge) { charges << ACharge; };
    e.LibererDiagnosticsGlobaux = [&] { ++liberations; };
    Net->SetEnvironnement(e);

    Net->ReInitialiserBaseChargee();
    EXPECT_TRUE(charges.isEmpty()) << "no base loaded";
    Net->ActiverEtatBase(TypeEtatBase::ebBaseChargee);
    // Only the steps it runs are checked here.
    (void)Net->FaireApresChargementUtilisateur();
    Net->ReInitialiserBaseChargee();
    EXPECT_EQ(charges, QList<bool>{false});

    Net->SetVersion(V(9, 0, 2), false);
    Net->OuvrirBase();
    EXPECT_EQ(liberations, 0);
    Net->FermerBase();
    EXPECT_EQ(liberations, 1);
}

// The end of a loading makes the cumulated families of the base loaded follow its configuration:
// the subject family "CFA" while the apprenticeship centre is on; the base need not be the open one.
TEST_F(NetBaseClientServeur, FamillesCumuleesSelonLaBaseLue)
{
    IPtr<TMajGlobalesTablesXiOV> globales = CreerPartage<TMajGlobalesTablesXiOV>();
    globales->MettreAJourGlobales(0, BaseXi.get());
    ASSERT_EQ(DonnerBaseXiOVCourante(), BaseXi.get());
    TypeFamille f;
    BaseXi->XiFamille()->InitialiserArticle(f);
    f.Ident = 7001;
    f.Nom = QStringLiteral("CFA");
    f.Genres = TypeGenresFamilles{TypeGenreFamilles::GF_Matieres};
    const uint32_t cfa = BaseXi->XiFamille()->CreerArticle(f);
    ASSERT_NE(cfa, 0u);

    BaseXi->ParametresConfiguration()->FActivationCFA = true;
    (void)Net->TerminerChargement(V(9, 0, 2), {}, nullptr);
    EXPECT_EQ(FamillesCumulees(*BaseXi), std::vector<uint32_t>{cfa});

    BaseXi->ParametresConfiguration()->FActivationCFA = false;
    (void)Net->TerminerChargement(V(9, 0, 2), {}, nullptr);
    EXPECT_TRUE(FamillesCumulees(*BaseXi).empty());
    LibererCumulsFamilles(*BaseXi);
    globales->MettreAJourGlobales(0, nullptr);
    ReinitialiserBaseXiOVCourante();

    // A base loaded while it is not the current one gets its families all the same.
    ASSERT_EQ(DonnerBaseXiOVCourante(), nullptr);
    BaseXi->ParametresConfiguration()->FActivationCFA = true;
    (void)Net->TerminerChargement(V(9, 0, 2), {}, nullptr);
    EXPECT_EQ(FamillesCumulees(*BaseXi), std::vector<uint32_t>{cfa});
}
