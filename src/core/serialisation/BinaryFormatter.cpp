/*
 * Encodes and decodes values as bytes on the stream that GetStream() returns. Fixed-size values go
 * through WriteBuffer and ReadBuffer, while strings and streams write a raw count and then copy
 * their content in chunks. Descriptor-driven values are split by kind in PrmWrite and PrmRead,
 * which call themselves for array elements. The sized variant overrides the buffer pair to add a
 * length, and overrides GetStream() so that an open block diverts all this traffic into a memory
 * buffer. Starting and ending calls must therefore be paired, innermost block first.
 */
#include "core/serialisation/BinaryFormatter.h"

#include "platform/rtl/Extended.h"
#include "core/serialisation/Messages.h"
#include "core/serialisation/Stream.h"
#include "platform/rtl/Possede.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <limits>

namespace orv {

using namespace serialisation;

namespace {

constexpr int64_t CTailleTampon = 64 * 1024;
// The largest element count a dynamic array read accepts; elements that take no byte in the
// stream (comp, currency) are not bounded by the bytes left, so their arrays get a far lower cap.
constexpr int64_t CMaxElementsTableau = 64 * 1024 * 1024;
// With no bytes to measure against, this cap alone limits the allocation: a stored count of 65537
// currency elements is refused.
constexpr int64_t CMaxElementsSansOctets = 64 * 1024;

template <class T>
void VersLE(T AValeur, uint8_t* ADestination)
{
    qToLittleEndian<T>(AValeur, ADestination);
}

template <class T>
T DepuisLE(const uint8_t* ASource)
{
    return qFromLittleEndian<T>(ASource);
}

// The ordinal of an enumeration value, taken with the type's storage width.
uint32_t LireOrdinal(const void* AValeur, int ATaille)
{
    // The width must match the storage, or neighbouring bytes would be read as part of the
    // ordinal. Any other size yields 0.
    switch (ATaille) {
    case 1: return *static_cast<const uint8_t*>(AValeur);
    case 2: return *static_cast<const uint16_t*>(AValeur);
    case 4: return *static_cast<const uint32_t*>(AValeur);
    default: return 0;
    }
}

// Narrowing loses nothing as long as the caller has checked the ordinal against the type's bounds
// first, as PrmRead does. A size other than 1, 2 or 4 stores nothing.
void EcrireOrdinal(void* AValeur, int ATaille, uint32_t AOrdinal)
{
    switch (ATaille) {
    case 1: *static_cast<uint8_t*>(AValeur) = static_cast<uint8_t>(AOrdinal); break;
    case 2: *static_cast<uint16_t*>(AValeur) = static_cast<uint16_t>(AOrdinal); break;
    case 4: *static_cast<uint32_t*>(AValeur) = AOrdinal; break;
    default: break;
    }
}

// Both bounds are inclusive and compared as unsigned: for a type running from 0 to 3, ordinal 3
// passes and 4 does not.
bool OrdinalDansBornes(uint32_t AOrdinal, const TTypeInfo& AType)
{
    return AOrdinal >= static_cast<uint32_t>(AType.MinValue)
           && AOrdinal <= static_cast<uint32_t>(AType.MaxValue);
}

// Whether a set image has a bit below its element type's minimum (first byte) or above its
// maximum (last byte).
bool EnsembleABitsParasites(const uint8_t* AOctets, const TTypeInfo& AType)
{
    const int n = AType.TailleEnsemble();
    if (n <= 0 || !AType.CompType)
        return false;
    // For elements 3 to 10, bitMin is 3 and masqueBas is 0x07, so bits 0 to 2 of the first byte
    // must be clear. bitMax is 2 and masqueHaut is 0xF8, so bits 3 to 7 of the last byte must be
    // clear. With bitMax at 7 the high mask becomes 0 and nothing is refused there.
    const int bitMin = static_cast<int>(AType.CompType->MinValue % 8);
    const int bitMax = static_cast<int>(AType.CompType->MaxValue % 8);
    const uint8_t masqueBas = static_cast<uint8_t>((1u << bitMin) - 1);
    const uint8_t masqueHaut = static_cast<uint8_t>(~((2u << bitMax) - 1));
    return (AOctets[0] & masqueBas) != 0 || (AOctets[n - 1] & masqueHaut) != 0;
}

// The fewest bytes one element of a dynamic array can take in a stream: every kind writes at
// least one byte except the float kinds that write nothing (comp, currency).
int64_t OctetsMinParElement(const TTypeInfo& AElement)
{
    // The 0 tells PrmRead that the bytes left say nothing about the element count, so it switches
    // to the lower cap.
    if (AElement.Kind == TTypeKind::tkFloat
        && (AElement.FloatType == TFloatType::ftComp || AElement.FloatType == TFloatType::ftCurr))
        return 0;
    return 1;
}

} // namespace

TBinaryFormatter::TBinaryFormatter(TEncodage AEncodage, bool AAvecExceptions, TStream* AStream,
                                   bool AOwnedStream, IInterface* AConteneur)
    : TCustomFormatter(AEncodage, AAvecExceptions, AStream, AOwnedStream, AConteneur)
{
}

// --- Raw transfers -----------------------------------------------------------------------------

int32_t TBinaryFormatter::WriteRaw(const void* ABuffer, int32_t ACount)
{
    // An empty transfer succeeds without touching the stream or the buffer, so a result of 0 is
    // not a failure; callers test for a negative result.
    if (ACount <= 0)
        return 0;
    if (GetStream()->Write(ABuffer, ACount) != ACount)
        return EchecEcriture();
    return ACount;
}

int32_t TBinaryFormatter::ReadRaw(void* ABuffer, int32_t ACount)
{
    if (ACount <= 0)
        return 0;
    if (GetStream()->Read(ABuffer, ACount) != ACount)
        return EchecLecture();
    return ACount;
}

// Separate from WriteRaw so that a derived class can frame fixed-size values while counts and
// block content still go out unframed.
int32_t TBinaryFormatter::WriteBuffer(const void* AValeur, int32_t ATaille)
{
    return WriteRaw(AValeur, ATaille);
}

int32_t TBinaryFormatter::ReadBuffer(void* AValeur, int32_t ATaille)
{
    return ReadRaw(AValeur, ATaille);
}

// --- Typed values ------------------------------------------------------------------------------

namespace {
// A typed read goes through a temporary, so a failed read leaves the caller's variable alone.
template <class T, class F>
int32_t LireTypee(F&& ALire, T& AValeur)
{
    // The buffer has exactly the size of T, which is also the size a framed read compares with the
    // stored one. Reading a type of another width than the one written therefore fails in the
    // sized variant.
    uint8_t o[sizeof(T)];
    const int32_t r = ALire(o, static_cast<int32_t>(sizeof(T)));
    if (r >= 0)
        AValeur = DepuisLE<T>(o);
    return r;
}
} // namespace

// Both methods go through the virtual WriteBuffer and ReadBuffer, so one definition serves the
// plain and the sized form: a LongInt takes 4 bytes in the first and 8 in the second.
#define ORV_BINAIRE_ENTIER(Nom, Type)                                                        \
    int32_t TBinaryFormatter::Write##Nom(Type AValeur)                                       \
    {                                                                                        \
        uint8_t o[sizeof(Type)];                                                             \
        VersLE<Type>(AValeur, o);                                                            \
        return WriteBuffer(o, sizeof(Type));                                                 \
    }                                                                                        \
    int32_t TBinaryFormatter::Read##Nom(Type& AValeur)                                       \
    {                                                                                        \
        return LireTypee<Type>([this](void* b, int32_t n) { return ReadBuffer(b, n); },     \
                               AValeur);                                                     \
    }

ORV_BINAIRE_ENTIER(ShortInt, int8_t)
ORV_BINAIRE_ENTIER(SmallInt, int16_t)
ORV_BINAIRE_ENTIER(LongInt, int32_t)
ORV_BINAIRE_ENTIER(Int64, int64_t)
ORV_BINAIRE_ENTIER(Byte, uint8_t)
ORV_BINAIRE_ENTIER(Word, uint16_t)
ORV_BINAIRE_ENTIER(LongWord, uint32_t)
#undef ORV_BINAIRE_ENTIER

int32_t TBinaryFormatter::WriteBool(bool AValeur)
{
    // The byte is chosen explicitly, so the stored form does not depend on how the compiler
    // represents a bool.
    const uint8_t o = AValeur ? 1 : 0;
    return WriteBuffer(&o, 1);
}

int32_t TBinaryFormatter::ReadBool(bool& AValeur)
{
    uint8_t o = 0;
    const int32_t r = ReadBuffer(&o, 1);
    // Any non-zero byte is true: a stored byte is never turned into an invalid bool.
    if (r >= 0)
        AValeur = o != 0;
    return r;
}

int32_t TBinaryFormatter::WriteChar(QChar AValeur)
{
    uint8_t o[2];
    VersLE<uint16_t>(AValeur.unicode(), o);
    return WriteBuffer(o, 2);
}

int32_t TBinaryFormatter::ReadChar(QChar& AValeur)
{
    uint16_t u = 0;
    const int32_t r = LireTypee<uint16_t>([this](void* b, int32_t n) { return ReadBuffer(b, n); }, u);
    if (r >= 0)
        AValeur = QChar(u);
    return r;
}

int32_t TBinaryFormatter::WriteSingle(float AValeur)
{
    // The bit pattern is copied into an integer so that the byte order can be fixed without
    // converting the number; NaN payloads and the sign of zero survive.
    uint32_t bits = 0;
    std::memcpy(&bits, &AValeur, 4);
    uint8_t o[4];
    VersLE<uint32_t>(bits, o);
    return WriteBuffer(o, 4);
}

int32_t TBinaryFormatter::ReadSingle(float& AValeur)
{
    uint32_t bits = 0;
    const int32_t r = LireTypee<uint32_t>([this](void* b, int32_t n) { return ReadBuffer(b, n); }, bits);
    if (r >= 0)
        std::memcpy(&AValeur, &bits, 4);
    return r;
}

int32_t TBinaryFormatter::WriteDouble(double AValeur)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &AValeur, 8);
    uint8_t o[8];
    VersLE<uint64_t>(bits, o);
    return WriteBuffer(o, 8);
}

