// The base-file manager over copies of the reference base: the base or its backup pair held by
// another program, the forced save-as of an older base, the backup kept before each save (and
// journalled when it cannot be made), the copies it refuses, closing after a failed save, the
// automatic exports of a save and of a close, the base's background checking stopped at closing,
// and a base whose reading lost data saved over its file only on the user's yes.

#include "app/fichiers/GestionnaireFichier.h"

#include "app/base/Module.h"
#include "app/base/NotifiableOV_ClientsGraphiques.h"
#include "app/base/SupNetBaseRiredivod.h"
#include "app/fichiers/ExportsAutomatiques.h"
#include "app/fichiers/FabriqueGestionnaireFichier.h"
#include "app/fichiers/FermetureBase.h"
#include "app/fichiers/GestionnaireFichierRiredivod.h"
#include "app/fichiers/Messages.h"
#include "app/fichiers/NomsFichiersBase.h"
#include "app/fichiers/ParametrageCreationBase.h"
#include "app/formats/ListeNetFormatterClassOV.h"
#include "app/information/ImplInformationApplicationOV.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/base/InstanciateurBase.h"
#include "data/fichier/FichierReseau.h"
#include "data/reseau/SessionDeTravail.h"
#include "data/testing/SystemeFichiersEssai.h"
#include "data/verification/VerificateurBase.h"
#include "domain/testing/ReferentielEssai.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/ApplicationSarvex.h"
#include "runtime/application/Dialogues.h"
#include "runtime/testing/JournauxEssai.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/grille/ConversionGrille.h"
#include "timetable/testing/GlobalesEssai.h"
#include "users/parametres/EtatSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>

using namespace orv;

namespace {

const char* const KVarFichierTenu = "ORV_TEST_FICHIER_TENU";

// A second, real process (this test executable on the hidden helper test below) that holds a
// file open as a base does until its input is closed.
class TProcessusTenantFichier
{
public:
    explicit TProcessusTenantFichier(const QString& ANom)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(KVarFichierTenu), ANom);
        FProcessus.setProcessEnvironment(env);
        FProcessus.setProgram(QCoreApplication::applicationFilePath());
        FProcessus.setWorkingDirectory(QFileInfo(ANom).absolutePath());
        FProcessus.setArguments({QStringLiteral("--gtest_filter=ProcessusAuxiliaireBase.DISABLED_TenirFichier"),
                                 QStringLiteral("--gtest_also_run_disabled_tests")});
        FProcessus.start();
    }
    ~TProcessusTenantFichier()
    {
        if (FProcessus.state() == QProcess::NotRunning)
            return;
        FProcessus.closeWriteChannel();
        if (!FProcessus.waitForFinished(60000))
            FProcessus.kill();
    }
    bool AttendrePret()
    {
        QElapsedTimer chrono;
        chrono.start();
        while (!FSortie.contains("PRET") && chrono.elapsed() < 60000) {
            if (!FProcessus.waitForReadyRead(1000) && FProcessus.state() == QProcess::NotRunning)
                break;
            FSortie += FProcessus.readAllStandardOutput();
        }
        return FSortie.contains("PRET");
    }
    QByteArray Erreurs() { return FProcessus.readAllStandardError(); }

private:
    QProcess FProcessus;
    QByteArray FSortie;
};

// The program's dialogs, answering the questions in the order the test lists them (then OK).
class TDialoguesReponses : public IDialoguesApplication
{
public:
    TDialoguesReponses() { DefinirDialoguesApplication(this); }
    ~TDialoguesReponses() override { DefinirDialoguesApplication(nullptr); }

    int32_t OzmMessage(const QString& AMessage, const QString&, TOzMMsgDlgType, TOzMMsgDlgButtons) override
    {
        Messages << AMessage;
        if (Reponses.empty())
            return mrOk;
        const int32_t r = Reponses.front();
        Reponses.pop_front();
        return r;
    }
    int32_t OzmMessageAvecDelai(const QString& AMessage, const QString& ATitre, int32_t, TOzMMsgDlgType AType,
                                TOzMMsgDlgButtons ABoutons) override
    {
        return OzmMessage(AMessage, ATitre, AType, ABoutons);
    }
    Possede<IFichePatience> CreerFichePatience(const QString&, const QString&, bool, bool, bool) override
    {
        return nullptr;
    }

