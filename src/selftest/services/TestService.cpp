/*
 * Runs service tests against the base at index 0 and reports their failures to the framework and
 * to a text file. InitialiserGlobal must come first: it stores the settings shared by the tests
 * and, in transaction mode, creates the one empty base they all use. SetUp then opens a
 * transaction on that base, or creates a new base in standard mode; TearDown checks the base,
 * rolls back and restores what SetUp changed. SignalerException turns an exception into a log line
 * and a test failure. The remaining functions name tests and collect or show missing ones.
 */
#include "selftest/services/TestService.h"

#include "core/objet/InformationApplication.h"
#include "core/serialisation/Erreur.h"
#include "data/base/CycleNetBase.h"
#include "data/base/NetBase.h"
#include "data/basexi/BaseXi.h"
#include "data/basexi/ListeNetBases.h"
#include "data/reseau/Comportements.h"
#include "data/stockagexi/TransactionBase.h"
#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "data/verification/OptionsVerification.h"
#include "operations/verification/VerificateurBaseOV.h"
#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Exception.h"
#include "runtime/application/OptionsLibrairies.h"
#include "selftest/basevide/OrdreCreerBaseVide.h"
#include "selftest/cadre/Messages.h"
#include "selftest/cadre/TestFailure.h"
#include "selftest/services/FicheConfigurationTestService.h"
#include "selftest/services/Messages.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>
#include <QtDebug>