int32_t TBinaryFormatter::ReadDouble(double& AValeur)
{
    uint64_t bits = 0;
    const int32_t r = LireTypee<uint64_t>([this](void* b, int32_t n) { return ReadBuffer(b, n); }, bits);
    if (r >= 0)
        std::memcpy(&AValeur, &bits, 8);
    return r;
}

int32_t TBinaryFormatter::WriteExtended(long double AValeur)
{
    // The size of long double varies between platforms, so the value is encoded into a fixed image
    // instead of being copied from memory.
    uint8_t o[TailleExtended];
    EncoderExtended(AValeur, o);
    return WriteBuffer(o, TailleExtended);
}

int32_t TBinaryFormatter::ReadExtended(long double& AValeur)
{
    uint8_t o[TailleExtended];
    const int32_t r = ReadBuffer(o, TailleExtended);
    if (r >= 0)
        AValeur = DecoderExtended(o);
    return r;
}

int32_t TBinaryFormatter::WriteTDateTime(TDateTime AValeur)
{
    return WriteDouble(AValeur.Valeur());
}

int32_t TBinaryFormatter::ReadTDateTime(TDateTime& AValeur)
{
    // Reading through a local keeps the caller's date intact when ReadDouble fails.
    double v = 0;
    const int32_t r = ReadDouble(v);
    if (r >= 0)
        AValeur = TDateTime(v);
    return r;
}

