// The program's life in one process, offscreen: started on a copy of the reference base with a
// scripted login it opens the base and shows its name in the title, closing the window ends the
// loop and the shut-down leaves nothing behind; each way the start-up can fail runs the
// shut-down and gives a failure code.

#include "app/base/ProxiesServicesLocauxOV.h"
#include "app/demarrage/ApplicationRiredivod.h"
#include "app/demarrage/CouleursUtilisateurDemarrage.h"

#include "display/principal/EcranPrincipalRiredivod.h"
#include "display/arbre/CadreProvisoire.h"
#include "display/barres/GraphicTab.h"
#include "display/barres/SXControleOngletsEtAffichages.h"
#include "display/controles/SXMainMenu.h"
#include "app/demarrage/EnvironnementSolveurApplication.h"
#include "app/fichiers/GestionnaireFichier.h"
#include "app/fichiers/ParametrageCreationBase.h"
#include "controls/socle/MessageOzm.h"
#include "core/objet/DictionnaireExtensions.h"
#include "core/proprietes/Proprietes.h"
#include "data/base/NetBase.h"
#include "data/basexi/ListeNetBases.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/utilisateurs/GestionBaseUtilisateurs.h"
#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "domain/etablissements/Etablissement.h"
#include "domain/etablissements/GenreEtablissement.h"
#include "domain/matieres/Famille.h"
#include "domain/fichierexterne/ServiceFichierExterne.h"
#include "domain/matieres/Matiere.h"
#include "domain/publication/PublicationSurInternet.h"
#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/etudiants/EcransListesEtudiants.h"
#include "domain/eleves/Eleve.h"
#include "screens/listes/etudiants/MondeListesEtudiants.h"
#include "screens/listes/matieres/ecran/EcrListeMatiere.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "domain/referentiel/Civilite.h"
#include "presentation/confirmations/EcrConfi.h"
#include "runtime/application/CmdLine.h"
#include "runtime/application/InstanceUnique.h"
#include "runtime/application/SauvegardeAutomatique.h"
#include "runtime/testing/ApplicationEssai.h"
#include "runtime/testing/JournauxEssai.h"
#include "solver/operations/VerificationsCours.h"
#include "solver/resolution/ResolutionEchecs.h"
#include "storage/baseov/NetBaseOV.h"
#include "storage/baseov/SauvegardeAutomatiqueBaseOV.h"
#include "domain/cours/ModeleCours.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/SousFamille.h"
#include "timetable/requetes/VoeuxEtIndispoRequetes.h"
#include "users/ecrans/Login.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/EtatSession.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/visibilite/Visibilites.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLoggingCategory>
#include <QTimer>

#include "controls/mobilier/SXSkinPanelArrondi.h"
#include "controls/testing/MessagesEssai.h"
#include "data/utilisateurs/ServicesClient.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

using namespace orv;

namespace {

QString CheminBaseReference()
{
    return QDir(qEnvironmentVariable("ORV_TEST_DATA")).filePath(QStringLiteral("../../storage/baseov/testdata/base_courante.orv"));
}

class ApplicationRiredivod : public ::testing::Test
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(FDossier.isValid());
        DefinirRepertoireInstances(FDossier.filePath(QStringLiteral("instances")));
        QDir().mkpath(FDossier.filePath(QStringLiteral("instances")));
        HookOzmMessage() = [this](bool, const QString& AMessage, const QString&, TOzMMsgDlgType, TOzMMsgDlgButtons,
                                  QWidget*, const TOzmFinMessage&, int32_t, bool, bool) {
            FMessagesControles << AMessage;
            return mrOk;
        };
        FBase = FDossier.filePath(QStringLiteral("lycee.orv"));
        ASSERT_TRUE(QFile::copy(CheminBaseReference(), FBase)) << CheminBaseReference().toStdString();
        QFile::setPermissions(FBase, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        FEnvironnement.TailleEcran = [this] { return FTailleEcran; };
        FEnvironnement.ChargerLangue = [] {};
        FEnvironnement.MiseAJourEnCours = [this] {
            ++FVerificationsMiseAJour;
            return FMiseAJourEnCours;
        };
        FEnvironnement.DossierFichierUtilisateurs = FDossier.filePath(QStringLiteral("programme"));
        QDir().mkpath(FEnvironnement.DossierFichierUtilisateurs);
    }
    void TearDown() override
    {
        TApplicationSarvex::LibererInstance();
        TCmdLine::DefinirArguments({});
        HookOzmMessage() = {};
        ReinitialiserEtatLogin();
        DefinirModeAcces(ModeAccesModification);
        LibererInstancesUniques();
        DefinirRepertoireInstances(QString());
        DonnerListeNetBases().Vider();
    }

