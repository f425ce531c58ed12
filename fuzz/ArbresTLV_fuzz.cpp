// Fuzz harness over the type-length-value reader of property trees. The input is the stream.
// Whatever the reader keeps (a whole tree, or what it read before a refusal) is written back and
// read again: the second writing must give the same bytes, and reading bytes of our own writer
// must never fail. A crash, a sanitizer report, a stack exhausted by a deep tree or a refusal of
// our own bytes is a fault.

#include "core/proprietes/SauvegardeurTLV.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace orv;

namespace {

QByteArray EcrireArbreTLV(const TProprietes& AArbre)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    TSauvegardeurTLV::EcrireTLV(&AArbre, &b);
    return b.data();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
    QBuffer flux;
    flux.setData(reinterpret_cast<const char*>(AData), static_cast<qsizetype>(ATaille));
    flux.open(QIODevice::ReadOnly);
    TProprietes lu;
    try {
        TSauvegardeurTLV::LireTLV(lu, &flux);
    } catch (const Exception&) {
        // A refused stream: what was read before the refusal stays and is checked below.
    }
    QByteArray premier;
    try {
        premier = EcrireArbreTLV(lu);
    } catch (const Exception&) {
        return 0; // a tree the writer refuses (an empty name) is not written
    }
    QBuffer relecture;
    relecture.setData(premier);
    relecture.open(QIODevice::ReadOnly);
    TProprietes relu;
    try {
        TSauvegardeurTLV::LireTLV(relu, &relecture);
    } catch (const Exception&) {
        std::abort(); // our own bytes refused
    }
    if (relecture.bytesAvailable() != 0 || EcrireArbreTLV(relu) != premier)
        std::abort(); // a tree that does not survive its own round trip
    return 0;
}
