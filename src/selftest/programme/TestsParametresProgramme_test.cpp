// "Tests paramètres" in the running program on a copy of the reference base: the configuration
// dialog, then the runner on the parameter suite, whose tests pass on a copy of the base; after
// the run the user's base is open again, its file and its parameters as before the run. Unattended
// ("-OutputPathTestXML") no dialog opens and the report of the copy's run is written.

#include "selftest/programme/OutilsAutotestProgramme.h"
#include "selftest/programme/testing/MenuDeveloppeurEssai.h"

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/fichiers/GestionnaireFichier.h"
#include "data/base/NetBase.h"
#include "platform/rtl/Random.h"
#include "selftest/cadre/TestCaseSarvex.h"
#include "selftest/cadre/TestResult.h"
#include "selftest/cadre/TestSuite.h"
#include "selftest/lanceur/testing/CommandesLanceurEssai.h"
#include "selftest/lanceur/GUITestRunnerSarvex.h"
#include "selftest/services/FicheConfigurationTestService.h"
#include "selftest/services/TestService.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/parametres/ParametresEtablissementEntete.h"
#include "domain/temps/ParametresTemps.h"
#include "values/temps/Domaine.h"

#include "runtime/application/CmdLine.h"

#include <QAction>
#include <QApplication>
#include <QDomDocument>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orv;

namespace {

QByteArray OctetsFichierParametres(const QString& AFichier)
{
    QFile f(AFichier);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class TestsParametresProgramme : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Programme.Preparer());
        ASSERT_TRUE(Developpeur.Ecrit);
        FGraine = RandSeed();
        ReinitialiserStatistiquesTests();
        TTestService::ReinitialiserConfiguration();
        TTestService::DefinirDossierErreursTests(Programme.Dossier.path());
        Programme.Environnement.Extensions.push_back(ExtensionOutilsAutotest());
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
    int32_t FGraine = 0;
};

TEST_F(TestsParametresProgramme, LaCommandeOuvreLaConfigurationPuisLeLanceurSurUneCopie)
{
    QStringList fenetres;
    QByteArray originale;
    QString baseApres, texteAvant, texteApres;
    bool verrouAvant = false, verrouApres = false;
    const int32_t code = Programme.Executer(Programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        std::function<void()> surveiller;
        surveiller = [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (!w->isVisible())
                    continue;
                if (auto* fiche = dynamic_cast<TFicheConfigurationTestService*>(w)) {
                    fenetres << QStringLiteral("configuration");
                    fiche->close();
                } else if (auto* lanceur = dynamic_cast<TGUITestRunnerSarvex*>(w)) {
                    fenetres << (lanceur->Suite() ? lanceur->Suite()->GetName() : QString());
                    // The runner works on the copy, not on the user's base.
                    fenetres << (NetBaseCourante() && NetBaseCourante()->GetNomBase() != Programme.Base
                                     ? QStringLiteral("copie")
                                     : QStringLiteral("base de l'utilisateur"));
                    test::CliquerCommandeDuLanceur(*lanceur, *lanceur->RunAction);
                    if (lanceur->TestResult())
                        fenetres << QStringLiteral("%1/%2/%3")
                                        .arg(lanceur->TestResult()->RunCount())
                                        .arg(lanceur->TestResult()->FailureCount())
                                        .arg(lanceur->TestResult()->ErrorCount());
                    lanceur->close();
                    return;
                }
            }
            QTimer::singleShot(10, surveiller);
        };
        QTimer::singleShot(0, surveiller);
        originale = OctetsFichierParametres(Programme.Base);
        texteAvant = ABase.ParametresEtablissementEntete()->GetTexte(1);
        verrouAvant = ABase.ParametresTemps()->DomaineVerrouillage().EstVide();
        test::ChoisirItemDesBarres(QStringLiteral("CmdTestParametreBase"));
        if (TBaseXiOV* base = DonnerBaseXiOVCourante()) {
            baseApres = NetBaseCourante() ? NetBaseCourante()->GetNomBase() : QString();
            texteApres = base->ParametresEtablissementEntete()->GetTexte(1);
            verrouApres = base->ParametresTemps()->DomaineVerrouillage().EstVide();
        }
    });
    EXPECT_EQ(code, 0) << Programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(fenetres, (QStringList{"configuration", "TTestAutoParametresBase", "copie", "57/0/0"}));
    EXPECT_EQ(baseApres.toStdString(), Programme.Base.toStdString()) << "the user's base is open again";
    EXPECT_EQ(texteApres, texteAvant);
    EXPECT_EQ(verrouApres, verrouAvant) << "the tests' locked weeks stayed on the copy";
    // Opening this base appends the same repair of what it read each time: the reopening adds
    // that record again, the tests nothing.
    const QByteArray apres = OctetsFichierParametres(Programme.Base);
    ASSERT_GE(apres.size(), originale.size());
    EXPECT_EQ(apres.left(originale.size()), originale);
    EXPECT_TRUE(originale.endsWith(apres.mid(originale.size())));
}

} // namespace

namespace {

// Unattended: no dialog, the report written at the path given, the user's base open again.
TEST_F(TestsParametresProgramme, SansUtilisateurLeRapportXMLEstEcritSurLaCopie)
{
    const QString rapport = Programme.Dossier.filePath(QStringLiteral("TestsParametres.xml"));
    QString baseApres;
    const int32_t code = Programme.Executer(Programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        TCmdLine::DefinirArguments({QStringLiteral("orvanel"), Programme.Base, QStringLiteral("-OutputPathTestXML"), rapport});
        test::ChoisirItemDesBarres(QStringLiteral("CmdTestParametreBase"));
        baseApres = NetBaseCourante() ? NetBaseCourante()->GetNomBase() : QString();
    });
    EXPECT_EQ(code, 0) << Programme.Messages.join(QLatin1Char('|')).toStdString();
    QDomDocument document;
    ASSERT_TRUE(document.setContent(OctetsFichierParametres(rapport)));
    EXPECT_EQ(document.documentElement().attribute(QStringLiteral("total")), QStringLiteral("57"));
    EXPECT_EQ(document.documentElement().attribute(QStringLiteral("failures")), QStringLiteral("0"));
    EXPECT_EQ(baseApres.toStdString(), Programme.Base.toStdString());
}

} // namespace