    // Runs the program with these arguments; APendant runs once the loop turns.
    int32_t Executer(const QStringList& AArguments, std::function<void(TApplicationRiredivod&)> APendant = {})
    {
        TCmdLine::DefinirArguments(QStringList{QStringLiteral("orvanel")} + AArguments);
        Possede<TApplicationRiredivod> cree = Creer<TApplicationRiredivod>(FEnvironnement);
        TApplicationRiredivod* app = cree.get();
        // Refused, the program would go with its argument and the test run a freed object.
        if (!TApplicationSarvex::Enregistrer(std::move(cree))) {
            ADD_FAILURE() << "a program was left registered by an earlier test";
            return -1;
        }
        // Bound to this call: a loop that never ran (a start-up stopped before it) leaves no step
        // for the next one.
        QObject garde;
        QTimer::singleShot(0, &garde, [app, APendant] {
            if (APendant)
                APendant(*app);
            // Whatever the step did, the loop must not outlive the test.
            app->Terminer();
        });
        return app->Execute();
    }

    // The program's state once its shut-down ran: no base, no registered users' objects.
    void VerifierFinalise()
    {
        EXPECT_FALSE(EstNetBaseAssignee(0));
        EXPECT_FALSE(DonnerExtension<IGestionUtilisateurConnecte>());
        EXPECT_FALSE(DonnerExtension<IGestionBaseUtilisateurs>());
    }

    QTemporaryDir FDossier;
    QString FBase;
    test::TFauxDialogues FDialogues;
    QStringList FMessagesControles;
    TEnvironnementDemarrage FEnvironnement;
    QSize FTailleEcran{1280, 1024};
    bool FMiseAJourEnCours = false;
    int FVerificationsMiseAJour = 0;
};

QStringList Messages(const test::TFauxDialogues& ADialogues)
{
    QStringList r;
    for (const test::TMessageVu& m : ADialogues.Messages)
        r << m.Message;
    return r;
}

} // namespace