int32_t TBinaryFormatter::WriteGUID(const TGUID& AValeur)
{
    uint8_t o[TGUID::TailleImage];
    AValeur.EcrireImage(o);
    return WriteBuffer(o, TGUID::TailleImage);
}

int32_t TBinaryFormatter::ReadGUID(TGUID& AValeur)
{
    uint8_t o[TGUID::TailleImage];
    const int32_t r = ReadBuffer(o, TGUID::TailleImage);
    if (r >= 0)
        AValeur = TGUID::DepuisImage(o);
    return r;
}

// --- Strings and streams -----------------------------------------------------------------------

int32_t TBinaryFormatter::WriteString(const QString& AValeur)
{
    // The text is encoded first because the stored count is in bytes, not characters. WriteStream
    // bypasses WriteBuffer, so the sized variant adds no second length to a string.
    TMemoryStream octets(FEncodage.Encoder(AValeur));
    return WriteStream(&octets);
}

int32_t TBinaryFormatter::ReadString(QString& AValeur)
{
    // Unlike the numeric reads, a failed string read leaves the variable empty, not at its old
    // value.
    AValeur.clear();
    int32_t n = 0;
    if (LireCompte(n, TailleMaxChaine, 1) < 0)
        return -1;
    if (n == 0)
        return 4;
    // The bytes are gathered in full before decoding, since a multi-byte character could straddle
    // two chunks.
    TMemoryStream octets;
    const int32_t r = CopierVers(octets, n);
    if (r < 0)
        return -1;
    AValeur = FEncodage.Decoder(octets.Donnees());
    return 4 + n;
}

