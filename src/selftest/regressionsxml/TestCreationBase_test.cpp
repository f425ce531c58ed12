// The suite of a list of XML test bases: one sub-suite per file, named after it; a missing file
// fails on its first check only, and the run goes on to the next file.

#include "selftest/regressionsxml/TestCreationBase.h"

#include "selftest/basexml/GenerateurAbsOV.h"
#include "selftest/cadre/TestFailure.h"
#include "selftest/cadre/TestResult.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(TestCreationBase, UnFichierAbsentEchoueSurSaPremiereVerification)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    int fermetures = 0;
    TEnvironnementGenerateurAbsOV e;
    e.FermerBase = [&fermetures] {
        ++fermetures;
        return true;
    };
    TGenerateurAbsOV g(std::move(e));
    const QString absent1 = dossier.filePath(QStringLiteral("absent1.xml"));
    const QString absent2 = dossier.filePath(QStringLiteral("absent2.xml"));
    Possede<TTestSuite> suite = CreerSuiteCorrespondanceDiagnostiques({absent1, absent2}, g, QString(), dossier.path());
    EXPECT_EQ(suite->GetName().toStdString(), "Tests de Correspondance des diagnostiques");
    ASSERT_EQ(suite->Tests().size(), 2u);
    EXPECT_EQ(suite->Tests()[0]->GetName().toStdString(), "absent1.xml");
    EXPECT_EQ(suite->CountTestCases(), 2);
    TTestResult r;
    r.Run(*suite);
    EXPECT_EQ(r.RunCount(), 2);
    EXPECT_EQ(r.ErrorCount(), 0);
    ASSERT_EQ(r.FailureCount(), 2);
    EXPECT_EQ(r.Failures()[0]->ThrownExceptionMessage().toStdString(), ("Fichier " + absent1 + " existant").toStdString());
    EXPECT_EQ(r.Failures()[1]->ThrownExceptionMessage().toStdString(), ("Fichier " + absent2 + " existant").toStdString());
    // Nothing was opened: the check ended before its clean-up was set.
    EXPECT_EQ(fermetures, 0);
}

} // namespace
} // namespace orv
