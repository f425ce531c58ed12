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
//
// `selftest/regressionsxml` holds the operations on test bases (`RoutinesBaseXML.h`) and
// `TTestCreationBase`, the check of one document as a test case of the floor's framework; a check
// that could not be made (the choice cancelled, no base created) answers false with a record, never
// true, and the window's check reads the document with its diagnostics so that it compares them.
// The repository's test bases are `src/selftest/basexml/testdata/*.xml`; the test
// `RegressionsXMLDuDepot` runs the suite over them in the program on a copy of the reference base,
// so a solver change that alters a diagnostic fails it; `ORV_REGENERER_BASES_XML=1` writes them
// again from the current solver first.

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
