// Fuzz harness over the letter stream of letter templates and archives (imported "*.COU" files
// among them): the input is a letter stream, read by the application's letter with and without
// a body. A read error or a short string's error is the refusal of a malformed stream; a crash,
// a sanitizer report, another exception, a run that does not end, or a letter read that does
// not read back the same once written is a fault.

#include "mail/courrier/CourrierOV.h"

#include "core/serialisation/Stream.h"
#include "platform/rtl/Exception.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace orv;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static int argc = 1;
    static char nom[] = "fuzz_flux_courrier";
    static char* argv[] = {nom, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv); // lives as long as the fuzzing process
    return 0;
}

namespace {

// Field by field, the date by its bytes (a stored NaN reads back as itself).
bool MemeStructure(TypeStructureCourrier A, TypeStructureCourrier B)
{
    if (std::memcmp(&A.DateCreation, &B.DateCreation, sizeof(double)) != 0)
        return false;
    A.DateCreation = B.DateCreation = 0;
    return A == B;
}

void Lire(const QByteArray& ADonnees, bool AAvecCorps)
{
    TCourrierOV lettre(TContexteRubriques{}, nullptr, AAvecCorps);
    TMemoryStream flux(ADonnees);
    bool lu = false;
    try {
        lu = lettre.LireCourrier(&flux);
    } catch (const EReadError&) {
        return;
    } catch (const Exception&) {
        return; // a short string longer than its capacity (versions 102 and 103)
    }
    if (!lu)
        return;
    // What was read is written as version 203 and read back the same.
    TMemoryStream ecrit;
    if (!lettre.EcrireCourrier(&ecrit))
        std::abort();
    TCourrierOV relue(TContexteRubriques{}, nullptr, AAvecCorps);
    if (!relue.LireCourrier(&ecrit) || !MemeStructure(relue.Structure(), lettre.Structure()))
        std::abort();
    if (AAvecCorps && relue.Document()->toPlainText() != lettre.Document()->toPlainText())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize)
{
    const QByteArray donnees(reinterpret_cast<const char*>(AData), static_cast<qsizetype>(ASize));
    Lire(donnees, true);
    Lire(donnees, false);
    return 0;
}