TEST_F(ApplicationRiredivod, OuvreLaBaseNommeeEtFermerLaFenetreTermine)
{
    QString titre;
    bool servicesCrees = false;
    QStringList servicesEcartes;
    QStringList groupesSansCouleur;
    int nombreGroupes = 0;
    QString jeuBoites;
    bool fenetreVisible = false;
    bool filtreSansFiltrage = false, filtreAvecFiltrage = true, filtreAutreBase = false;
    QString adresse;
    qsizetype cadres = 0;
    int questionsQuitter = 0;
    bool imageGardee = false;
    bool logoCache = false;
    QStringList provisoires;
    bool listeMatieres = false;
    QStringList ongletsSansLegende;
    bool menuDessine = false;
    const int32_t code = Executer({FBase, QStringLiteral("-u"), QStringLiteral("ZIR"), QStringLiteral("-autologin")},
                                  [&](TApplicationRiredivod& AApp) {
                                      TEcranPrincipalRiredivod* ecran = AApp.EcranPrincipal();
                                      ASSERT_NE(ecran, nullptr);
                                      fenetreVisible = ecran->isVisible();
                                      titre = ecran->windowTitle();
                                      // The user's display is composed in the client zone, behind
                                      // the bars; the picture stays in the run folder.
                                      QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
                                      adresse = ecran->Moteur().DonnerAdresseAffichageCourant();
                                      cadres = ecran->SkinPanelArrondi()->findChildren<QWidget*>().size();
                                      logoCache = ecran->Logo() && ecran->Logo()->isHidden();
                                      // The reference base opens on the subjects tab: its display
                                      // shows the subject list and no placeholder of a screen not
                                      // built.
                                      for (QWidget* w : ecran->SkinPanelArrondi()->findChildren<QWidget*>()) {
                                          if (auto* p = dynamic_cast<TCadreProvisoire*>(w); p && p->isVisible() && p->width() > 0)
                                              provisoires << p->text();
                                          if (auto* l = dynamic_cast<TFichelisteMatiere*>(w); l && l->isVisible())
                                              listeMatieres = true;
                                      }
                                      // Every tab of the bars is captioned.
                                      for (QWidget* barre : {static_cast<QWidget*>(ecran->ControleOnglets()),
                                                             static_cast<QWidget*>(ecran->ControleCollection())})
                                          for (QWidget* w : barre->findChildren<QWidget*>())
                                              if (auto* t = dynamic_cast<TGraphicTab*>(w); t && t->isVisible() && t->Texte().isEmpty())
                                                  ongletsSansLegende << t->toolTip();
                                      menuDessine = dynamic_cast<TSXMainMenu*>(ecran->MenuCourant()) != nullptr;
                                      imageGardee = ecran->grab().save(
                                          QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("EcranPrincipal.png")));
                                      auto* net = dynamic_cast<TNetBase*>(DonnerNetBase(0));
                                      servicesCrees = net && net->GetEstChargee() && net->ProxiesServicesLocaux();
                                      // The opened base serves what the order of its local
                                      // services says, and nothing of a row without maker.
                                      for (const TypeLigneServiceLocal& ligne : LignesServicesLocauxOV())
                                          for (const TGUID& interface : ligne.Interfaces)
                                              if (servicesCrees &&
                                                  net->ProxiesServicesLocaux()->ProxyRecense(interface) != bool(ligne.Creer))
                                                  servicesEcartes << ligne.Interface + QLatin1Char(' ') + interface.ToString();
                                      // The external-files service comes after the order.
                                      if (servicesCrees &&
                                          !net->ProxiesServicesLocaux()->ProxyRecense(IServiceFichierExterne::IID))
                                          servicesEcartes << QStringLiteral("IServiceFichierExterne");
                                      // The course-template boxes follow the user's visibility of
                                      // this base once data filtering is on.
                                      auto* utilisateur = dynamic_cast<TSupNetBaseUtilisateur*>(net);
                                      ASSERT_TRUE(utilisateur && utilisateur->Visibilites() &&
                                                  utilisateur->ParametresUtilisateur());
                                      // The user's colour choices name the boxes' colour set and
                                      // have an entry for every work group of the main window.
                                      const TProprietes& couleurs = utilisateur->ParametresUtilisateur()->ChoixCouleurSkin;
                                      groupesSansCouleur = SourcesChoixCouleurSkinProgramme().GroupesDeTravail();
                                      nombreGroupes = int(groupesSansCouleur.size());
                                      groupesSansCouleur.removeIf(
                                          [&](const QString& AGroupe) { return couleurs.ProprieteExiste(AGroupe); });
                                      jeuBoites = couleurs.Get(QStringLiteral("Boite"), QString());
                                      auto* base = dynamic_cast<TBaseXiOV*>(net->BaseXi());
                                      ASSERT_NE(base, nullptr);
                                      const std::vector<uint32_t> modeles = base->XiModeleCours()->NumerosArticles();
                                      ASSERT_FALSE(modeles.empty());
                                      const uint32_t modele = modeles.front();
                                      TVisibilites& visibilites = *utilisateur->Visibilites();
                                      if (!visibilites.ModifierVisibilite(TypeArticleVisible::ModeleCours, modele, false))
                                          visibilites.CreerVisibilite(TypeArticleVisible::ModeleCours, modele, false);
                                      utilisateur->ParametresUtilisateur()->SetFiltrageDonneesActif(false);
                                      filtreSansFiltrage = ModeleCoursEstVisibleSelonFiltrage(*base, modele);
                                      utilisateur->ParametresUtilisateur()->SetFiltrageDonneesActif(true);
                                      filtreAvecFiltrage = ModeleCoursEstVisibleSelonFiltrage(*base, modele);
                                      // The filter answers for the base asked about: a base the
                                      // program does not hold hides nothing.
                                      const Possede<TBaseXiOV> autre = TBaseXi::CreerBase<TBaseXiOV>(1u, nullptr);
                                      filtreAutreBase = ModeleCoursEstVisibleSelonFiltrage(*autre, modele);
                                      // Closing the window asks to quit, then ends the loop by itself.
                                      test::TEnregistreurMessages messages;
                                      messages.Reponse = [](const test::TMessageEnregistre&) { return mrYes; };
                                      ecran->close();
                                      questionsQuitter = int(messages.Messages.size());
                                      EXPECT_TRUE(AApp.EstTermine());
                                  });
    EXPECT_EQ(code, 0) << Messages(FDialogues).join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(fenetreVisible);
    EXPECT_TRUE(titre.contains(QStringLiteral("lycee"))) << titre.toStdString();
    EXPECT_EQ(adresse.count(QLatin1Char('.')), 2) << adresse.toStdString();
    EXPECT_GT(cadres, 0);
    EXPECT_TRUE(logoCache);
    EXPECT_TRUE(provisoires.isEmpty()) << provisoires.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(listeMatieres);
    EXPECT_TRUE(ongletsSansLegende.isEmpty()) << ongletsSansLegende.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(menuDessine);
    EXPECT_EQ(questionsQuitter, 1);
    EXPECT_TRUE(imageGardee);
    EXPECT_TRUE(servicesCrees);
    EXPECT_TRUE(servicesEcartes.isEmpty()) << servicesEcartes.join(QLatin1Char('|')).toStdString();
    EXPECT_GE(nombreGroupes, 4);
    EXPECT_TRUE(groupesSansCouleur.isEmpty()) << groupesSansCouleur.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(jeuBoites.isEmpty());
    EXPECT_TRUE(filtreSansFiltrage);
    EXPECT_FALSE(filtreAvecFiltrage);
    EXPECT_TRUE(filtreAutreBase);
    VerifierFinalise();
    // Without a program the filter shows every template again.
    const Possede<TBaseXiOV> horsProgramme = TBaseXi::CreerBase<TBaseXiOV>(0u, nullptr);
    EXPECT_TRUE(ModeleCoursEstVisibleSelonFiltrage(*horsProgramme, 1));
}

