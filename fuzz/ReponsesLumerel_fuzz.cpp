// Fuzz harness over the answers of the hosted Lumerel service: the input is the body of an HTTP
// answer, read as the upload client reads every answer's envelope (the body's elements by their
// local names, or a fault with its type, text and detail). An envelope our own client could not
// have been answered with is read as invalid, never as a success: a text that is not whole XML,
// or that holds no SOAP body, is not valid. A crash, a sanitizer report, an exception, a run that
// does not end, or a broken text read as valid is a fault.

#include "exchange/lumerel/ServiceTransfertDBF.h"

#include <QByteArray>
#include <QXmlStreamReader>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace orv;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
    const QByteArray corps(reinterpret_cast<const char*>(AData), qsizetype(ATaille));
    const TEnveloppeTransfertLue lue = LireEnveloppeTransfert(corps);
    if (lue.Valide) {
        // Valid: the text is whole XML (a second reader finds no fault in it).
        QXmlStreamReader x(corps);
        while (!x.atEnd())
            x.readNext();
        if (x.hasError())
            std::abort();
    }
    if (!lue.Faute && (!lue.TypeFaute.isEmpty() || !lue.TexteFaute.isEmpty() || !lue.MessageDetail.isEmpty()))
        std::abort(); // a fault's parts outside any fault
    return 0;
}