    QStringList Messages;
    std::deque<int32_t> Reponses;
};

// A session whose changes stay to be saved, as in a base that keeps them in memory.
class TSessionModifiable : public TNetSessionDeTravail
{
public:
    using TNetSessionDeTravail::TNetSessionDeTravail;
    bool GererSessionModifiee() override { return true; }
};

Possede<TNetSessionDeTravail> CreerSessionModifiable(TMulticastEventsManager* AGestionnaire,
                                                     IControleBase* AControle, IInterface* AConteneur)
{
    return Creer<TSessionModifiable>(AGestionnaire, AControle, AConteneur);
}

// The edition's base objects over timetable bases, as the program's instantiator makes them.
class TInstanciateurEssai : public TCustomInstanciateurBase
{
public:
    void Instancier(uint32_t ARang, Possede<TBaseXi>& ABaseXi, Possede<INetBase>& ANetBase) override
    {
        Possede<TBaseXiOV> base = TBaseXi::CreerBase<TBaseXiOV>(ARang, Connecte.get());
        Possede<TSupNetBaseRiredivod> net = Creer<TSupNetBaseRiredivod>(
            ARang, base.get(), TypeEtatsBase(0), nullptr, IPtr<IPersonnalisationNetBase>(this), nullptr,
            &CreerSessionModifiable);
        net->AffecterListeNetFormatterClass(IPtr<IListeNetFormatterClass>(CreerPartage<TListeNetFormatterClassOV>()));
        net->SetEnvironnement(Environnement);
        ABaseXi = std::move(base);
        ANetBase = std::move(net);
    }

    IPtr<test::TUtilisateurConnecteFactice> Connecte{CreerPartage<test::TUtilisateurConnecteFactice>()};
    TEnvironnementBaseClient Environnement;
};

// The application as the manager finds it: its factory of managers with the test's environment.
class TApplicationFichiersEssai : public TApplicationSarvex, public IFabriqueGestionnaireFichier
{
public:
    IPtr<IGestionnaireFichier> CreerGestionnaireFichier(const QString& ANomFichier, TNetBase* ANetBase) override
    {
        IPtr<TGestionnaireFichierRiredivod> g = CreerPartage<TGestionnaireFichierRiredivod>(ANomFichier, ANetBase, Fichiers);
        if (VersionEcriture.NoVersion != 0)
            g->SetVersionEcriture(VersionEcriture);
        return IPtr<IGestionnaireFichier>(g);
    }
    const TEnvironnementFichiers& EnvironnementFichiers() override { return Fichiers; }

    TEnvironnementFichiers Fichiers;
    TypeVersion VersionEcriture;
};

// Records each export as "kind:frequency" with whether a base was loaded then; one may fail.
class TExportateurEssai : public IExportateurAutomatique
{
public:
    TExportateurEssai(QStringList& AAppels, QString ANom, bool AEchoue = false)
        : FAppels(AAppels), FNom(std::move(ANom)), FEchoue(AEchoue)
    {
    }
    void ExporterAutomatiquement(int32_t AFrequence) override
    {
        FAppels << FNom + QLatin1Char(':') + QString::number(AFrequence) +
                       (EstNetBaseChargee(0) ? QStringLiteral(":base") : QStringLiteral(":sans base"));
        if (FEchoue)
            throw Exception(QStringLiteral("serveur SQL injoignable"));
    }

private:
    QStringList& FAppels;
    QString FNom;
    bool FEchoue;
};