namespace orv {

namespace {

namespace M = MessagesTestService;

QString Texte(const char* ATexte)
{
    return QString::fromUtf8(ATexte);
}

// Settings shared by the whole process. An empty FichierErreurs means no error file, and a
// non-empty Dossier replaces the program's folder.
struct TEtatTestService
{
    TConfigurationTestService Configuration;
    QString FichierErreurs;
    QString Dossier;
};

// Built on first use, so it does not depend on the order in which static objects are initialised.
TEtatTestService& Etat()
{
    static TEtatTestService etat;
    return etat;
}

QString DossierProgramme()
{
    if (!Etat().Dossier.isEmpty())
        return Etat().Dossier;
    // applicationDirPath needs an application object; without one the working directory serves.
    const QString programme = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    if (QFileInfo(programme).isWritable())
        return programme;
    // An installed program's folder is not writable: the user's data folder takes its place.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString NomApplication()
{
    if (IPtr<IInformationApplication> info = DonnerInformationApplication())
        return info->GetNomApplication();
    return QCoreApplication::applicationName();
}

// Null when index 0 holds no base or one that is not a TNetBase, so callers test the result.
TNetBase* NetBase0()
{
    return dynamic_cast<TNetBase*>(DonnerListeNetBases().GetNetBase(0, nullptr));
}

// Does nothing when index 0 is free. A base of another class skips the closing steps but is still
// freed.
void FermerEtLibererBase0()
{
    TListeNetBases& liste = DonnerListeNetBases();
    if (!liste.NetBaseAssignee(0))
        return;
    if (TNetBase* net = NetBase0()) {
        // Both stay 0 when no connected user is available.
        uint32_t ident = 0;
        uint8_t genre = 0;
        if (IPtr<IGestionUtilisateurConnecte> connecte = DonnerGestionUtilisateurConnecte()) {
            ident = connecte->GetIdent();
            genre = connecte->GetGenre();
        }
        net->FermerBaseAvecGestionParamUser(false, genre, nullptr, ident);
        net->FermerFichiers();
    }
    liste.FreeNetBase(0);
}

// The class name and the message of an exception.
void DecrireException(const std::exception_ptr& AException, QString& AClasse, QString& AMessage)
{
    // Rethrowing is the way to learn the type behind an exception_ptr. The first matching handler
    // wins, so the program's own class comes before the standard one. A null pointer leaves both
    // texts as they were.
    try {
        if (AException)
            std::rethrow_exception(AException);
    } catch (const Exception& e) {
        AClasse = QString::fromLatin1(e.NomClasse());
        AMessage = e.Message();
    } catch (const std::exception& e) {
        AClasse = QStringLiteral("Exception");
        AMessage = QString::fromLocal8Bit(e.what());
    } catch (...) {
        // Neither the program's nor a standard exception: no class to name, the unknown text.
        AClasse.clear();
        AMessage = QString::fromUtf8(MessagesCadreTests::ExceptionInconnue);
    }
}

// Opens and closes the file for each line, so earlier lines are kept if a later test stops the
// program. A file that cannot be opened drops the line without raising.
void AjouterLigneErreur(const QString& AFichier, const QString& ALigne)
{
    QFile f(AFichier);
    if (f.open(QIODevice::WriteOnly | QIODevice::Append))
        f.write(VersCp1252(ALigne + QStringLiteral("\r\n")));
}

} // namespace

void TTestService::InitialiserGlobal(bool AVerifierEcritureBase, bool AComparerBasesMemoires,
                                     bool AComparerBasesMemoireEtFichier, bool AModeTransaction,
                                     bool AGererCacheFichierPhysique)
{
    // Done before the new settings are stored, so the empty-base cache of an earlier run is
    // finished with first.
    TOrdreCreerBaseVide::FinaliserCacheStreamBaseVide();
    TConfigurationTestService& c = Etat().Configuration;
    c.VerifierEcritureBase = AVerifierEcritureBase;
    c.ComparerBasesMemoires = AComparerBasesMemoires;
    c.ComparerBasesMemoireEtFichier = AComparerBasesMemoireEtFichier;
    c.ModeTransaction = AModeTransaction;
    c.GererCacheFichierPhysique = AGererCacheFichierPhysique;
    const QString dossier = QDir(DossierProgramme()).filePath(Texte(M::DossierErreurs));
    Etat().FichierErreurs = QDir(dossier).filePath(Texte(M::DossierErreurs) + NomApplication() + QStringLiteral(".txt"));
    QDir().mkpath(dossier);
    // Lines are appended during a run, so the previous run's file must go first.
    if (QFileInfo::exists(Etat().FichierErreurs))
        QFile::remove(Etat().FichierErreurs);
    // In standard mode SetUp creates the bases, so there is nothing to prepare here.
    if (!AModeTransaction)
        return;
    FermerEtLibererBase0();
    // The shared base takes no creation parameters: ParametrageCreationBase is consulted in
    // standard mode only.
    CreerBaseVide(nullptr, AGererCacheFichierPhysique);
}

const TConfigurationTestService& TTestService::Configuration()
{
    return Etat().Configuration;
}

const QString& TTestService::FichierErreursTests()
{
    return Etat().FichierErreurs;
}

// Call it before InitialiserGlobal, which works out the error file's path once; a later change
// waits for the next initialisation.
void TTestService::DefinirDossierErreursTests(const QString& ADossier)
{
    Etat().Dossier = ADossier;
}

void TTestService::ReinitialiserConfiguration()
{
    // The folder set by DefinirDossierErreursTests is kept.
    Etat().Configuration = {};
    Etat().FichierErreurs.clear();
}

void TTestService::DialogueConfiguration(QWidget* AParent)
{
    TFicheConfigurationTestService fiche(AParent);
    // The result of exec is not consulted: closing the window also applies the states shown, and
    // in transaction mode replaces the base at index 0.
    fiche.exec();
    InitialiserGlobal(fiche.GetVerifierEcritureBase(), fiche.GetComparerBaseMemoire(),
                      fiche.GetComparerBaseMemoireEtFichier(), fiche.GetModeTransaction(),
                      fiche.GetGestionCacheFichierPhysique());
}

QString TTestService::AfficherListeManquants(const QStringList& AListeManquants,
                                             const std::function<void(const QString&)>& AOuvrir)
{
    // An empty name tells the caller that no file was made.
    if (AListeManquants.isEmpty())
        return {};
    QTemporaryFile fichier(QDir::temp().filePath(QStringLiteral("TUXXXXXX.txt")));
    // The viewer may read the file after this method has returned, so it must survive the
    // QTemporaryFile object.
    fichier.setAutoRemove(false);
    if (!fichier.open())
        return {};
    fichier.write(VersCp1252(AListeManquants.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    // Closing writes out the buffer before another program opens the file.
    fichier.close();
    const QString nom = fichier.fileName();
    if (AOuvrir)
        AOuvrir(nom);
    else
        (void)QDesktopServices::openUrl(QUrl::fromLocalFile(nom));
    return nom;
}

// The order of the tests decides. TesterCreerTableauSurModele gives "création sur modèle", as
// SurModele is tried before Tableau. Liste counts only with Creer: TesterCreerListe gives
// "création tableau", but TesterSupprimerListe gives plain "suppression".
QString TTestService::LibelleTestDe(const QString& ANomTest)
{
    const auto contient = [&ANomTest](const char* AMot) { return ANomTest.contains(QLatin1String(AMot)); };
    if (contient("Creer")) {
        if (contient("SurModele"))
            return QStringLiteral("création sur modèle");
        if (contient("Tableau") || contient("Liste"))
            return QStringLiteral("création tableau");
        return QStringLiteral("création simple");
    }
    if (contient("Supprimer") || contient("Detruire"))
        return contient("Tableau") ? QStringLiteral("suppression tableau") : QStringLiteral("suppression");
    if (contient("SurModele"))
        return QStringLiteral("modification sur modèle");
    if (contient("Tableau"))
        return QStringLiteral("modification tableau");
    return QStringLiteral("modification");
}

void TTestService::SignalerException(std::exception_ptr AException)
{
    QString classe;
    QString msg;
    DecrireException(AException, classe, msg);
    // Keeps each report on one line of the error file.
    msg.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    QString partie;
    QString prefixe;
    if (FDansSetUp || FDansTearDown) {
        partie = FDansTearDown ? QStringLiteral("TearDown") : QStringLiteral("SetUp");
        prefixe = partie + QStringLiteral(" FAILED : ");
    } else {
        // TesterCreer is reported as Creer.
        partie = QString(GetName()).remove(QStringLiteral("Tester"));
        if (classe == QStringLiteral("ETestFailure")) {
            // The failed check already said its seed; Fail below says it again, once.
            static const QRegularExpression graine(QStringLiteral("^RandSeedSetup: -?\\d+ "));
            // "RandSeedSetup: -12 texte" becomes "texte".
            msg.remove(graine);
            msg = Texte(M::ProblemeSurTest) + LibelleTest() + QStringLiteral(" : ") + msg;
        } else {
            msg = Texte(M::ProblemeAvantTests) + classe + QStringLiteral(", ") + Texte(M::ExceptionMessage) + msg;
        }
    }
    // The phase prefix goes to the file only. An error "x" in SetUp of class TTestA gives "TTestA
    // -   SetUp  -  SetUp FAILED : x", while Fail receives "x".
    if (!FichierErreursTests().isEmpty())
        AjouterLigneErreur(FichierErreursTests(), (Classe() ? Classe()->NomClasse() : QString()) + QStringLiteral("   -   ")
                                                     + partie + QStringLiteral("  -  ") + prefixe + msg);
    Fail(msg);
}

void TTestService::VerifierBase()
{
    Possede<TVerificateurBaseOV> verificateur = Creer<TVerificateurBaseOV>(
        DonnerListeNetBases().GetBaseXi(0), TypeOptionsVerification{});
    const IPtr<IOptionsVerification> options = CreerOptionsVerification(
        {TypeOptionVerification::OV_AvecMessage, TypeOptionVerification::OV_InvocationManuelle});
    // A null result means the verification has nothing to report.
    if (IPtr<IErreur> resultat = verificateur->Verifier(options.get()))
        Fail(MessageErreurComplet(resultat.get(), QStringLiteral("\r\n")));
}

void TTestService::SetUp()
{
    // Stays true if a step below throws, which lets SignalerException attribute the error to
    // SetUp.
    FDansSetUp = true;
    TTestCaseSarvex::SetUp();
    // No read/write report while the test works on bases.
    FMemAffichageTraceNetBase = OptionsLibrairies().netbase.affichageTrace;
    OptionsLibrairies().netbase.affichageTrace = false;
    // A test that sets it to false skips both the verification and the write check in TearDown.
    FVerifierBase = true;
    const TConfigurationTestService& c = Configuration();
    if (c.ModeTransaction) {
        TBaseXi* base = DonnerListeNetBases().GetBaseXi(0);
        if (!base)
            Fail(Texte(M::TransactionDejaClose));
        // The outermost transaction of the test: rolling it back returns the shared base to its
        // empty state.
        FTransactionBase = base->CreerTransaction(false);
    } else {
        if (!c.GererCacheFichierPhysique)
            FermerEtLibererBase0();
        // The temporary pointer lives until the call ends, so the raw pointer passed stays valid
        // throughout it.
        CreerBaseVide(ParametrageCreationBase().get(), c.GererCacheFichierPhysique);
        // A base read back from the image has not loaded its connected user's part itself.
        if (c.GererCacheFichierPhysique)
            if (TNetBase* net = NetBase0()) {
                (void)net->InitialiserInfosUtilisateur();
                (void)net->FaireApresChargementUtilisateur();
            }
    }
    FBaseXi = DonnerListeNetBases().GetBaseXi(0);
    FDansSetUp = false;
}

// Keeps the first failure aside, finishes the rollback and the restoring, and only then throws it
// again.
void TTestService::TearDown()
{
    FDansTearDown = true;
    const TConfigurationTestService& c = Configuration();
    std::exception_ptr echec;
    try {
        // The checks come before the rollback, which would take away the data they examine.
        if (FVerifierBase)
            VerifierBase();
        if (c.VerifierEcritureBase && FVerifierBase)
            if (TNetBase* net = NetBase0())
                if (IPtr<IErreur> resultat = net->EcrireBase(nullptr))
                    Fail(Texte(M::ErreurEcriture) + MessageErreurComplet(resultat.get(), QStringLiteral("\r\n")));
        TTestCaseSarvex::TearDown();
    } catch (...) {
        echec = std::current_exception();
    }
    // Always, even after a failed check. A transaction the test left open is rolled back first,
    // so that the next test still finds the empty base; the test fails for it below.
    auto* trans = FBaseXi ? dynamic_cast<IBaseTrans*>(DonnerListeNetBases().GetNetBase(0, nullptr)) : nullptr;
    bool transactionActive = false;
    try {
        if (c.ModeTransaction) {
            if (FTransactionBase) {
                // Works from the innermost transaction outwards. If the test left A open with B
                // inside it, B is rolled back, then A; the loop stops on the transaction SetUp
                // opened, which is rolled back last.
                while (trans) {
                    IPtr<ITransactionBase> courante = trans->GetTransactionCourante();
                    if (!courante || courante.get() == FTransactionBase.get())
                        break;
                    transactionActive = true;
                    courante->Rollback();
                }
                FTransactionBase->Rollback();
            } else {
                Fail(Texte(M::TransactionDejaClose));
            }
        }
    } catch (...) {
        // An earlier failure is kept, since a rollback error may only be its consequence.
        if (!echec)
            echec = std::current_exception();
    }
    // Restored after the rollback, so that is not traced either, and before any rethrow, so the
    // next test finds the user's option.
    OptionsLibrairies().netbase.affichageTrace = FMemAffichageTraceNetBase;
    // Also detects an open transaction in standard mode, where the loop above does not run.
    if (trans && trans->GetTransactionCourante())
        transactionActive = true;
    FBaseXi = nullptr;
    FDansTearDown = false;
    // A recorded failure takes precedence over the open transaction, since only one can be thrown.
    if (echec)
        std::rethrow_exception(echec);
    if (transactionActive)
        Fail(QString());
}

// Null by default: the empty base is then created without parameters.
IPtr<IParametrageCreationBase> TTestService::ParametrageCreationBase() const
{
    return {};
}

// Gives the names in the form TestsManquants expects.
std::set<QString> TTestService::MethodesPubliees(const TClasseTests& AClasse)
{
    std::set<QString> noms;
    for (const TMethodePubliee& m : AClasse.Methodes())
        noms.insert(QString::fromLatin1(m.Nom));
    return noms;
}

// Walks the tree down to single tests. A name found in several suites appears once, so coverage by
// one class is enough.
std::set<QString> TTestService::MethodesDeLaSuite(const TTest& ATest)
{
    if (!ATest.EstSuite())
        return {ATest.GetName()};
    std::set<QString> noms;
    for (const TTest* t : ATest.Tests())
        noms.merge(MethodesDeLaSuite(*t));
    return noms;
}

// The debugger's output: a developer's category, silent unless turned on
// (QT_LOGGING_RULES="orv.tests.debogage.debug=true"), so that the program a user starts writes
// none of the self-tests' notes on its error output.
Q_LOGGING_CATEGORY(lcSortieDebogageTests, "orv.tests.debogage", QtInfoMsg)

void TTestService::EnvoyerSortieDebogage(const QStringList& ALignes)
{
    for (const QString& ligne : ALignes)
        qCDebug(lcSortieDebogageTests).noquote() << ligne;
}

void TTestService::CreerBaseVide(IParametrageCreationBase* AParametrage, bool AGererCache)
{
    Possede<TOrdreCreerBaseVide> ordre = Creer<TOrdreCreerBaseVide>(0, AGererCache);
    ordre->SetParametrageCreationBase(AParametrage);
    IPtr<IResultat> resultat;
    // Run synchronously because SetUp reads the base at index 0 as soon as this returns.
    ordre->Executer(TComportementSynchrone::Classe(), 0, resultat);
}

} // namespace orv
