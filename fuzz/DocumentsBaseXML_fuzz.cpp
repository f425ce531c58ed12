// Fuzz harness over the XML test bases and their correspondence documents, as the window
// "Duplication/XML" reads them: the input is a document, read again through the edition's
// correspondence (its base information and every container kind) and written out, and
// anonymised. A document that is not XML, or a value the document's rules refuse, raises one of
// the program's exceptions: the refusal. What one reading writes reads again to the same bytes,
// and a document anonymised twice is its own again, so that twice more gives the same bytes (ROT13
// twice is no change). A crash, a sanitizer report, another exception, a run that does not end,
// or a document that does not survive its own round trip is a fault.

#include "platform/rtl/Exception.h"
#include "selftest/basexml/GenerateurAbsOV.h"
#include "selftest/regressionsxml/RoutinesBaseXML.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

using namespace orv;

namespace {

using TOperationBaseXMLFuzz = void (*)(QIODevice&, QIODevice&, TGenerateurCorrespondance&);

// The operation's output, or nothing when the document was refused.
std::optional<QByteArray> PasserBaseXMLFuzz(const QByteArray& AEntree, TOperationBaseXMLFuzz AOperation)
{
    QByteArray entree = AEntree;
    QBuffer lecture(&entree);
    lecture.open(QIODevice::ReadOnly);
    QByteArray sortie;
    QBuffer ecriture(&sortie);
    ecriture.open(QIODevice::WriteOnly);
    TGenerateurAbsOV generateur;
    try {
        AOperation(lecture, ecriture, generateur);
    } catch (const Exception&) {
        return std::nullopt;
    }
    ecriture.close();
    return sortie;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static int argc = 1;
    static char nom[] = "fuzz_documents_base_xml";
    static char* argv[] = {nom, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("orv.*=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
    const QByteArray document(reinterpret_cast<const char*>(AData), qsizetype(ATaille));
    // Our own writing reads again without a refusal, to the same bytes.
    if (const std::optional<QByteArray> relu = PasserBaseXMLFuzz(document, &RelireEcrireXML))
        if (PasserBaseXMLFuzz(*relu, &RelireEcrireXML) != relu)
            std::abort();
    const std::optional<QByteArray> anonyme = PasserBaseXMLFuzz(document, &AnonymiserXML);
    if (!anonyme)
        return 0;
    const std::optional<QByteArray> clair = PasserBaseXMLFuzz(*anonyme, &AnonymiserXML);
    if (!clair)
        std::abort();
    const std::optional<QByteArray> encore = PasserBaseXMLFuzz(*clair, &AnonymiserXML);
    if (!encore || PasserBaseXMLFuzz(*encore, &AnonymiserXML) != clair)
        std::abort();
    return 0;
}