// A verifier that checks no table and tells the test each change of its background checking,
// with whether the base was still loaded then.
class TVerificateurObserve : public TVerificateurBase
{
public:
    TVerificateurObserve(TBaseXi* ABaseXi, QStringList& AChangements)
        : TVerificateurBase(ABaseXi, TypeOptionsVerification{}), FChangements(AChangements)
    {
    }
    void DeclarerVerificateursTables() override {}
    void SetVerificationActive(bool AValeur) override
    {
        TVerificateurBase::SetVerificationActive(AValeur);
        FChangements << QString::fromLatin1(AValeur ? "active" : "inactive") +
                            (EstNetBaseChargee(0) ? QStringLiteral(":base") : QStringLiteral(":sans base"));
    }

private:
    QStringList& FChangements;
};

QByteArray Lire(const QString& AChemin)
{
    QFile f(AChemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Ecrire(const QString& AChemin, const QByteArray& AOctets)
{
    QFile f(AChemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(AOctets);
}

} // namespace

class GestionnaireFichier : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The stored layouts of a timetable base file.
        InitialiserModule_app_base();
        ASSERT_TRUE(FDossier.isValid());
        FBase = Chemin(QStringLiteral("lycee.orv"));
        const QString reference = QDir(qEnvironmentVariable("ORV_TEST_DATA"))
                                      .filePath(QStringLiteral("../../storage/baseov/testdata/base_courante.orv"));
        ASSERT_TRUE(QFile::copy(reference, FBase)) << reference.toStdString();
        QFile::setPermissions(FBase, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        Possede<TApplicationFichiersEssai> app = Creer<TApplicationFichiersEssai>();
        FApp = app.get();
        ASSERT_TRUE(TApplicationSarvex::Enregistrer(std::move(app)));
        FApp->Fichiers.ChoisirFichierPourSauvegarde = [this](const QString&, const QString&, const QString&,
                                                             const QString&, QString& AChoisi) {
            ++FDialoguesSauvegarde;
            AChoisi = FChoixSauvegarde;
            return !AChoisi.isEmpty();
        };
        FInstanciateur->Environnement.Dialogues = &FDialogues;
        FInstanciateur->Environnement.PeutConvertir = [] { return true; };
        DonnerListeNetBases().DefinirInstanciateurBase(IPtr<IInstanciateurBase>(FInstanciateur.get()));
        DefinirModeAcces(ModeAccesModification);
        // The program's version, which the files are judged against.
        TSingletonDictionnaireExtensions::AjouterExtension(
            {IInformationApplication::IID, IInformationApplicationOV::IID},
            IPtr<IInterface>(TInformationApplicationOV::CreerStandard().get()));
    }
    void TearDown() override
    {
        if (EstNetBaseAssignee(0))
            (void)TGestionnaireFichier::FermerBaseDansInterface(false);
        DonnerListeNetBases().Vider();
        DonnerListeNetBases().DefinirInstanciateurBase({});
        TApplicationSarvex::LibererInstance();
        TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    }

    QString Chemin(const QString& ANom) const { return FDossier.filePath(ANom); }
    TNetBase* Net() const { return NetBaseCourante(); }

    test::TGlobalesBaseOVEssai FGlobales;
    QTemporaryDir FDossier;
    QString FBase;
    TDialoguesReponses FDialogues;
    TApplicationFichiersEssai* FApp = nullptr;
    IPtr<TInstanciateurEssai> FInstanciateur{CreerPartage<TInstanciateurEssai>()};
    QString FChoixSauvegarde;
    int FDialoguesSauvegarde = 0;
};

TEST(ProcessusAuxiliaireBase, DISABLED_TenirFichier)
{
    const QString nom = qEnvironmentVariable(KVarFichierTenu);
    if (nom.isEmpty())
        GTEST_SKIP() << "aide des tests de fichiers tenus";
    Possede<TFichierReseau> f =
        Creer<TFichierReseau>(nom, TypeModeOuvertureFichier::GOF_LectureEcriture, nullptr, false, false, false);
    std::printf("PRET\n");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
}

TEST_F(GestionnaireFichier, OuvrirLaBaseLaMontreChargee)
{
    ASSERT_TRUE(TGestionnaireFichier::OuvrirBaseDansInterface(FBase)) << FDialogues.Messages.join('|').toStdString();
    EXPECT_TRUE(EstNetBaseChargee(0));
    EXPECT_EQ(Net()->GetNomBase(), FBase);
    EXPECT_TRUE(TGestionnaireFichier::FermerBaseDansInterface(false));
    EXPECT_FALSE(EstNetBaseAssignee(0));
}

// A base held by another program does not open, nor does either file of a backup pair while the
// other one is held: one message names the file, and no base is left open.
TEST_F(GestionnaireFichier, UneBaseOuSaPaireTenueAilleursEmpecheLOuverture)
{
    const QString ancien = Chemin(QStringLiteral("lycee_ancien.orv"));
    ASSERT_TRUE(QFile::copy(FBase, ancien));
    struct TCas
    {
        QString Ouvert;
        QString Tenu;
        QString Cause;
    };
    const QList<TCas> cas = {{ancien, FBase, fichiers::MsgFichierOriginalUtilise()},
                             {FBase, ancien, fichiers::MsgFichierAncienUtilise()},
                             {FBase, FBase, QStringLiteral("est en cours d'utilisation.")}};
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Ouvert.toStdString());
        FDialogues.Messages.clear();
        TProcessusTenantFichier autre(c.Tenu);
        ASSERT_TRUE(autre.AttendrePret()) << autre.Erreurs().toStdString();
        EXPECT_FALSE(TGestionnaireFichier::OuvrirBaseDansInterface(c.Ouvert));
        ASSERT_EQ(FDialogues.Messages.size(), 1);
        EXPECT_TRUE(FDialogues.Messages.front().contains(c.Cause)) << FDialogues.Messages.front().toStdString();
        EXPECT_TRUE(FDialogues.Messages.front().contains(c.Ouvert));
        EXPECT_FALSE(EstNetBaseChargee(0));
    }
}

