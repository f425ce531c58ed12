// Fuzz harness over the RTF reader of the editor frame: the input is an RTF file. It is read
// into a text document under the default limits and under tight ones. A crash, a sanitizer
// report, an exception or a run that does not end is a fault.

#include "platform/richtext/LecteurRtf.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>

using namespace orv;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static int argc = 1;
    static char nom[] = "fuzz_lecteur_rtf";
    static char* argv[] = {nom, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv); // lives as long as the fuzzing process
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize)
{
    const QByteArray donnees(reinterpret_cast<const char*>(AData), static_cast<qsizetype>(ASize));
    {
        QTextDocument document;
        LireRtf(donnees, document);
    }
    TLimitesLecteurRtf limites;
    limites.ProfondeurMax = 3;
    limites.CouleursMax = 2;
    QTextDocument document;
    LireRtf(donnees, document, limites);
    return 0;
}