namespace {

// One way the start-up fails: how it is started, what it must have said, and what must not have
// happened.
struct TCasEchec
{
    const char* Nom;
    std::function<void(ApplicationRiredivod&, QStringList&)> Preparer;
    // Texts expected among the messages, each as many times as listed.
    QStringList Attendus;
    bool FichierUtilisateursCree;
    bool VerificationMiseAJour;
};

} // namespace

TEST_F(ApplicationRiredivod, ChaqueEchecDuDemarrageFinaliseEtRendUnCodeDEchec)
{
    const QString profils = QDir(FEnvironnement.DossierFichierUtilisateurs).filePath(QStringLiteral("Orvanel2011.profils"));
    const QString pasConnecte = QStringLiteral("Aucun utilisateur n'est connecté : le programme s'arrête.");
    const QList<TCasEchec> cas = {
        {"service", [](ApplicationRiredivod&, QStringList& A) { A = {QStringLiteral("-InstallerServiceNT"),
                        QStringLiteral("-Identifiant"), QStringLiteral("x"), QStringLiteral("-Titre"), QStringLiteral("x"),
                        QStringLiteral("-NomApplication"), QStringLiteral("x")}; },
         {}, false, false},
        {"ecran", [](ApplicationRiredivod& F, QStringList&) { F.FTailleEcran = QSize(1024, 767); },
         {QStringLiteral("Ce programme nécessite un écran d'au moins 1024 x 768 pixels."), QStringLiteral("Mauvaise résolution")},
         false, false},
        {"miseajour", [](ApplicationRiredivod& F, QStringList&) { F.FMiseAJourEnCours = true; }, {}, false, true},
        {"profils", [](ApplicationRiredivod& F, QStringList&) {
             // A folder that cannot exist: its parent is a file.
             F.FEnvironnement.DossierFichierUtilisateurs = F.FBase + QStringLiteral("/programme");
         },
         {QStringLiteral("problème fichier profils")}, false, true},
        {"profils vide", [&profils](ApplicationRiredivod&, QStringList&) {
             QFile f(profils);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         },
         {QStringLiteral("problème fichier profils")}, true, true},
        {"personne", [](ApplicationRiredivod&, QStringList& A) { A[2] = QStringLiteral("PERSONNE"); },
         {pasConnecte, pasConnecte}, true, true},
    };
    for (const TCasEchec& c : cas) {
        SCOPED_TRACE(c.Nom);
        QFile::remove(profils);
        FDialogues.Messages.clear();
        FTailleEcran = QSize(1280, 1024);
        FMiseAJourEnCours = false;
        FVerificationsMiseAJour = 0;
        const QString dossierUtilisateurs = FEnvironnement.DossierFichierUtilisateurs;
        QStringList arguments{FBase, QStringLiteral("-u"), QStringLiteral("ZIR"), QStringLiteral("-autologin")};
        c.Preparer(*this, arguments);
        bool fenetreMontree = false;
        const int32_t code = Executer(arguments, [&](TApplicationRiredivod& AApp) {
            fenetreMontree = AApp.EcranPrincipal() && AApp.EcranPrincipal()->isVisible();
        });
        EXPECT_NE(code, 0);
        EXPECT_FALSE(fenetreMontree);
        const QStringList vus = Messages(FDialogues);
        // A message is known by its first line; a reason may follow on the next ones.
        QStringList premieresLignes;
        for (const QString& m : vus)
            premieresLignes << m.section(QLatin1Char('\n'), 0, 0);
        for (const QString& attendu : c.Attendus)
            EXPECT_EQ(premieresLignes.count(attendu), c.Attendus.count(attendu)) << vus.join(QLatin1Char('|')).toStdString();
        if (QLatin1String(c.Nom).startsWith(QLatin1String("profils"))) {
            // The users file's failure is told once, with why it could not be opened.
            const qsizetype i = premieresLignes.indexOf(QStringLiteral("problème fichier profils"));
            ASSERT_GE(i, 0);
            EXPECT_FALSE(vus[i].section(QLatin1Char('\n'), 1).trimmed().isEmpty()) << vus[i].toStdString();
            // A damaged file: the cause its reading found, not only that it could not be read.
            if (QLatin1String(c.Nom) == QLatin1String("profils vide")) {
                EXPECT_TRUE(vus[i].contains(QStringLiteral("Fichier profils tronqué"))) << vus[i].toStdString();
            }
        }
        EXPECT_EQ(QFileInfo::exists(profils), c.FichierUtilisateursCree);
        EXPECT_EQ(FVerificationsMiseAJour > 0, c.VerificationMiseAJour);
        VerifierFinalise();
        FEnvironnement.DossierFichierUtilisateurs = dossierUtilisateurs;
        TApplicationSarvex::LibererInstance();
        ReinitialiserEtatLogin();
        LibererInstancesUniques();
    }
}