// A base of an older version is never written back over its own file: right after it is read
// it must be saved under a new name, and without one no base stays open.
TEST_F(GestionnaireFichier, UneBaseAncienneSansNouveauNomNeResteOuverte)
{
    FApp->VersionEcriture = TypeVersion::FaireVersion(10, 0, 0, 0);
    const QByteArray avant = Lire(FBase);
    EXPECT_FALSE(TGestionnaireFichier::OuvrirBaseDansInterface(FBase));
    EXPECT_FALSE(EstNetBaseChargee(0));
    EXPECT_EQ(Lire(FBase), avant);
}

// The first save makes the backup; every later save replaces it with the file it saves over.
TEST_F(GestionnaireFichier, LaSauvegardeGardeLAncienneVersionSousLeNomAncien)
{
    const QString ancien = Chemin(QStringLiteral("lycee_ancien.orv"));
    ASSERT_TRUE(TGestionnaireFichier::OuvrirBaseDansInterface(FBase));
    const QByteArray premier = Lire(FBase);
    ASSERT_TRUE(CreerGestionnaireFichier(QString(), Net())->EnregistrerLaBaseCourante())
        << FDialogues.Messages.join('|').toStdString();
    EXPECT_EQ(Lire(ancien), premier);
    Ecrire(ancien, "perime");
    const QByteArray second = Lire(FBase);
    ASSERT_TRUE(CreerGestionnaireFichier(QString(), Net())->EnregistrerLaBaseCourante());
    EXPECT_EQ(Lire(ancien), second);

}

// A backup that cannot be made does not stop the save, but the journal keeps why.
TEST_F(GestionnaireFichier, UneSauvegardePrealableImpossibleEstJournaliseeEtLEnregistrementContinue)
{
    test::TJournauxInstallesEssai journaux;
    ASSERT_TRUE(QDir().mkpath(Chemin(QStringLiteral("lycee_ancien.orv/bloque"))));
    ASSERT_TRUE(TGestionnaireFichier::OuvrirBaseDansInterface(FBase));
    EXPECT_TRUE(CreerGestionnaireFichier(QString(), Net())->EnregistrerLaBaseCourante());
    ASSERT_EQ(journaux->Traces.size(), 1);
    EXPECT_TRUE(journaux->Traces.front().contains(QStringLiteral("lycee_ancien.orv")));
    EXPECT_TRUE(FDialogues.Messages.isEmpty()) << FDialogues.Messages.join('|').toStdString();
}

