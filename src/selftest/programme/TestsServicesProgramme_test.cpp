// "Tests des services" in the running program, on a copy of the reference base, with a suite of
// two tests handed to the provider, and "Tests du calculateur" over its registry: unattended ("-OutputPathTestXML") the report is written and
// read back, the failure reaches the exit code; from the menu the configuration dialog opens,
// then the runner, which runs the suite. The user's base is closed first and its file is
// unchanged; after the run no base is open.

#include "selftest/programme/OutilsAutotestProgramme.h"
#include "selftest/programme/testing/MenuDeveloppeurEssai.h"

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "domain/referentiel/ModaliteAdmission.h"
#include "platform/rtl/Random.h"
#include "runtime/application/CmdLine.h"
#include "selftest/cadre/TestCaseSarvex.h"
#include "selftest/cadre/TestResult.h"
#include "selftest/lanceur/testing/CommandesLanceurEssai.h"
#include "selftest/lanceur/GUITestRunnerSarvex.h"
#include "selftest/services/FicheConfigurationTestService.h"
#include "selftest/services/TestService.h"
#include "selftest/services/TestServiceOV.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiUtilisateur.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orv;

namespace {

QStringList& Vus()
{
    static QStringList vus;
    return vus;
}

class TCasProgramme : public TTestService
{
    ORV_TESTS_PUBLIES(TCasProgramme, TesterCreer, TesterEchouer)
    void TesterCreer()
    {
        auto* base = dynamic_cast<TBaseXiOV*>(BaseXi());
        CheckNotNull(base);
        const uint32_t avant = base->XiModaliteAdmission()->NombreArticles();
        TypeModaliteAdmission m;
        base->XiModaliteAdmission()->InitialiserArticle(m);
        m.Libelle = TypeChaineCourte<60>(QStringLiteral("Sur dossier"));
        (void)base->XiModaliteAdmission()->CreerCS(m);
        CheckEquals(avant + 1, base->XiModaliteAdmission()->NombreArticles());
        Vus() << QStringLiteral("creer:%1").arg(avant);
    }
    void TesterEchouer() { Check(false, QStringLiteral("échec voulu")); }
};

// Tests that make the modifying user and his groups in the program's users base; the second
// fails once it has.
class TCasModifiantsProgramme : public TTestServiceOV
{
    ORV_TESTS_PUBLIES(TCasModifiantsProgramme, TesterModifiant, TesterModifiantPuisEchouer)
    void TesterModifiant()
    {
        Check(CreerUtilisateurModifiant() != 0 && CreerGroupeUtilisateursModifiant() != 0,
              QStringLiteral("copies du modifiant"));
        Check(DonnerTableUtilisateurs()->NumeroDeNom(QStringLiteral("Modifiant (tests unitaires)")) != 0,
              QStringLiteral("modifiant dans la base des utilisateurs"));
        Vus() << QStringLiteral("modifiant");
    }
    void TesterModifiantPuisEchouer()
    {
        (void)CreerUtilisateurModifiant();
        (void)CreerGroupeUtilisateursModifiant();
        Vus() << QStringLiteral("modifiant puis échec");
        Check(false, QStringLiteral("échec voulu"));
    }
};

// The users and the groups of the program's users base, by name.
QStringList NomsUtilisateursEtGroupes()
{
    QStringList noms;
    if (TXiUtilisateur* utilisateurs = DonnerTableUtilisateurs())
        for (const uint32_t n : utilisateurs->NumerosArticles())
            noms << utilisateurs->Get(n).NomUtilisateur;
    if (TXiGroupeUtilisateurs* groupes = DonnerTableGroupesUtilisateurs())
        for (const uint32_t n : groupes->NumerosArticles())
            noms << groupes->Get(n).Nom;
    return noms;
}

QByteArray LireOctets(const QString& AFichier)
{
    QFile f(AFichier);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class TestsServicesProgramme : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Programme.Preparer());
        ASSERT_TRUE(Developpeur.Ecrit);
        Vus().clear();
        FGraine = RandSeed();
        ReinitialiserStatistiquesTests();
        TTestService::ReinitialiserConfiguration();
        TTestService::DefinirDossierErreursTests(Programme.Dossier.path());
        Fournisseur->AjouterSuite([] { return Possede<TTest>(TTestSuite::DeClasse<TCasProgramme>()); });
        TEnvironnementIdentite identite;
        identite.FichierRapport = Programme.Dossier.filePath(QStringLiteral("identite.txt"));
        Programme.Environnement.Extensions.push_back(
            ExtensionOutilsAutotest(identite, EnvironnementComparaisonProgramme(), IPtr<IFournisseurSuitesTests>(Fournisseur.get())));
    }
    void TearDown() override
    {
        TTestService::ReinitialiserConfiguration();
        TTestService::DefinirDossierErreursTests(QString());
        ReinitialiserStatistiquesTests();
        SetRandSeed(FGraine);
    }

    test::TProgrammeSurBaseEssai Programme{mrYes};
    // The developer menus on show, as on a developer's machine.
    test::TMenuDeveloppeurEssai Developpeur{Programme.Dossier.filePath(QStringLiteral("reglages"))};
    IPtr<TFournisseurSuitesTests> Fournisseur{CreerPartage<TFournisseurSuitesTests>()};
    QByteArray Originale;
    int32_t FGraine = 0;
};