TEST_F(ApplicationRiredivod, TestsAutomatiquesNeVerifiePasLaMiseAJourNiNOuvreLaBase)
{
    bool baseOuverte = true;
    bool connecte = false;
    const int32_t code = Executer({FBase, QStringLiteral("-u"), QStringLiteral("ZIR"), QStringLiteral("-autologin"),
                                   QStringLiteral("-TestsAutomatiques")},
                                  [&](TApplicationRiredivod&) {
                                      baseOuverte = EstNetBaseChargee(0);
                                      connecte = EstConnecte();
                                  });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(connecte);
    EXPECT_FALSE(baseOuverte);
    EXPECT_EQ(FVerificationsMiseAJour, 0);
    VerifierFinalise();
}

Q_LOGGING_CATEGORY(LogOptionsEssai, "orv.options")

// What the program installs for the lower layers while it runs, and takes back at its end.
TEST_F(ApplicationRiredivod, LesCrochetsDesCouchesBassesViventAvecLeProgramme)
{
    bool evaluation = false;
    bool voeux = false;
    bool exclusifApres = true;
    bool minuterieTraitee = false;
    QStringList journal;
    const int32_t code = Executer(
        {FBase, QStringLiteral("-u"), QStringLiteral("ZIR"), QStringLiteral("-autologin")}, [&](TApplicationRiredivod& AApp) {
            evaluation = bool(DonnerEvaluationPlacesCours());
            auto* base = dynamic_cast<TBaseXiOV*>(DonnerBaseXiCourante());
            ASSERT_NE(base, nullptr);
            voeux = bool(CreerVoeuxEtIndispo(base->ParametresTemps(), base->RequetesCours(), base->RequetesRessources(),
                                             base->XiDisponibiliteCours(), base->XiDisponibiliteRessource()));
            // The failure resolution takes exclusive mode and gives it back; whether it placed
            // anything does not matter here.
            (void)LancerResolutionEchecs(*base, nullptr, DomainePlein, 0, 1);
            exclusifApres = AApp.IsModeExclusifInfo(TypeInfoModeExclusif::IME_ExclusifOn);
            // A long operation lets the running loop handle its timers.
            QTimer minuterie;
            minuterie.setSingleShot(true);
            QObject::connect(&minuterie, &QTimer::timeout, [&] { minuterieTraitee = true; });
            minuterie.start(0);
            for (int i = 0; i < 20 && !minuterieTraitee; ++i)
                DonnerEnvironnementSolveur().TraiterMessagesEnAttente();
            // A damaged option file's warning reaches the event journal.
            TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
            test::TJournauxInstallesEssai journaux;
            qCWarning(LogOptionsEssai) << "option illisible";
            journal = journaux->Traces;
        });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(evaluation);
    EXPECT_TRUE(voeux);
    EXPECT_FALSE(exclusifApres);
    EXPECT_TRUE(minuterieTraitee);
    ASSERT_EQ(journal.size(), 1);
    EXPECT_TRUE(journal.front().contains(QStringLiteral("option illisible")));
    EXPECT_FALSE(DonnerEvaluationPlacesCours());
    EXPECT_EQ(dynamic_cast<TEnvironnementSolveurApplication*>(&DonnerEnvironnementSolveur()), nullptr);
}