int32_t TBinaryFormatter::LireCompte(int32_t& ACompte, int64_t AMax, int64_t AOctetsParElement)
{
    uint8_t o[4];
    ACompte = 0;
    if (ReadRaw(o, 4) < 0)
        return -1;
    const int32_t n = DepuisLE<int32_t>(o);
    // Measured after the count itself has been consumed, so it covers only what can still belong
    // to the content.
    const int64_t reste = GetStream()->TailleRestante();
    // Dividing the remainder avoids the overflow that multiplying the count could cause. With 10
    // bytes left and 4 per element, 10 / 4 gives 2, so a count of 3 is refused.
    if (n < 0 || n > AMax || (AOctetsParElement > 0 && n > reste / AOctetsParElement))
        return EchecLecture();
    ACompte = n;
    return 4;
}

// Copies in pieces of at most 64 KiB, so memory use does not grow with the source: 150000 bytes go
// as 65536, 65536 and 18928.
int32_t TBinaryFormatter::CopierDepuis(TStream& ASource, int64_t ACount)
{
    char tampon[CTailleTampon];
    int64_t copies = 0;
    TStream* cible = GetStream();
    while (copies < ACount) {
        const int64_t n = std::min(CTailleTampon, ACount - copies);
        // A short read is accepted here and the loop asks again; only a read that yields nothing
        // ends it.
        const int64_t lus = ASource.Read(tampon, n);
        if (lus <= 0)
            break;
        if (cible->Write(tampon, lus) != lus)
            return EchecEcriture();
        copies += lus;
    }
    // WriteStream has already stored the count, so a source that ends early must be an error: the
    // reader would otherwise take the following bytes as content.
    if (copies != ACount)
        return EchecEcriture();
    return static_cast<int32_t>(ACount);
}

int32_t TBinaryFormatter::CopierVers(TStream& ACible, int64_t ACount)
{
    char tampon[CTailleTampon];
    int64_t copies = 0;
    TStream* source = GetStream();
    while (copies < ACount) {
        const int64_t n = std::min(CTailleTampon, ACount - copies);
        const int64_t lus = source->Read(tampon, n);
        // Stricter than CopierDepuis: each chunk must arrive whole, because the count announced
        // these bytes.
        if (lus != n)
            return EchecLecture();
        if (ACible.Write(tampon, lus) != lus)
            return EchecLecture();
        copies += lus;
    }
    return static_cast<int32_t>(ACount);
}

