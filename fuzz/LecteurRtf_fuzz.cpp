// Fuzz harness over the RTF reader of the editor frame: the input is an RTF file. It is read
// into a text document under the default limits and under tight ones, the second time with its
// header and footer read into documents of their own. A crash, a sanitizer
// report, an exception or a run that does not end is a fault.

#include "platform/richtext/EntetePiedRtf.h"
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
    QTextDocument entete;
    QTextDocument pied;
    const TEntetePiedRtf entetePied{&entete, &pied};
    LireRtf(donnees, document, limites, nullptr, &entetePied);
    return 0;
}