// A copy is refused onto the open base's own file, and onto the file the open base backs up.
TEST_F(GestionnaireFichier, LesCopiesSurLaBaseOuSurSonOriginalSontRefusees)
{
    const QString ancien = Chemin(QStringLiteral("lycee_ancien.orv"));
    ASSERT_TRUE(QFile::copy(FBase, ancien));
    struct TCas
    {
        QString Ouvert;
        QString Choisi;
        QString Message;
    };
    const QList<TCas> cas = {{ancien, FBase, fichiers::MsgImpossibleDeCopier()},
                             {FBase, FBase, fichiers::MsgCopieImpossible()}};
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Ouvert.toStdString());
        ASSERT_TRUE(TGestionnaireFichier::OuvrirBaseDansInterface(c.Ouvert));
        const QByteArray avant = Lire(c.Choisi);
        FDialogues.Messages.clear();
        FChoixSauvegarde = c.Choisi;
        EXPECT_FALSE(TGestionnaireFichier::DemanderEtCopierBase());
        ASSERT_EQ(FDialogues.Messages.size(), 1);
        EXPECT_TRUE(FDialogues.Messages.front().startsWith(c.Message)) << FDialogues.Messages.front().toStdString();
        EXPECT_EQ(Lire(c.Choisi), avant);
        EXPECT_EQ(Net()->GetNomBase(), c.Ouvert);
    }
    // Another name is copied, the open base staying where it is.
    FChoixSauvegarde = Chemin(QStringLiteral("copie"));
    EXPECT_TRUE(TGestionnaireFichier::DemanderEtCopierBase());
    EXPECT_TRUE(QFileInfo::exists(Chemin(QStringLiteral("copie.orv"))));
    EXPECT_EQ(Net()->GetNomBase(), FBase);
}

// Yes to saving before closing, and the save fails: the base stays open with its changes.
TEST_F(GestionnaireFichier, UnEnregistrementEchoueArreteLaFermeture)
{
    ASSERT_TRUE(TGestionnaireFichier::OuvrirBaseDansInterface(FBase));
    Net()->SessionDeTravail()->DeclencherSessionModifiee();
    ASSERT_TRUE(LaSessionDeTravailEstModifiee());
    // The base's files can no longer be opened for writing.
    test::TSystemeFichiersEssai fs;
    fs.RefuserAcces(false, true);
    Net()->DefinirSystemeFichiers(&fs);
    FDialogues.Reponses = {mrYes};
    const bool fermee = FermerBaseAvecConfirmation(true);
    Net()->DefinirSystemeFichiers(nullptr);
    EXPECT_FALSE(fermee);
    EXPECT_TRUE(EstNetBaseChargee(0));
    EXPECT_TRUE(LaSessionDeTravailEstModifiee());
    // Saying No closes without saving; nothing is left to ask afterwards.
    FDialogues.Reponses = {mrNo};
    EXPECT_TRUE(FermerBaseAvecConfirmation(true));
    EXPECT_FALSE(EstNetBaseAssignee(0));
}