int32_t TBinaryFormatter::WriteStream(TStream* ASource)
{
    // A null source is written as an empty one, that is, a zero count and nothing after it.
    const int64_t taille = ASource ? ASource->GetSize() : 0;
    // A count of 2 GiB or more does not fit the stored 32-bit count: refused rather than
    // written truncated (the reader would then read the wrong number of bytes).
    if (taille > std::numeric_limits<int32_t>::max())
        return EchecEcriture();
    uint8_t o[4];
    VersLE<int32_t>(static_cast<int32_t>(taille), o);
    if (WriteRaw(o, 4) < 0)
        return -1;
    if (taille < 1)
        return 4;
    // The size covers the whole source, so copying has to start at its first byte wherever the
    // caller left the position.
    ASource->SetPosition(0);
    if (CopierDepuis(*ASource, taille) < 0)
        return -1;
    return static_cast<int32_t>(4 + taille);
}

int32_t TBinaryFormatter::ReadStream(TStream* ACible)
{
    int32_t n = 0;
    if (LireCompte(n, std::numeric_limits<int32_t>::max(), 1) < 0)
        return -1;
    if (n == 0)
        return 4;
    // A missing target is an error only when there is content to deliver; an empty stream has
    // already returned 4.
    if (!ACible)
        return EchecLecture();
    if (CopierVers(*ACible, n) < 0)
        return -1;
    return Cumuler(4, n);
}

// --- Typed values by descriptor -----------------------------------------------------------------

int32_t TBinaryFormatter::PrmWrite(const void* AValeur, const TTypeInfo* APtrTypeInfo)
{
    const TTypeInfo& t = *APtrTypeInfo;
    switch (t.Kind) {
    case TTypeKind::tkEnumeration: {
        const uint32_t ordinal = LireOrdinal(AValeur, t.Taille);
        // On writing, the bounds are enforced only with exceptions on; without them the ordinal is
        // stored as it is.
        if (FWithExceptions && !OrdinalDansBornes(ordinal, t))
            throw ERangeError(MsgErreurEcritureFlux());
        return WriteCardinal(ordinal);
    }
    case TTypeKind::tkSet: {
        const int n = t.TailleEnsemble();
        if (FWithExceptions && EnsembleABitsParasites(static_cast<const uint8_t*>(AValeur), t))
            throw ERangeError(MsgErreurEcritureFlux());
        return WriteBuffer(AValeur, n);
    }
    case TTypeKind::tkDynArray: {
        // Without the element type or the length accessor the array cannot be walked, so this
        // throws whatever the exception setting.
        if (!t.CompType || !t.TableauDyn.Longueur)
            throw Exception(MsgTableauSansTypeInfo().arg(t.Nom));
        const int64_t longueur = t.TableauDyn.Longueur(AValeur);
        if (longueur > std::numeric_limits<int32_t>::max())
            return EchecEcriture();
        // The element count goes first because PrmRead sizes the array from it before reading any
        // element.
        int32_t total = WriteInteger(static_cast<int32_t>(longueur));
        auto* tableau = const_cast<void*>(AValeur);
        // Elements are written by the same method, so arrays of arrays, sets or enumerations nest
        // naturally, each inner array with its own count.
        for (int64_t i = 0; i < longueur; ++i)
            total = Cumuler(total, PrmWrite(t.TableauDyn.Element(tableau, i), t.CompType));
        return total;
    }
    default: return TCustomFormatter::PrmWrite(AValeur, APtrTypeInfo);
    }
}

