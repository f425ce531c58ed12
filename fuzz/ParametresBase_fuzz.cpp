// Fuzz harness over the reader of the parameter section of a timetable base: the input is the
// section's bytes, read into a base holding the nine parameter blocks. Every failure the reader
// reports is one of the program's exceptions; anything else (a crash, a sanitizer report, an
// allocation out of proportion to the input) is a fault. The seeds are sections written in each
// version branch, and damaged ones.

#include "storage/testing/BaseParametresEssai.h"
#include "storage/parametres/Module.h"

#include <cstddef>
#include <cstdint>

using namespace orv;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitialiserModule_storage_parametres();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
    const QByteArray section(reinterpret_cast<const char*>(AData), static_cast<qsizetype>(ATaille));
    test::TBaseParametresEssai base;
    try {
        (void)base.Lire(section);
    } catch (const Exception&) {
        // A reported failure.
    }
    return 0;
}
