// Fuzz harness over the answers of the maker's news service: the input is the body of an HTTP
// answer, read as the news client reads its SOAP envelope (the answer's "Reponse", nested or
// not, or a fault's text). A text that is no envelope is the client's invalid-envelope failure;
// an envelope read gives its text, and a fault always has one. A crash, a sanitizer report, an
// exception, a run that does not end (a document nested deep enough to exhaust the stack
// included), or a fault read without its text is a fault.

#include "app/infosdyn/ClientSoapInfos.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace orv;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static int argc = 1;
    static char nom[] = "fuzz_enveloppes_infos";
    static char* argv[] = {nom, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
    const QByteArray corps(reinterpret_cast<const char*>(AData), qsizetype(ATaille));
    const TStatutOu<TEnveloppeSoapLue> lue = LireEnveloppeSoapInfos(corps);
    if (!lue) {
        if (lue.Message().isEmpty())
            std::abort(); // a refusal that says nothing
        return 0;
    }
    if (lue.Valeur().Faute && lue.Valeur().Texte.isEmpty())
        std::abort();
    return 0;
}
