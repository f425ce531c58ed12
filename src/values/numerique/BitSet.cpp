/*
 * Implements set algebra, searches and a trace text over spans of 32-bit words. Single-element
 * writes and interval fills pass through one bounds check, and operations on two sets through one
 * size check; both raise ERangeError before a word is changed. The four operations that produce a
 * set share one word loop and differ only in the lambda they hand it. Nothing is kept between
 * calls: the words belong to the caller, and an empty span is a set without elements.
 */
#include "values/numerique/BitSet.h"

#include "platform/rtl/Exception.h"
#include "values/numerique/Messages.h"

#include <bit>

namespace orv {

namespace {

void VerifierElement(std::span<const BitSet> ASet, uint32_t ABit)
{
    // Two words give 64, so element 64 is refused and the message names 63 as the highest. The
    // subtraction below is signed, so an empty span reports -1 instead of wrapping.
    const uint64_t nombre = uint64_t(ASet.size()) * 32;
    if (ABit >= nombre)
        throw ERangeError(QString::fromUtf16(MessagesNumerique::RS_ElementHorsEnsemble)
                              .arg(ABit)
                              .arg(qint64(nombre) - 1));
}

// Comparisons, which have no result set, pass the size of A again as r.
void VerifierTailles(size_t a, size_t b, size_t r)
{
    if (a != b || a != r)
        throw ERangeError(QString::fromUtf16(MessagesNumerique::RS_EnsemblesDeTaillesDifferentes));
}

template <class Op>
void Combiner(std::span<const BitSet> A, std::span<const BitSet> B, std::span<BitSet> R, Op op)
{
    // Must come first: the loop is bounded by R alone and indexes A and B without a check.
    VerifierTailles(A.size(), B.size(), R.size());
    // Index loop: R may alias A or B, and each word is read before it is written.
    for (size_t i = 0; i < R.size(); ++i)
        R[i].Bits = op(A[i].Bits, B[i].Bits);
}

} // namespace

void TMethodesBitSet::Clear(std::span<BitSet> ASet)
{
    for (BitSet& mot : ASet)
        mot.Bits = 0;
}

bool TMethodesBitSet::IsEmpty(std::span<const BitSet> ASet)
{
    for (BitSet mot : ASet)
        if (mot.Bits != 0)
            return false;
    return true;
}

void TMethodesBitSet::Fill(std::span<BitSet> ASet, uint16_t AFirst, uint16_t ALast)
{
    // Checked before clearing, so a refused fill leaves the old elements in place. AFirst needs no
    // check of its own, being at most ALast here.
    if (ALast >= AFirst)
        VerifierElement(ASet, ALast);
    Clear(ASet);
    if (ALast < AFirst)
        return;
    // The counter is wider than the bounds: a 16-bit one would wrap after 65535 and never pass an
    // ALast of that value.
    for (uint32_t e = AFirst; e <= ALast; ++e)
        ASet[e / 32].Bits |= 1u << (e % 32);
}

void TMethodesBitSet::IncludeBit(std::span<BitSet> ASet, uint16_t ABit)
{
    VerifierElement(ASet, ABit);
    ASet[ABit / 32].Bits |= 1u << (ABit % 32);
}

void TMethodesBitSet::ExcludeBit(std::span<BitSet> ASet, uint16_t ABit)
{
    VerifierElement(ASet, ABit);
    ASet[ABit / 32].Bits &= ~(1u << (ABit % 32));
}

void TMethodesBitSet::IncludeOrExcludeBit(std::span<BitSet> ASet, uint16_t ABit, bool AInclude)
{
    if (AInclude)
        IncludeBit(ASet, ABit);
    else
        ExcludeBit(ASet, ABit);
}

bool TMethodesBitSet::BitIsIncluded(std::span<const BitSet> ASet, uint16_t ABit)
{
    const size_t mot = ABit / 32;
    // The size test stands first so that a word past the end is never read.
    return mot < ASet.size() && ((ASet[mot].Bits >> (ABit % 32)) & 1u) != 0;
}

void TMethodesBitSet::DoUnionWith(std::span<const BitSet> A, std::span<const BitSet> B, std::span<BitSet> R)
{
    Combiner(A, B, R, [](uint32_t a, uint32_t b) { return a | b; });
}

void TMethodesBitSet::DoIntersectionWith(std::span<const BitSet> A, std::span<const BitSet> B, std::span<BitSet> R)
{
    Combiner(A, B, R, [](uint32_t a, uint32_t b) { return a & b; });
}

void TMethodesBitSet::SubstractWith(std::span<const BitSet> A, std::span<const BitSet> B, std::span<BitSet> R)
{
    Combiner(A, B, R, [](uint32_t a, uint32_t b) { return a & ~b; });
}

void TMethodesBitSet::DoXORWith(std::span<const BitSet> A, std::span<const BitSet> B, std::span<BitSet> R)
{
    Combiner(A, B, R, [](uint32_t a, uint32_t b) { return a ^ b; });
}

bool TMethodesBitSet::IntersectWith(std::span<const BitSet> A, std::span<const BitSet> B)
{
    VerifierTailles(A.size(), B.size(), A.size());
    for (size_t i = 0; i < A.size(); ++i)
        if ((A[i].Bits & B[i].Bits) != 0)
            return true;
    return false;
}

bool TMethodesBitSet::IsEqualTo(std::span<const BitSet> A, std::span<const BitSet> B)
{
    VerifierTailles(A.size(), B.size(), A.size());
    for (size_t i = 0; i < A.size(); ++i)
        if (A[i].Bits != B[i].Bits)
            return false;
    return true;
}

bool TMethodesBitSet::IsSubsetOf(std::span<const BitSet> A, std::span<const BitSet> B)
{
    VerifierTailles(A.size(), B.size(), A.size());
    // A bit left in A once those of B are masked off is an element B lacks, which settles the
    // answer.
    for (size_t i = 0; i < A.size(); ++i)
        if ((A[i].Bits & ~B[i].Bits) != 0)
            return false;
    return true;
}

int32_t TMethodesBitSet::FirstBit(std::span<const BitSet> ASet)
{
    // The first non-zero word decides: for element 40, word 1 has 8 trailing zeros, giving 32 + 8.
    for (size_t i = 0; i < ASet.size(); ++i)
        if (ASet[i].Bits != 0)
            return int32_t(i * 32) + std::countr_zero(ASet[i].Bits);
    return 0;
}

int32_t TMethodesBitSet::LastBit(std::span<const BitSet> ASet)
{
    // The index is tested before it is decremented, so word 0 is visited and the unsigned value is
    // not used after wrapping. For element 40, word 1 has 23 leading zeros: 32 + 31 - 23 = 40.
    for (size_t i = ASet.size(); i-- > 0;)
        if (ASet[i].Bits != 0)
            return int32_t(i * 32) + 31 - std::countl_zero(ASet[i].Bits);
    return 0;
}

int32_t TMethodesBitSet::BitCount(std::span<const BitSet> ASet)
{
    int32_t n = 0;
    for (BitSet mot : ASet)
        n += std::popcount(mot.Bits);
    return n;
}

QString TMethodesBitSet::TraceDebug(BitSet ASet)
{
    QString texte;
    int e = 0;
    while (e < 32) {
        if (!ASet.Contient(TypeBitSetInterval(e))) {
            ++e;
            continue;
        }
        int fin = e;
        // Extends the run while the next element is present; for {0, 1, 2, 5} it stops at 2 and
        // the outer loop resumes at 3.
        while (fin + 1 < 32 && ASet.Contient(TypeBitSetInterval(fin + 1)))
            ++fin;
        if (!texte.isEmpty())
            texte += u',';
        texte += QString::number(e);
        if (fin > e)
            texte += QStringLiteral("..") + QString::number(fin);
        e = fin + 1;
    }
    return u'[' + texte + u']';
}

} // namespace orv
