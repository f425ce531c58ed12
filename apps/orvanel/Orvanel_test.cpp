// The built program, started as a user would: a second start while the first runs ends at once
// with its message and a failure code; started as a build server does, with "-UnitTests services
// -OutputPathTestXML", it runs the service tests unattended, writes their report (every suite the
// program registers, none failing) and ends.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>

namespace orv::test {
// The program's libraries are not linked here: nothing to initialise.
void InitialiserModulesExecutable() {}
} // namespace orv::test

namespace {

// One run of the executable named by ORVANEL_EXE, started by the constructor and stopped by the
// destructor, so a test that leaves early through a failed ASSERT still ends its process. Two
// objects built on the same folder share their runtime, configuration and data folders, which the
// second-start test relies on.
class TProgramme
{
public:
    TProgramme(const QString& ADossier, const QString& ABase, const QStringList& AAutres = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"),
                   QStringLiteral("offscreen:configfile=") + qEnvironmentVariable("ORV_ECRAN_ESSAI"));
        // The caller creates the "run" folder beforehand, since nothing here does. Moving these
        // folders under ADossier keeps the run apart from the settings and the instances of
        // whoever launches the tests.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), ADossier + QStringLiteral("/run"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), ADossier + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), ADossier + QStringLiteral("/data"));
        env.insert(QStringLiteral("APPDATA"), ADossier + QStringLiteral("/data"));
        FProcessus.setProcessEnvironment(env);
        FProcessus.setWorkingDirectory(ADossier);
        FProcessus.setProgram(qEnvironmentVariable("ORVANEL_EXE"));
        // The base comes first and AAutres last: the report test thus ends its command line with
        // "-UnitTests services -OutputPathTestXML" and its report folder.
        FProcessus.setArguments(QStringList{ABase, QStringLiteral("-u"), QStringLiteral("ZIR"), QStringLiteral("-autologin"),
                                            QStringLiteral("-TestsAutomatiques")}
                                + AAutres);
        // Returns without waiting for the program, so a test calls waitForStarted or
        // waitForFinished before it judges the run.
        FProcessus.start();
    }
    ~TProgramme()
    {
        // A program still running is first asked to close, then killed after 30 seconds. The last
        // wait lets the process really end before the QProcess goes and before the temporary
        // folder, declared earlier in the test and so destroyed later, is removed.
        if (FProcessus.state() != QProcess::NotRunning) {
            FProcessus.terminate();
            if (!FProcessus.waitForFinished(30000))
                FProcessus.kill();
            FProcessus.waitForFinished(30000);
        }
    }
    QProcess FProcessus;
};

} // namespace

TEST(Orvanel, UnSecondLancementSeTermineAvecSonMessage)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString run = dossier.filePath(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkpath(run));
    // The XDG rules want a runtime folder that its owner alone can enter, hence read, write and
    // execute for the owner and nothing for others.
    QFile::setPermissions(run, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString base = dossier.filePath(QStringLiteral("lycee.orv"));
    // The program opens a copy, so whatever it writes leaves the reference base as it was for the
    // other tests.
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("ORV_BASE_REFERENCE"), base));

    TProgramme premier(dossier.path(), base);
    ASSERT_TRUE(premier.FProcessus.waitForStarted(60000));
    // The first one runs once it holds its instance slot in the user's runtime folder.
    QElapsedTimer chrono;
    chrono.start();
    // Looks every 100 ms for a first entry in the folder, for two minutes at most. The folder was
    // created empty just above, so an entry can only come after the start; the assertion that
    // follows turns a timeout into a failure with the program's error output.
    while (QDir(run).isEmpty() && chrono.elapsed() < 120000 && premier.FProcessus.state() == QProcess::Running)
        QThread::msleep(100);
    ASSERT_FALSE(QDir(run).isEmpty()) << premier.FProcessus.readAllStandardError().toStdString();

    // Built while "premier" is still in scope, on the same folder, so both processes look in the
    // same runtime folder.
    TProgramme second(dossier.path(), base);
    ASSERT_TRUE(second.FProcessus.waitForFinished(120000));
    // The code alone would also accept a crash or a bad argument, so the message is required as
    // well.
    EXPECT_NE(second.FProcessus.exitCode(), 0);
    const QString erreurs = QString::fromUtf8(second.FProcessus.readAllStandardError());
    EXPECT_TRUE(erreurs.contains(QStringLiteral("Cette application ne peut être lancée qu'une seule fois sur ce poste.")))
        << erreurs.toStdString();
    EXPECT_EQ(premier.FProcessus.state(), QProcess::Running);
}

