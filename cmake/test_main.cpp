// The entry point of every test executable, built once as orv_test_main (QCoreApplication) and
// once as orv_test_main_gui (QApplication, ORV_TEST_GUI): gives the run folders of its own,
// starts Qt (widget tests with the pinned fonts), runs the executable's module initialisers (explicit, in dependency order), then
// GoogleTest. What differs between executables is one generated line (cmake/Orvanel.cmake):
// the definition of orv::test::InitialiserModulesExecutable, which calls the library's
// InitialiserModule_<name> when it has one.
#include <gtest/gtest.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#if ORV_TEST_GUI
#include "controls/testing/PolicesFigeesEssai.h"

#include <QApplication>
using OrvTestApp = QApplication;
#else
#include <QCoreApplication>
using OrvTestApp = QCoreApplication;
#endif

namespace orv::test {
// Defined by the executable's generated source.
void InitialiserModulesExecutable();
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The run's own temporary, runtime, data, settings and cache folders, removed at the end:
    // the tests leave nothing in the machine's temporary folder and never touch the user's.
    QTemporaryDir racine;
    if (!racine.isValid())
        return 1;
    const struct { const char* Variable; const char* Dossier; } dossiers[] = {
        {"TMPDIR", "tmp"}, {"TEMP", "tmp"}, {"XDG_RUNTIME_DIR", "run"}, {"XDG_DATA_HOME", "data"},
        {"XDG_CONFIG_HOME", "config"}, {"XDG_CACHE_HOME", "cache"}};
    for (const auto& d : dossiers) {
        const QString chemin = racine.filePath(QString::fromLatin1(d.Dossier));
        QDir().mkpath(chemin);
        QFile::setPermissions(chemin, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv(d.Variable, QFile::encodeName(chemin));
    }
    OrvTestApp app(argc, argv);
#if ORV_TEST_GUI
    // Widgets and pictures are drawn with the project's pinned fonts, whatever the machine has.
    if (!orv::test::FigerPolicesEcranEssai())
        std::fprintf(stderr, "Polices d'essai absentes de %s : lancez scripts/setup\n", orv::test::DossierPolicesEssai);
#endif
    orv::test::InitialiserModulesExecutable();
    return RUN_ALL_TESTS();
}