int32_t TBinaryFormatter::PrmRead(void* AValeur, const TTypeInfo* APtrTypeInfo)
{
    const TTypeInfo& t = *APtrTypeInfo;
    switch (t.Kind) {
    case TTypeKind::tkEnumeration: {
        uint32_t ordinal = 0;
        const int32_t r = ReadCardinal(ordinal);
        if (r > 0) {
            // Unlike on writing, this check does not depend on FWithExceptions, and it runs before
            // the store, so an ordinal outside the type never reaches the variable.
            if (!OrdinalDansBornes(ordinal, t))
                throw ERangeError(MsgErreurLectureFlux());
            EcrireOrdinal(AValeur, t.Taille, ordinal);
        }
        return r;
    }
    case TTypeKind::tkSet: {
        const int n = t.TailleEnsemble();
        const int32_t r = ReadBuffer(AValeur, n);
        // The check is made on the bytes already placed in the caller's set, and it too applies
        // whatever the exception setting.
        if (r > 0 && EnsembleABitsParasites(static_cast<const uint8_t*>(AValeur), t))
            throw ERangeError(MsgErreurLectureFlux());
        return r;
    }
    case TTypeKind::tkDynArray: {
        if (!t.CompType || !t.TableauDyn.SetLongueur)
            throw Exception(MsgTableauSansTypeInfo().arg(t.Nom));
        int32_t compte = 0;
        const int32_t r = ReadInteger(compte);
        const int64_t reste = GetStream()->TailleRestante();
        const int64_t minParElement = OctetsMinParElement(*t.CompType);
        // The bound is coarse, since an element counts for one byte at least: with 10 bytes left,
        // 11 LongInt elements are refused at once, while 10 pass here and run out of data during
        // the element reads. Its purpose is to keep a bad count from driving a huge allocation.
        if (r >= 0
            && (compte < 0 || compte > CMaxElementsTableau
                || (minParElement > 0 && compte > reste / minParElement)
                || (minParElement == 0 && compte > CMaxElementsSansOctets))) {
            t.TableauDyn.SetLongueur(AValeur, 0);
            return EchecLecture();
        }
        if (r < 0) {
            // The count is unknown: the array is left empty rather than half-read.
            t.TableauDyn.SetLongueur(AValeur, 0);
            return -1;
        }
        // The length is set before the loop because Element must return the address of an existing
        // slot for each index.
        t.TableauDyn.SetLongueur(AValeur, compte);
        int32_t total = r;
        for (int32_t i = 0; i < compte; ++i)
            total = Cumuler(total, PrmRead(t.TableauDyn.Element(AValeur, i), t.CompType));
        return total;
    }
    default: return TCustomFormatter::PrmRead(AValeur, APtrTypeInfo);
    }
}

// --- Blocks: no trace --------------------------------------------------------------------------

int32_t TBinaryFormatter::WriteStartingBlock(const QString&)
{
    return 0;
}

int32_t TBinaryFormatter::ReadStartingBlock(const QString&)
{
    return 0;
}

int32_t TBinaryFormatter::WriteEndingBlock()
{
    return 0;
}

int32_t TBinaryFormatter::ReadEndingBlock()
{
    return 0;
}

// --- TBinaryFormatterWithSize ------------------------------------------------------------------

TBinaryFormatterWithSize::TBinaryFormatterWithSize(TEncodage AEncodage, bool AAvecExceptions,
                                                   TStream* AStream, bool AOwnedStream,
                                                   IInterface* AConteneur)
    : TBinaryFormatter(AEncodage, AAvecExceptions, AStream, AOwnedStream, AConteneur)
{
}

TBinaryFormatterWithSize::~TBinaryFormatterWithSize() = default;

// FIndiceTampon is the number of open blocks, so the current buffer sits at that number minus one;
// at 0 the formatter's own stream is used. The inherited transfers ask for the stream here, which
// is how they follow the open block.
TStream* TBinaryFormatterWithSize::GetStream()
{
    if (FIndiceTampon <= 0)
        return FStream;
    return FTampons[static_cast<size_t>(FIndiceTampon - 1)].get();
}