TEST(Orvanel, LesTestsDesServicesSansUtilisateurEcriventLeurRapportEtTerminentLeProgramme)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    ASSERT_TRUE(QDir().mkpath(dossier.filePath(QStringLiteral("run"))));
    QFile::setPermissions(dossier.filePath(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString base = dossier.filePath(QStringLiteral("lycee.orv"));
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("ORV_BASE_REFERENCE"), base));
    const QString rapports = dossier.filePath(QStringLiteral("rapports"));
    ASSERT_TRUE(QDir().mkpath(rapports));

    TProgramme programme(dossier.path(), base,
                         {QStringLiteral("-UnitTests"), QStringLiteral("services"), QStringLiteral("-OutputPathTestXML"), rapports});
    // No waitForStarted is needed before this: waitForFinished also waits for the start, and
    // returns false if the program could not be launched.
    ASSERT_TRUE(programme.FProcessus.waitForFinished(300000)) << "the program ends once the run is over";
    // Every suite green on the program's own test base: a run without a failure.
    EXPECT_EQ(programme.FProcessus.exitCode(), 0) << programme.FProcessus.readAllStandardError().toStdString();
    QFile rapport(QDir(rapports).filePath(QStringLiteral("TestServicesInvocables.XML")));
    ASSERT_TRUE(rapport.open(QIODevice::ReadOnly));
    const QString texte = QString::fromUtf8(rapport.readAll());
    EXPECT_TRUE(texte.contains(QStringLiteral("<test-results "))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("failures=\"0\""))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("not-run=\"0\""))) << texte.toStdString();
    // The 27 suites of the service tests, in the registry's order.
    qsizetype position = 0;
    int trouvees = 0;
    for (const char* suite : {"TTestServiceAbsenceEleve", "TTestServiceCalendrier", "TTestServiceCivilite", "TTestServiceCours",
                              "TTestServiceCursus", "TTestServiceDocumentJoint", "TTestServiceEleve", "TTestServiceEtablissement",
                              "TTestServiceGenreEtablissement", "TTestServiceFamille", "TTestServiceLettreEnvoyee",
                              "TTestServiceLettreType", "TTestServiceLieu", "TTestServiceMailType",
                              "TTestServiceMatiereCursus", "TTestServiceModule", "TTestServicePays",
                              "TTestServicePonderation", "TTestServiceProgramme", "TTestServiceProgrammeContenu",
                              "TTestServiceProvince", "TTestServiceRessource", "TTestServiceRessourceCursus",
                              "TTestServiceSMSEnvoye", "TTestServiceSMSType", "TTestServiceSousFamille",
                              "TTestServiceTypologieCours"}) {
        // Each search starts where the last suite was found, so a suite out of order counts as
        // missing. With "TTestServiceCalendrier" at 900 and "TTestServiceCivilite" at 500, the
        // search from 900 gives -1 and the check fails. The quotes in the pattern keep
        // "TTestServiceRessource" from matching "TTestServiceRessourceCursus".
        const qsizetype trouvee =
            texte.indexOf(QStringLiteral("name=\"%1\"").arg(QString::fromLatin1(suite)), position);
        EXPECT_GE(trouvee, position) << suite;
        if (trouvee >= position)
            ++trouvees;
        // A missing suite gives -1; the maximum keeps the last good position, so the suites after
        // it are still searched in order.
        position = std::max(position, trouvee);
    }
    // Goes with the list above: a suite added there or taken away changes this number too.
    EXPECT_EQ(trouvees, 27);
    // A suite's name could stand in the report with no test under it, so one test is looked for by
    // its full name.
    EXPECT_TRUE(texte.contains(QStringLiteral("TestServiceOV_Eleve.TTestServiceEleve.TesterInsererDansLaRessource")));
    EXPECT_TRUE(texte.contains(QStringLiteral("name=\"TTestsServices\""))) << texte.toStdString();
    // The course suite's protection tests run on the program's users base.
    EXPECT_TRUE(texte.contains(QStringLiteral("TTestServiceCours.TesterSupprimerLesProtections")));
    EXPECT_TRUE(texte.contains(QStringLiteral("failures=\"0\""))) << texte.toStdString();
    // A run without a single test has no failure either, so a total of zero is refused.
    EXPECT_FALSE(texte.contains(QStringLiteral("total=\"0\""))) << texte.toStdString();
}
