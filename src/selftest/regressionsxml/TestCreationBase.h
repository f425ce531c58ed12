#pragma once
// TTestCreationBase: the regression check of one XML test base. A new base is made from the
// document's base information, the document is written into it, and the base read back must
// give the same parameters and the same resources, diagnostics included; what differs goes to
// the log. A folder of test bases is one suite, a sub-suite per file:
//
//   Possede<TTestSuite> s = CreerSuiteCorrespondanceDiagnostiques(fichiers, generateur, log, temp);
//   TTestResult r;  r.Run(*s);
//
// Threads: the thread that runs the tests (the user-interface thread: bases open in it).

#include "selftest/cadre/TestCase.h"
#include "selftest/cadre/TestSuite.h"

#include "platform/rtl/Possede.h"

#include <QString>
#include <QStringList>

namespace orv {

class TGenerateurCorrespondance;

class TTestCreationBase : public TTestCase
{
    ORV_TESTS_PUBLIES(TTestCreationBase, TestCorrespondanceDiagnostiques)

    TTestCreationBase() = default;
    // The tested document, the generator (not owned), the log (empty: none) and the folder of
    // the base made for the check. True.
    bool SetParametreBase(const QString& AFichier, TGenerateurCorrespondance* AGenerateur, const QString& ALog,
                          const QString& ADossierTemp);
    void TestCorrespondanceDiagnostiques();

    const QString& Fichier() const { return FFichier; }
    const QString& Dest() const { return FDest; }

private:
    QString FFichier;
    QString FDest;
    QString FLog;
    TGenerateurCorrespondance* FGenerateur = nullptr;
};

// "Tests de Correspondance des diagnostiques": one sub-suite per file, named after it.
Possede<TTestSuite> CreerSuiteCorrespondanceDiagnostiques(const QStringList& AFichiers,
                                                          TGenerateurCorrespondance& AGenerateur, const QString& ALog,
                                                          const QString& ADossierTemp);

} // namespace orv