TEST_F(TestsServicesProgramme, SansUtilisateurLeRapportXMLEstEcritEtLesEchecsFontLeCodeDeSortie)
{
    const QString dossier = Programme.Dossier.filePath(QStringLiteral("rapports"));
    QDir().mkpath(dossier);
    bool baseApres = true;
    const int32_t code = Programme.Executer(Programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        TCmdLine::DefinirArguments({QStringLiteral("orvanel"), Programme.Base, QStringLiteral("-OutputPathTestXML"), dossier});
        // The file as the opened program holds it: the run must not write it.
        Originale = LireOctets(Programme.Base);
        test::ChoisirItemDesBarres(QStringLiteral("CmdTestsServices"));
        baseApres = EstNetBaseChargee(0);
    });
    EXPECT_EQ(code, 1) << "one failure" << Programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(baseApres) << "no base open after the run";
    EXPECT_EQ(Vus().size(), 1);
    EXPECT_TRUE(TTestService::Configuration().ModeTransaction);
    QDomDocument rapport;
    ASSERT_TRUE(rapport.setContent(LireOctets(QDir(dossier).filePath(QStringLiteral("TestServicesInvocables.XML")))));
    const QDomElement racine = rapport.documentElement();
    EXPECT_EQ(racine.tagName(), QStringLiteral("test-results"));
    EXPECT_EQ(racine.attribute(QStringLiteral("total")), QStringLiteral("2"));
    EXPECT_EQ(racine.attribute(QStringLiteral("failures")), QStringLiteral("1"));
    QStringList noms;
    const QDomNodeList cas = rapport.elementsByTagName(QStringLiteral("test-case"));
    for (int i = 0; i < cas.size(); ++i)
        noms << cas.at(i).toElement().attribute(QStringLiteral("name"));
    EXPECT_EQ(noms, (QStringList{"TestsServicesProgramme_test.TCasProgramme.TesterCreer",
                                 "TestsServicesProgramme_test.TCasProgramme.TesterEchouer"}));
    EXPECT_EQ(LireOctets(Programme.Base), Originale) << "the user's base is left as it was on disk";
}

// "-UnitTests services": the unattended run writes its report and closes the program; the tests
// that made the modifying user and his groups in the program's users base, the failed one too,
// leave the users file with the users and groups it held before, which the next start reads.
TEST_F(TestsServicesProgramme, LaCampagneSansSurveillanceRendLeFichierDesUtilisateursCommeAvant)
{
    Fournisseur->AjouterSuite([] { return Possede<TTest>(TTestSuite::DeClasse<TCasModifiantsProgramme>()); });
    QStringList avant, apres;
    ASSERT_EQ(Programme.Executer(Programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) { avant = NomsUtilisateursEtGroupes(); }), 0);
    ASSERT_TRUE(Programme.BaseOuverte);
    ASSERT_FALSE(avant.isEmpty());
    const QString dossier = Programme.Dossier.filePath(QStringLiteral("rapports"));
    QDir().mkpath(dossier);
    Programme.Arguments = {QStringLiteral("-UnitTests"), QStringLiteral("services"), QStringLiteral("-OutputPathTestXML"),
                           dossier};
    const int32_t code = Programme.Executer(Programme.Base, [](TNetBaseTrans&, TBaseXiOV&) {});
    Programme.Arguments.clear();
    // The failure of each suite.
    EXPECT_EQ(code, 2) << Programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Vus().filter(QStringLiteral("modifiant")), (QStringList{"modifiant", "modifiant puis échec"}));
    EXPECT_TRUE(QFile::exists(QDir(dossier).filePath(QStringLiteral("TestServicesInvocables.XML"))));
    ASSERT_EQ(Programme.Executer(Programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) { apres = NomsUtilisateursEtGroupes(); }), 0);
    EXPECT_EQ(apres.join(QLatin1Char('|')).toStdString(), avant.join(QLatin1Char('|')).toStdString());
    EXPECT_FALSE(apres.contains(QStringLiteral("Modifiant (tests unitaires)")));
}

