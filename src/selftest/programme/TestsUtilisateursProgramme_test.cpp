// "Tests services base utilisateurs" in the running program: the runner opens on the users-base
// suite, which runs on a copy of the users file; the live users file is unchanged after and the
// live users base holds no test account.

#include "selftest/programme/OutilsAutotestProgramme.h"
#include "selftest/programme/testing/MenuDeveloppeurEssai.h"

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "data/utilisateurs/GestionBaseUtilisateurs.h"
#include "platform/rtl/Random.h"
#include "selftest/cadre/TestFailure.h"
#include "selftest/cadre/TestResult.h"
#include "selftest/cadre/TestSuite.h"
#include "selftest/lanceur/testing/CommandesLanceurEssai.h"
#include "selftest/lanceur/GUITestRunnerSarvex.h"
#include "selftest/utilisateurs/TestServicesBaseUtilisateurs.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/XiUtilisateur.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// A file that can't be opened gives an empty array, just as an empty file would, so equal results
// alone don't prove that anything was read.
QByteArray OctetsFichierUtilisateurs(const QString& AFichier)
{
    QFile f(AFichier);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The names are sorted so that two readings compare equal whatever the order of the articles.
// Duplicates are kept, and with no table the list is empty.
QStringList NomsUtilisateursLive()
{
    QStringList noms;
    if (TXiUtilisateur* t = DonnerTableUtilisateurs())
        for (const uint32_t n : t->NumerosArticles())
            noms << t->Get(n).NomUtilisateur;
    noms.sort();
    return noms;
}

TEST(TestsUtilisateursProgramme, LaCommandeOuvreLeLanceurSurUneCopieDuFichierDesUtilisateurs)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    // The developer menus on show, as on a developer's machine.
    test::TMenuDeveloppeurEssai developpeur(programme.Dossier.filePath(QStringLiteral("reglages")));
    ASSERT_TRUE(developpeur.Ecrit);
    // Kept and put back after the run, so the seed is the same on leaving the test whatever was
    // drawn meanwhile.
    const int32_t graine = RandSeed();
    programme.Environnement.Extensions.push_back(ExtensionOutilsAutotest());
    QStringList vus, echecs, avant, apres;
    QString fichier;
    QByteArray originale;
    // Starts true so that the check below fails if the body never gets to set it.
    bool enTestApres = true;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        // Declared before it is assigned because the lambda captures it by reference to arm itself
        // again. It has to outlive every pending timer.
        std::function<void()> surveiller;
        surveiller = [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* lanceur = dynamic_cast<TGUITestRunnerSarvex*>(w);
                if (!lanceur || !lanceur->isVisible())
                    continue;
                vus << (lanceur->Suite() ? lanceur->Suite()->GetName() : QString());
                // The runner works on the copy.
                vus << (BaseUtilisateursEnTest() && BaseUtilisateursEnTest() != DonnerBaseUtilisateurs()
                            ? QStringLiteral("copie")
                            : QStringLiteral("base vivante"));
                // The result is read straight after, so the run must be over when this click
                // returns. Without a result, "vus" stays at two entries and the comparison fails.
                test::CliquerCommandeDuLanceur(*lanceur, *lanceur->RunAction);
                if (const TTestResult* r = lanceur->TestResult()) {
                    vus << QString::number(r->RunCount());
                    for (const auto& f : r->Failures())
                        echecs << f->FailedTest().GetName();
                    for (const auto& e : r->Errors())
                        echecs << e->FailedTest().GetName();
                }
                // Returning without arming another timer ends the watch, so the suite is run once.
                lanceur->close();
                return;
            }
            // Reached only when no visible runner was found: look again in 10 ms.
            QTimer::singleShot(10, surveiller);
        };
        // Armed before the command is chosen, so that the watch can work from whatever event loop
        // runs while the command is under way.
        QTimer::singleShot(0, surveiller);
        // The file's bytes and the names are taken before the command, as the reference for the
        // checks after the run.
        fichier = DonnerGestionBaseUtilisateurs()->GetNomFichier();
        originale = OctetsFichierUtilisateurs(fichier);
        avant = NomsUtilisateursLive();
        test::ChoisirItemDesBarres(QStringLiteral("CmdTestServicesBaseUtilisateurs"));
        apres = NomsUtilisateursLive();
        enTestApres = BaseUtilisateursEnTest() != nullptr;
    });
    SetRandSeed(graine);
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    // In order: the suite's name, the base in use, the number of tests run. A second pass of the
    // watch would add entries and fail here.
    EXPECT_EQ(vus, (QStringList{"TTestServicesBaseUtilisateurs", "copie", "26"}));
    // The guest is connected: only the supervisor may change another user's password.
    EXPECT_EQ(echecs, QStringList{"TestModifierMotDePasseUtilisateur"});
    EXPECT_FALSE(enTestApres);
    // Guards the next check: two failed readings would both be empty and compare equal.
    EXPECT_FALSE(originale.isEmpty());
    EXPECT_EQ(OctetsFichierUtilisateurs(fichier), originale) << "the live users file is unchanged";
    EXPECT_EQ(apres, avant) << "the live users base holds no test account";
}

} // namespace