// A new base over an existing file, from the running program: the former file is kept under its
// backup name and the new base, on the chosen grid, is open with its services.
TEST_F(ApplicationRiredivod, UneNouvelleBaseSurUnFichierExistantGardeLAncien)
{
    struct TDialoguesOui : test::TFauxDialogues
    {
        int32_t OzmMessage(const QString& AMessage, const QString& ATitre, TOzMMsgDlgType AType,
                           TOzMMsgDlgButtons ABoutons) override
        {
            (void)test::TFauxDialogues::OzmMessage(AMessage, ATitre, AType, ABoutons);
            return AType == TOzMMsgDlgType::MDTConfirmation ? mrYes : mrOk;
        }
    };
    const QByteArray ancienContenu = [this] {
        QFile f(FBase);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    FEnvironnement.Fichiers.ParametrerCreation = [](bool, TSupParametrageCreationBase& AParametres) {
        AParametres.FPlacesParHeure = 4;
        return true;
    };
    FEnvironnement.Fichiers.ChoisirFichierPourSauvegarde = [this](const QString&, const QString&, const QString&,
                                                                  const QString&, QString& AChoisi) {
        AChoisi = FDossier.filePath(QStringLiteral("lycee"));
        return true;
    };
    bool creee = false;
    uint32_t places = 0;
    int services = 0;
    QStringList messages;
    // The initial articles of a new base, each made by its table's own service (the families and
    // sub-families only in apprenticeship-centre mode, which a new base is not in).
    std::map<std::string, uint32_t> articles;
    const int32_t code = Executer({QStringLiteral("-u"), QStringLiteral("ZIR"), QStringLiteral("-autologin")},
                                  [&](TApplicationRiredivod&) {
                                      TDialoguesOui dialogues;
                                      creee = TGestionnaireFichier::DemanderEtCreerBase();
                                      messages = Messages(dialogues);
                                      auto* net = dynamic_cast<TNetBase*>(DonnerNetBase(0));
                                      auto* base = dynamic_cast<TBaseXiOV*>(DonnerBaseXiCourante());
                                      if (net && base && net->GetEstChargee()) {
                                          places = base->ParametresTemps()->PlacesParJour();
                                          services = net->ProxiesServicesLocaux()->NombreProxies();
                                          articles = {
                                              {"civilités", TXi::GetNombreArticles(base->XiCivilite())},
                                              {"matières", TXi::GetNombreArticles(base->XiMatiere())},
                                              {"familles", TXi::GetNombreArticles(base->XiFamille())},
                                              {"sous-familles", TXi::GetNombreArticles(base->XiSousFamille())},
                                              {"genres d'établissement",
                                               TXi::GetNombreArticles(base->XiGenreEtablissement())},
                                              {"établissements", TXi::GetNombreArticles(base->XiEtablissement())},
                                              {"publication", TXi::GetNombreArticles(base->XiPublicationSurInternet())},
                                          };
                                      }
                                  });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(creee) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(places, 40u);
    EXPECT_GT(services, 40);
    ASSERT_EQ(articles.size(), 7u);
    for (const auto& [table, nombre] : articles)
        if (table == "familles" || table == "sous-familles")
            EXPECT_EQ(nombre, 0u) << table;
        else
            EXPECT_GT(nombre, 0u) << table;
    QFile ancien(FDossier.filePath(QStringLiteral("lycee_ancien.orv")));
    ASSERT_TRUE(ancien.open(QIODevice::ReadOnly));
    EXPECT_EQ(ancien.readAll(), ancienContenu);
}

TEST_F(ApplicationRiredivod, LeContexteDesOperationsDeCoursVitAvecLeProgramme)
{
    bool contexteInstalle = false, ficheDeLaBase = false;
    const int32_t code = Executer({FBase, QStringLiteral("-u"), QStringLiteral("ZIR"), QStringLiteral("-autologin")},
                                  [&](TApplicationRiredivod& AApplication) {
                                      TContexteOperationsCoursProgramme* contexte = AApplication.OperationsCours();
                                      contexteInstalle = contexte != nullptr;
                                      // The operations work on the open base's main course sheet.
                                      ficheDeLaBase = contexte && contexte->Contexte().Fiche != nullptr;
                                  });
    EXPECT_EQ(code, 0) << Messages(FDialogues).join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(contexteInstalle);
    EXPECT_TRUE(ficheDeLaBase);
    VerifierFinalise();
}


// The student lists' world is made over the open base: it lists the base's students.
TEST_F(ApplicationRiredivod, LeMondeDesListesDEtudiantsSuitLaBaseOuverte)
{
    bool monde = false;
    size_t eleves = 0, table = 0;
    const int32_t code = Executer({FBase, QStringLiteral("-u"), QStringLiteral("ZIR"), QStringLiteral("-autologin")},
                                  [&](TApplicationRiredivod& AApplication) {
                                      IMondeListesEtudiants* m = AApplication.MondeListesEtudiants();
                                      monde = m != nullptr;
                                      if (!m)
                                          return;
                                      eleves = m->ElevesSelonExtraction(true).size()
                                               + m->ElevesSelonExtraction(false).size();
                                      table = size_t(DonnerBaseXiOVCourante()->XiEleve()->NombreArticles());
                                  });
    EXPECT_EQ(code, 0) << Messages(FDialogues).join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(monde);
    EXPECT_LE(eleves, table);
    VerifierFinalise();
}

// The reference base whose journal ends with a commit cut 10 bytes short: the program opens it
// with what precedes, tells the user in a message box (the warning and the file the cut bytes
// were kept in) and journals it; the automatic save of that run leaves "<base>_SAUV.orv" as it
// was, since it may hold the commits dropped.
TEST_F(ApplicationRiredivod, UneFinDeJournalEcarteeEstMontreeEtLaSauvegardeGardee)
{
    const int64_t tailleBase = QFileInfo(FBase).size();
    {
        // One frame of a commit, as an append writes it, then cut 10 bytes short.
        QByteArray corps = QByteArray("\x03\x00\x00\x00" "CMD", 7) + QByteArray(4, '\0') + QByteArray(40, 'x');
        QByteArray cadre = QByteArray("\x04\x00\x00\x00" "CMDS", 8);
        const int32_t taille = int32_t(corps.size() + 4);
        cadre.append(reinterpret_cast<const char*>(&taille), 4);
        cadre.append(QByteArray(4, '\x11'));
        cadre.append(corps);
        QFile f(FBase);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(cadre.left(cadre.size() - 10));
    }
    const QString sauvegarde = TSauvegardeAutomatique::NomCopie(FBase, FDossier.path());
    const QByteArray ancienneSauvegarde("la copie d'avant");
    {
        QFile f(sauvegarde);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ancienneSauvegarde);
    }
    QStringList vus;
    QStringList journal;
    bool copieFaite = true;
    const int32_t code = Executer(
        {FBase, QStringLiteral("-u"), QStringLiteral("ZIR"), QStringLiteral("-autologin")}, [&](TApplicationRiredivod&) {
            vus = Messages(FDialogues);
            auto* base = dynamic_cast<TNetBaseOV*>(DonnerListeNetBases().GetNetBase(0, nullptr));
            ASSERT_NE(base, nullptr);
            TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
            test::TJournauxInstallesEssai journaux;
            // The automatic save's copy, as its timer makes it.
            TSauvegardeAutomatiqueBaseOV vue(*base);
            copieFaite = vue.CreerCopieDeLaBase(sauvegarde, false, QString());
            journal = journaux->Traces;
        });
    EXPECT_EQ(code, 0) << vus.join(QLatin1Char('|')).toStdString();
    const QStringList queues = QDir(FDossier.path()).entryList({QStringLiteral("lycee.orv.queue-*")}, QDir::Files);
    ASSERT_EQ(queues.size(), 1);
    const QString texte = vus.join(QLatin1Char('|'));
    EXPECT_TRUE(texte.contains(QStringLiteral("n'ont pu être relues"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("l'octet %1").arg(tailleBase))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(queues.front())) << texte.toStdString();
    EXPECT_FALSE(copieFaite);
    QFile f(sauvegarde);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), ancienneSauvegarde);
    EXPECT_TRUE(journal.join(QLatin1Char('\n')).contains(sauvegarde)) << journal.join(QLatin1Char('\n')).toStdString();
}