TEST_F(TestsServicesProgramme, LaCommandeOuvreLaConfigurationPuisLeLanceur)
{
    QStringList fenetres;
    bool baseApres = true;
    const int32_t code = Programme.Executer(Programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        // The dialog, then the runner: each closed once seen, the runner after a run.
        std::function<void()> surveiller;
        surveiller = [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (!w->isVisible())
                    continue;
                if (auto* fiche = dynamic_cast<TFicheConfigurationTestService*>(w)) {
                    fenetres << QStringLiteral("configuration");
                    fiche->close();
                } else if (auto* lanceur = dynamic_cast<TGUITestRunnerSarvex*>(w)) {
                    fenetres << QStringLiteral("lanceur");
                    test::CliquerCommandeDuLanceur(*lanceur, *lanceur->RunAction);
                    if (lanceur->TestResult())
                        fenetres << QStringLiteral("%1/%2").arg(lanceur->TestResult()->RunCount()).arg(
                            lanceur->TestResult()->FailureCount());
                    lanceur->close();
                    return;
                }
            }
            QTimer::singleShot(10, surveiller);
        };
        QTimer::singleShot(0, surveiller);
        // The file as the opened program holds it: the run must not write it.
        Originale = LireOctets(Programme.Base);
        test::ChoisirItemDesBarres(QStringLiteral("CmdTestsServices"));
        baseApres = EstNetBaseChargee(0);
    });
    EXPECT_EQ(code, 0) << Programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(fenetres, (QStringList{"configuration", "lanceur", "2/1"}));
    EXPECT_TRUE(TTestService::Configuration().ModeTransaction) << "the dialog's states";
    EXPECT_TRUE(TTestService::Configuration().GererCacheFichierPhysique);
    EXPECT_FALSE(baseApres);
    EXPECT_EQ(LireOctets(Programme.Base), Originale);
}

// "Tests du calculateur": the user's base closed first (its file unchanged), then the runner over
// the calculation registry, whose nine tests pass on the empty test base; after the run no base
// is open.
TEST_F(TestsServicesProgramme, LesTestsDuCalculateurOuvrentLeLanceurSurLeurRegistre)
{
    QStringList vus;
    bool baseApres = true;
    const int32_t code = Programme.Executer(Programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        std::function<void()> surveiller;
        surveiller = [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* lanceur = dynamic_cast<TGUITestRunnerSarvex*>(w);
                if (!lanceur || !lanceur->isVisible())
                    continue;
                vus << (lanceur->Suite() ? lanceur->Suite()->GetName() : QString());
                test::CliquerCommandeDuLanceur(*lanceur, *lanceur->RunAction);
                if (lanceur->TestResult())
                    vus << QStringLiteral("%1/%2/%3")
                               .arg(lanceur->TestResult()->RunCount())
                               .arg(lanceur->TestResult()->FailureCount())
                               .arg(lanceur->TestResult()->ErrorCount());
                lanceur->close();
                return;
            }
            QTimer::singleShot(10, surveiller);
        };
        QTimer::singleShot(0, surveiller);
        Originale = LireOctets(Programme.Base);
        test::ChoisirItemDesBarres(QStringLiteral("CmdTestsCalcul"));
        baseApres = EstNetBaseChargee(0);
    });
    EXPECT_EQ(code, 0) << Programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(vus, (QStringList{"TTestsCalcul", "9/0/0"}));
    EXPECT_FALSE(baseApres);
    EXPECT_EQ(LireOctets(Programme.Base), Originale);
}

} // namespace
