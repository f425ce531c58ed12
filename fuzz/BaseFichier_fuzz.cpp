// Fuzz harness over the reader of single-file bases: the input is the whole image of a base file,
// read into the test base (two tables, two parameter blocks, signature 2120) as a base read from a
// stream (the product of its format known, as when opened from its file): headers, parameters
// section, data item sections and command records replayed; a version field of any value chooses
// the layouts read. Every failure the reader reports is one of the program's exceptions; anything
// else (a crash, a sanitizer report, an allocation out of proportion to the input) is a fault.

#include "data/testing/BaseFichierEssai.h"
#include "data/monofichier/Module.h"

#include <cstddef>
#include <cstdint>

using namespace orv;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitialiserModule_data_monofichier();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
    const QByteArray image(reinterpret_cast<const char*>(AData), static_cast<qsizetype>(ATaille));
    test::TBaseFichierEssai base;
    // As a base opened from its file: the product of its format is known before its version is
    // read, so that an old version field gives the old layouts of that product.
    base.Net->SetProduitLu(TypeProduitSarvex::PSX_OV);
    try {
        (void)base.LireImage(image);
    } catch (const Exception&) {
        // A reported failure.
    }
    return 0;
}