TEST(NomsFichiersBase, SauvegardeVersionOriginalEtExtension)
{
    const TypeVersion v = TypeVersion::FaireVersion(8, 0, 2, 5);
    EXPECT_EQ(NomSauvegardeAncien(QStringLiteral("/b/lycee.orv")), QStringLiteral("/b/lycee_ancien.orv"));
    EXPECT_EQ(NomVersionne(QStringLiteral("/b/lycee.orv"), v), QStringLiteral("/b/lycee_V_8_0_2.orv"));
    EXPECT_EQ(NomSauvegardeAncien(QStringLiteral("/b/sans")), QStringLiteral("/b/sans_ancien"));
    EXPECT_EQ(NomSauvegardeAncien(QStringLiteral("seul.orv")), QDir::current().absoluteFilePath(QStringLiteral("seul_ancien.orv")));
    EXPECT_EQ(OriginalDeLaSauvegarde(QStringLiteral("/b/lycee_ANCIEN.ORV")), QStringLiteral("/b/lycee.orv"));
    EXPECT_TRUE(OriginalDeLaSauvegarde(QStringLiteral("/b/lycee.orv")).isEmpty());
    EXPECT_EQ(ChangerExtension(QStringLiteral("/b/a.smp"), ExtensionBase), QStringLiteral("/b/a.orv"));
    EXPECT_EQ(ExtensionMinuscule(QStringLiteral("/b/A.SMP")), ExtensionBaseAncienne);
}

// Said no to replacing the existing file: nothing is created and the file is untouched.
TEST_F(GestionnaireFichier, UneNouvelleBaseRefuseeNeToucheARien)
{
    const QByteArray ancienContenu = Lire(FBase);
    FApp->Fichiers.ParametrerCreation = [](bool, TSupParametrageCreationBase&) { return true; };
    FChoixSauvegarde = FBase;
    FDialogues.Reponses = {mrNo};
    EXPECT_FALSE(TGestionnaireFichier::DemanderEtCreerBase());
    EXPECT_FALSE(QFileInfo::exists(Chemin(QStringLiteral("lycee_ancien.orv"))));
    EXPECT_EQ(Lire(FBase), ancienContenu);
    EXPECT_FALSE(EstNetBaseChargee(0));
}

// A conversion whose save-as is cancelled leaves no base open and the converted base file as it was.
TEST_F(GestionnaireFichier, UneConversionAnnuleeALEnregistrementLaisseLOriginal)
{
    const QByteArray avant = Lire(FBase);
    FApp->Fichiers.ChoisirFichier = [this](const QString&, const QString&, QString& AChoisi) {
        AChoisi = FBase;
        return true;
    };
    FApp->Fichiers.ParametrerCreation = [](bool APourConversion, TSupParametrageCreationBase& AParametres) {
        EXPECT_TRUE(APourConversion);
        AParametres.FPlacesParHeure = 4;
        return true;
    };
    EXPECT_FALSE(TGestionnaireFichier::DemanderEtConvertirBase());
    EXPECT_FALSE(EstNetBaseChargee(0));
    EXPECT_EQ(Lire(FBase), avant);
    EXPECT_EQ(ConversionGrilleHoraire().NouvellesPlacesParJour, 0u);
}

// A save runs the exports of each save once the base is written; a failing one is journalled and
// the save stays a success, the next exporters running too.
TEST_F(GestionnaireFichier, LEnregistrementLanceLesExportsAutomatiques)
{
    test::TJournauxInstallesEssai journaux;
    QStringList appels;
    TExportsAutomatiques exports;
    exports.Enregistrer(TypeExportAutomatique::SQL, FairePossede<TExportateurEssai>(appels, QStringLiteral("sql"), true));
    exports.Enregistrer(TypeExportAutomatique::CalendriersIcal, FairePossede<TExportateurEssai>(appels, QStringLiteral("ical")));
    FApp->Fichiers.Exports = &exports;
    ASSERT_TRUE(TGestionnaireFichier::OuvrirBaseDansInterface(FBase));
    EXPECT_TRUE(appels.isEmpty());
    EXPECT_TRUE(CreerGestionnaireFichier(QString(), Net())->EnregistrerLaBaseCourante())
        << FDialogues.Messages.join('|').toStdString();
    EXPECT_EQ(appels, QStringList({QStringLiteral("sql:1:base"), QStringLiteral("ical:1:base")}));
    ASSERT_EQ(journaux->Traces.size(), 1);
    EXPECT_TRUE(journaux->Traces.front().contains(QStringLiteral("serveur SQL injoignable")));
    EXPECT_TRUE(FDialogues.Messages.isEmpty()) << FDialogues.Messages.join('|').toStdString();
    EXPECT_TRUE(QFileInfo::exists(Chemin(QStringLiteral("lycee_ancien.orv"))));
}