// The length goes out through WriteRaw; calling WriteBuffer for it would recurse without end.
int32_t TBinaryFormatterWithSize::WriteBuffer(const void* AValeur, int32_t ATaille)
{
    uint8_t o[4];
    VersLE<int32_t>(ATaille, o);
    if (WriteRaw(o, 4) < 0)
        return -1;
    if (WriteRaw(AValeur, ATaille) < 0)
        return -1;
    // The result includes the prefix: a Double counts for 4 + 8 = 12.
    return Cumuler(4, std::max(0, ATaille));
}

int32_t TBinaryFormatterWithSize::ReadBuffer(void* AValeur, int32_t ATaille)
{
    uint8_t o[4];
    if (ReadRaw(o, 4) < 0)
        return -1;
    const int32_t stockee = DepuisLE<int32_t>(o);
    // The stored size must equal the expected one; a smaller value is not widened, nor a larger
    // one cut.
    if (stockee == ATaille) {
        if (ReadRaw(AValeur, ATaille) < 0)
            return -1;
        return Cumuler(4, std::max(0, ATaille));
    }
    if (FWithExceptions)
        throw CreerErreurLecture();
    // Skips the stored value so that the next read starts at the next one, provided the stored
    // size is one the stream can hold; otherwise nothing is skipped.
    TStream* s = GetStream();
    // With 4 bytes expected and 8 stored, the 8 are skipped and the call still answers -1, so the
    // caller can go on with the next value.
    if (stockee > 0 && stockee <= s->TailleRestante())
        s->Seek(stockee, TSeekOrigin::soCurrent);
    return -1;
}

// Returns an empty buffer for the next depth without opening it; the caller increments
// FIndiceTampon. Buffers are kept for reuse: two sibling blocks at depth 0 share FTampons[0], and
// a block nested in one of them uses FTampons[1].
TMemoryStream* TBinaryFormatterWithSize::PreparerTampon()
{
    const auto indice = static_cast<size_t>(FIndiceTampon);
    // The list never has fewer buffers than open blocks, because the depth grows only after this
    // method has supplied the buffer at that index.
    if (FTampons.size() == indice)
        FTampons.push_back(FairePossede<TMemoryStream>());
    else
        FTampons[indice]->Clear();
    return FTampons[indice].get();
}

int32_t TBinaryFormatterWithSize::WriteStartingBlock(const QString&)
{
    // Nothing reaches the enclosing stream yet, as the byte count that must precede the content is
    // known only when the block ends.
    PreparerTampon();
    ++FIndiceTampon;
    return 0;
}

int32_t TBinaryFormatterWithSize::WriteEndingBlock()
{
    // An end without a matching start is refused before the index could go negative.
    if (FIndiceTampon <= 0)
        return -1;
    TMemoryStream* tampon = FTampons[static_cast<size_t>(FIndiceTampon - 1)].get();
    // The depth must drop before WriteStream, so that GetStream() returns the enclosing level.
    // Ending a block at depth 2 appends FTampons[1] to FTampons[0]; left at 2, the buffer would be
    // copied into itself.
    --FIndiceTampon;
    return WriteStream(tampon);
}

int32_t TBinaryFormatterWithSize::ReadStartingBlock(const QString&)
{
    TMemoryStream* tampon = PreparerTampon();
    // Read while the depth is still that of the enclosing level, where the block is stored. On
    // failure the depth stays unchanged, so no ReadEndingBlock is due.
    const int32_t r = ReadStream(tampon);
    if (r >= 0) {
        ++FIndiceTampon;
        // Filling the buffer left its position at the end; without the rewind the first read in
        // the block would find nothing.
        tampon->SetPosition(0);
    }
    return r;
}

int32_t TBinaryFormatterWithSize::ReadEndingBlock()
{
    if (FIndiceTampon <= 0)
        return -1;
    // Values left unread in the block are dropped with it. The enclosing stream already stands
    // after the whole block, so a reader that knows only the first fields stays aligned.
    --FIndiceTampon;
    return 0;
}

} // namespace orv