// The screen that edits a letter is told before every save and save-as, while the file to
// write still holds what it held: what it stores then goes into the written base.
TEST_F(GestionnaireFichier, LEcranEcritCeQuIlEditeAvantChaqueEnregistrement)
{
    const QString sous = Chemin(QStringLiteral("sous.orv"));
    // The save-as's name, which the base object asks.
    FInstanciateur->Environnement.ChoisirFichier = [&](const QString&, const QString&, QString& AChoisi) {
        AChoisi = sous;
        return true;
    };
    ASSERT_TRUE(TGestionnaireFichier::OuvrirBaseDansInterface(FBase));
    QByteArray attendu = Lire(FBase);
    QStringList appels;
    FApp->Fichiers.AvantSauvegarde = [&] {
        appels << (Lire(Net()->GetNomBase()) == attendu ? QStringLiteral("avant") : QStringLiteral("trop tard"));
    };
    ASSERT_TRUE(CreerGestionnaireFichier(QString(), Net())->EnregistrerLaBaseCourante())
        << FDialogues.Messages.join('|').toStdString();
    EXPECT_EQ(appels, QStringList{QStringLiteral("avant")});

    attendu = Lire(FBase);
    ASSERT_TRUE(CreerGestionnaireFichier(QString(), Net())->EnregistrerLaBaseSous(FDossier.path()))
        << FDialogues.Messages.join('|').toStdString();
    EXPECT_EQ(appels, (QStringList{QStringLiteral("avant"), QStringLiteral("avant")})) << "told before the save-as too";
    EXPECT_EQ(Net()->GetNomBase(), sous);
}

// The closing exports run before the base is closed, only for the window's closing and the
// "Fermer la base" command; a failing one does not stop the close.
TEST_F(GestionnaireFichier, LesExportsDeFermetureNeRetiennentPasLaBase)
{
    test::TJournauxInstallesEssai journaux;
    QStringList appels;
    TExportsAutomatiques exports;
    exports.Enregistrer(TypeExportAutomatique::SQL, FairePossede<TExportateurEssai>(appels, QStringLiteral("sql"), true));
    exports.Enregistrer(TypeExportAutomatique::Lumerel, FairePossede<TExportateurEssai>(appels, QStringLiteral("lumerel")));
    FApp->Fichiers.Exports = &exports;
    struct TCas
    {
        bool AvecExports;
        QStringList Attendus;
        int Traces;
    };
    const QList<TCas> cas = {
        {false, {}, 0},
        {true, {QStringLiteral("sql:0:base"), QStringLiteral("lumerel:0:base")}, 1},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.AvecExports);
        appels.clear();
        journaux->Traces.clear();
        ASSERT_TRUE(TGestionnaireFichier::OuvrirBaseDansInterface(FBase));
        EXPECT_TRUE(FermerBaseAvecConfirmation(c.AvecExports));
        EXPECT_FALSE(EstNetBaseAssignee(0));
        EXPECT_EQ(appels, c.Attendus);
        EXPECT_EQ(journaux->Traces.size(), c.Traces);
    }
    // Nothing open: nothing to export.
    EXPECT_TRUE(FermerBaseAvecConfirmation(true));
    EXPECT_EQ(appels.size(), 2);
}

// The base's background checking is switched off before the base is closed, whichever way the
// base is closed from the interface.
TEST_F(GestionnaireFichier, LaVerificationDeLaBaseSArreteAvantSaFermeture)
{
    QStringList changements;
    FInstanciateur->Environnement.CreerVerificateur = [&changements](TBaseXiOV& ABase) -> Possede<TVerificateurBase> {
        return Creer<TVerificateurObserve>(&ABase, changements);
    };
    const std::function<bool()> fermetures[] = {
        [] { return TGestionnaireFichier::FermerBaseDansInterface(false); },
        [] { return FermerBaseAvecConfirmation(true); },
    };
    for (const auto& fermer : fermetures) {
        changements.clear();
        ASSERT_TRUE(TGestionnaireFichier::OuvrirBaseDansInterface(FBase));
        auto* client = dynamic_cast<TSupNetBaseClientGraphique*>(Net());
        ASSERT_NE(client, nullptr);
        ASSERT_NE(client->Verificateur(), nullptr);
        EXPECT_TRUE(client->Verificateur()->GetVerificationActive());
        EXPECT_TRUE(fermer());
        EXPECT_FALSE(EstNetBaseChargee(0));
        EXPECT_EQ(changements, QStringList({QStringLiteral("inactive:base")}));
    }
}

// A base whose reading lost data (a subject it could not read) is not saved over its file, which
// still holds that data, unless the user says yes to the question that tells what was lost; saved
// under another name, it leaves that file as it is and asks nothing.
TEST_F(GestionnaireFichier, UneBaseLueIncompleteNEstEcraseeQueSurOui)
{
    // The first stored subject loses its ident: the reading drops it.
    QByteArray octets = Lire(FBase);
    const qsizetype table = octets.indexOf(QByteArrayLiteral("MATIERE\x0b\x00\x00\x00TNetMatiere"));
    ASSERT_GE(table, 0);
    const qsizetype canari = octets.indexOf(QByteArrayLiteral("ArTi"), table);
    ASSERT_GE(canari, 0);
    octets.replace(canari + 4, 4, QByteArray(4, '\0'));
    Ecrire(FBase, octets);
    const QString sous = Chemin(QStringLiteral("sous.orv"));
    FInstanciateur->Environnement.ChoisirFichier = [&](const QString&, const QString&, QString& AChoisi) {
        AChoisi = sous;
        return true;
    };
    const auto ouvrir = [&] {
        ASSERT_TRUE(TGestionnaireFichier::OuvrirBaseDansInterface(FBase)) << FDialogues.Messages.join('|').toStdString();
        ASSERT_NE(Net()->AvertissementsLecture(), nullptr);
        FDialogues.Messages.clear();
    };

    ouvrir();
    FDialogues.Reponses = {mrNo};
    EXPECT_FALSE(CreerGestionnaireFichier(QString(), Net())->EnregistrerLaBaseCourante());
    EXPECT_EQ(Lire(FBase), octets);
    ASSERT_EQ(FDialogues.Messages.size(), 1) << FDialogues.Messages.join('|').toStdString();
    EXPECT_TRUE(FDialogues.Messages[0].contains(FBase)) << FDialogues.Messages[0].toStdString();
    EXPECT_TRUE(FDialogues.Messages[0].contains(QStringLiteral("MATIERE"))) << FDialogues.Messages[0].toStdString();
    EXPECT_TRUE(EstNetBaseChargee(0));

    // Under another name: no question, the file read stays as it is.
    FDialogues.Messages.clear();
    EXPECT_TRUE(CreerGestionnaireFichier(QString(), Net())->EnregistrerLaBaseSous(FDossier.path()))
        << FDialogues.Messages.join('|').toStdString();
    EXPECT_TRUE(FDialogues.Messages.isEmpty()) << FDialogues.Messages.join('|').toStdString();
    EXPECT_EQ(Net()->GetNomBase(), sous);
    EXPECT_EQ(Lire(FBase), octets);

    // Yes: saved over it, and the next save asks nothing more.
    ouvrir();
    FDialogues.Reponses = {mrYes};
    EXPECT_TRUE(CreerGestionnaireFichier(QString(), Net())->EnregistrerLaBaseCourante())
        << FDialogues.Messages.join('|').toStdString();
    EXPECT_NE(Lire(FBase), octets);
    EXPECT_EQ(FDialogues.Messages.size(), 1);
    EXPECT_TRUE(CreerGestionnaireFichier(QString(), Net())->EnregistrerLaBaseCourante());
    EXPECT_EQ(FDialogues.Messages.size(), 1);
}
