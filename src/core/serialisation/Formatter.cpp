/*
 * Builds the formatter operations that do not depend on an encoding out of the primitive reads and
 * writes that concrete formatters supply. An object travels as its class name followed by the
 * content its format writes; reading looks the name up, makes an instance and lets the format fill
 * it. Formats receive the formatter and can hand it nested objects, so reading may recurse, within
 * a bounded depth. Transfers answer a byte count or -1, but an unknown name, an unsupported type
 * or excessive depth raises whatever the exception mode.
 */
#include "core/serialisation/Formatter.h"

#include "core/objet/Instanciateur.h"
#include "core/objet/MetaInfo.h"
#include "core/serialisation/ContexteSerialisation.h"
#include "core/serialisation/Messages.h"
#include "core/serialisation/Stream.h"
#include "platform/rtl/Possede.h"

#include <limits>

namespace orv {

using namespace serialisation;

namespace {

// Stands in the stream where a class name would be. WriteMetaInfo and ReadMetaInfo must agree on
// it, and changing it would break the reading of streams already written.
const QString CNil = QStringLiteral("NIL");

} // namespace

// --- TCustomFormatSerialisation ----------------------------------------------------------------

void TCustomFormatSerialisation::SerialiserObjet(TObject* AObjet, IFormatter* AFormatter) const
{
    // A null object does nothing either, since dynamic_cast of a null pointer gives null.
    if (auto* i = dynamic_cast<IInterface*>(AObjet))
        SerialiserInterface(i, AFormatter);
}

void TCustomFormatSerialisation::DeserialiserObjet(TObject* AObjet, IFormatter* AFormatter) const
{
    if (auto* i = dynamic_cast<IInterface*>(AObjet))
        DeserialiserInterface(i, AFormatter);
}

// --- TCustomFormatter --------------------------------------------------------------------------

TCustomFormatter::TCustomFormatter(TEncodage AEncodage, bool AAvecExceptions, TStream* AStream,
                                   bool AOwnedStream, IInterface* AConteneur)
    : TObjetInterfacable(AConteneur), FWithExceptions(AAvecExceptions), FEncodage(AEncodage)
{
    // AOwnedStream is ignored in this branch: the memory stream made here is owned in any case.
    if (!AStream) {
        FStreamPossede = FairePossede<TMemoryStream>();
        FStream = FStreamPossede.get();
        FOwnedStream = true;
        return;
    }
    FStream = AStream;
    FOwnedStream = AOwnedStream;
    // A borrowed stream is known only through FStream, so it must outlive its use by the
    // formatter.
    if (AOwnedStream)
        FStreamPossede.reset(AStream);
}

TCustomFormatter::~TCustomFormatter()
{
    // Clears the access pointer only; an owned stream is freed just after, when FStreamPossede is
    // destroyed as a member.
    FStream = nullptr;
}

// Static, so that TProfondeur can raise the same error without holding a formatter.
EReadError TCustomFormatter::CreerErreurLecture()
{
    return EReadError(MsgErreurLectureFlux());
}

EWriteError TCustomFormatter::CreerErreurEcriture()
{
    return EWriteError(MsgErreurEcritureFlux());
}

int32_t TCustomFormatter::Cumuler(int32_t ATotal, int32_t AResultat)
{
    // A failure sticks: once the total is -1, later successes cannot turn it back into a count.
    if (ATotal < 0 || AResultat < 0)
        return -1;
    // Compares with the room left, because adding first could overflow a signed integer. With a
    // total of 2147483640 the room is 7, so a result of 10 gives 2147483647, not a negative number
    // that would pass for a failure.
    if (AResultat > std::numeric_limits<int32_t>::max() - ATotal)
        return std::numeric_limits<int32_t>::max();
    return ATotal + AResultat;
}

int32_t TCustomFormatter::EchecLecture()
{
    if (FWithExceptions)
        throw CreerErreurLecture();
    return -1;
}

int32_t TCustomFormatter::EchecEcriture()
{
    if (FWithExceptions)
        throw CreerErreurEcriture();
    return -1;
}

IPtr<IFormatter> TCustomFormatter::CommeIFormatter()
{
    if (auto f = Supports<IFormatter>(static_cast<IInterface*>(this)))
        return f;
    return IPtr<IFormatter>(static_cast<IFormatter*>(this));
}

int32_t TCustomFormatter::ReadInteger(int32_t& AValeur)
{
    // Read into a local so that the caller's variable keeps its old value when the read fails with
    // exceptions off. ReadCardinal and ReadReal do the same.
    int32_t v = 0;
    const int32_t r = ReadLongInt(v);
    if (r >= 0)
        AValeur = v;
    return r;
}

int32_t TCustomFormatter::ReadCardinal(uint32_t& AValeur)
{
    uint32_t v = 0;
    const int32_t r = ReadLongWord(v);
    if (r >= 0)
        AValeur = v;
    return r;
}

int32_t TCustomFormatter::ReadReal(double& AValeur)
{
    double v = 0;
    const int32_t r = ReadDouble(v);
    if (r >= 0)
        AValeur = v;
    return r;
}

int32_t TCustomFormatter::WriteBuffer(const void* AValeur, int32_t ATaille)
{
    int32_t total = 0;
    const auto* octets = static_cast<const uint8_t*>(AValeur);
    // With exceptions off a failed byte does not stop the loop: the remaining bytes are still
    // attempted, and the result stays -1. A size of zero or less moves nothing and gives 0.
    for (int32_t i = 0; i < ATaille; ++i)
        total = Cumuler(total, WriteByte(octets[i]));
    return total;
}

int32_t TCustomFormatter::ReadBuffer(void* AValeur, int32_t ATaille)
{
    int32_t total = 0;
    auto* octets = static_cast<uint8_t*>(AValeur);
    for (int32_t i = 0; i < ATaille; ++i)
        total = Cumuler(total, ReadByte(octets[i]));
    return total;
}

// --- Meta-information and class references ------------------------------------------------------

int32_t TCustomFormatter::WriteMetaInfo(IMetaInfo* AMetaInfo)
{
    if (!AMetaInfo)
        return WriteString(CNil);
    return WriteString(AMetaInfo->GetNom());
}

int32_t TCustomFormatter::ReadMetaInfo(IPtr<IMetaInfo>& AMetaInfo)
{
    // Cleared first, so that neither "NIL" nor a failed read leaves the caller with a reference
    // from an earlier call.
    AMetaInfo = nullptr;
    QString nom;
    const int32_t r = ReadString(nom);
    // A failed read (exceptions off) has no name to look up: it reports its failure as it is.
    if (r < 0 || nom == CNil)
        return r;
    AMetaInfo = TSingletonMetaInfo::GetMetaInfoParNom(nom);
    // Raised even with exceptions off: the transfer itself succeeded, so -1 would not tell the
    // caller that the name is unknown.
    if (!AMetaInfo)
        throw Exception(MsgMetaInfoManquante().arg(nom));
    return r;
}

int32_t TCustomFormatter::WriteTClass(TClasse AValeur)
{
    // Declared before mi and therefore destroyed after it, so the lock still covers the release of
    // the reference. ReadTClass and LireInstance keep the same order.
    TVerrouMetaInfo verrou;
    IPtr<IMetaInfoClasse> mi = TSingletonMetaInfo::GetMetaInfoClasse(AValeur);
    return WriteMetaInfo(mi.get());
}

int32_t TCustomFormatter::ReadTClass(TClasse& AValeur)
{
    TVerrouMetaInfo verrou;
    IPtr<IMetaInfo> mi;
    const int32_t r = ReadMetaInfo(mi);
    // Unlike ReadInteger, this overwrites the target even when no class is obtained.
    if (auto mic = Supports<IMetaInfoClasse>(mi))
        AValeur = mic->GetClasse();
    else
        AValeur = nullptr;
    return r;
}

// --- Typed values ------------------------------------------------------------------------------

int32_t TCustomFormatter::PrmWrite(const void* AValeur, const TTypeInfo* APtrTypeInfo)
{
    // The descriptor must not be null, and AValeur must point to the very C++ type it describes,
    // since the casts check nothing. For example, tkInteger with otSWord takes an int16_t and goes
    // to WriteSmallInt.
    const TTypeInfo& t = *APtrTypeInfo;
    switch (t.Kind) {
    case TTypeKind::tkInteger:
        switch (t.OrdType) {
        case TOrdType::otSByte: return WriteShortInt(*static_cast<const int8_t*>(AValeur));
        case TOrdType::otUByte: return WriteByte(*static_cast<const uint8_t*>(AValeur));
        case TOrdType::otSWord: return WriteSmallInt(*static_cast<const int16_t*>(AValeur));
        case TOrdType::otUWord: return WriteWord(*static_cast<const uint16_t*>(AValeur));
        case TOrdType::otSLong: return WriteInteger(*static_cast<const int32_t*>(AValeur));
        case TOrdType::otULong: return WriteCardinal(*static_cast<const uint32_t*>(AValeur));
        }
        break;
    case TTypeKind::tkFloat:
        switch (t.FloatType) {
        case TFloatType::ftSingle: return WriteSingle(*static_cast<const float*>(AValeur));
        case TFloatType::ftDouble: return WriteDouble(*static_cast<const double*>(AValeur));
        case TFloatType::ftExtended: return WriteExtended(*static_cast<const long double*>(AValeur));
        case TFloatType::ftComp:
        case TFloatType::ftCurr: return 0;
        }
        break;
    case TTypeKind::tkInt64: return WriteInt64(*static_cast<const int64_t*>(AValeur));
    case TTypeKind::tkUString: return WriteString(*static_cast<const QString*>(AValeur));
    case TTypeKind::tkClass: return WriteTClass(*static_cast<const TClasse*>(AValeur));
    default: break;
    }
    throw Exception(MsgNeSaitPasEcrire().arg(NomClasse(), NomTypeKind(t.Kind)));
}

int32_t TCustomFormatter::PrmRead(void* AValeur, const TTypeInfo* APtrTypeInfo)
{
    // Mirrors PrmWrite case by case: a kind written through one primitive and read through another
    // would shift everything that follows in the stream.
    const TTypeInfo& t = *APtrTypeInfo;
    switch (t.Kind) {
    case TTypeKind::tkInteger:
        switch (t.OrdType) {
        case TOrdType::otSByte: return ReadShortInt(*static_cast<int8_t*>(AValeur));
        case TOrdType::otUByte: return ReadByte(*static_cast<uint8_t*>(AValeur));
        case TOrdType::otSWord: return ReadSmallInt(*static_cast<int16_t*>(AValeur));
        case TOrdType::otUWord: return ReadWord(*static_cast<uint16_t*>(AValeur));
        case TOrdType::otSLong: return ReadInteger(*static_cast<int32_t*>(AValeur));
        case TOrdType::otULong: return ReadCardinal(*static_cast<uint32_t*>(AValeur));
        }
        break;
    case TTypeKind::tkFloat:
        switch (t.FloatType) {
        case TFloatType::ftSingle: return ReadSingle(*static_cast<float*>(AValeur));
        case TFloatType::ftDouble: return ReadDouble(*static_cast<double*>(AValeur));
        case TFloatType::ftExtended: return ReadExtended(*static_cast<long double*>(AValeur));
        case TFloatType::ftComp:
        case TFloatType::ftCurr: return 0;
        }
        break;
    case TTypeKind::tkInt64: return ReadInt64(*static_cast<int64_t*>(AValeur));
    case TTypeKind::tkUString: {
        auto& s = *static_cast<QString*>(AValeur);
        s.clear();
        return ReadString(s);
    }
    case TTypeKind::tkClass: return ReadTClass(*static_cast<TClasse*>(AValeur));
    default: break;
    }
    throw Exception(MsgNeSaitPasLire().arg(NomClasse(), NomTypeKind(t.Kind)));
}

// --- Context -----------------------------------------------------------------------------------

IPtr<IContexteSerialisation> TCustomFormatter::GetContexte()
{
    return FContexte;
}

void TCustomFormatter::SetContexte(IContexteSerialisation* AContexte)
{
    FContexte = AContexte;
}

// --- Objects and interfaces --------------------------------------------------------------------

void TCustomFormatter::SerialiserInterface(IInterface* AInterface, TypeClasseFormatSerialisation AFormat)
{
    // LireInstance reads this "NIL" back as no object, and the format is called on neither side.
    if (!AInterface) {
        WriteMetaInfo(nullptr);
        return;
    }
    auto avecMeta = Supports<IAvecMetaInfoClasse>(AInterface);
    if (!avecMeta) {
        // Writing nothing here would leave the reader to take the next string of the stream
        // for a class name and lose its place: refuse instead.
        throw CreerErreurEcriture();
    }
    {
        // The inner scope releases the lock before the content is written, so the format's work,
        // nested objects included, does not hold it.
        TVerrouMetaInfo verrou;
        IPtr<IMetaInfoClasse> mi = avecMeta->GetMetaInfoClasse();
        WriteMetaInfo(mi.get());
    }
    // A null format writes the class name alone. The reader must then pass null too, or it would
    // look for content that is not there.
    if (AFormat)
        AFormat->SerialiserInterface(AInterface, CommeIFormatter().get());
}

void TCustomFormatter::SerialiserObjet(TObject* AObjet, TypeClasseFormatSerialisation AFormat)
{
    if (!AObjet) {
        SerialiserInterface(nullptr, AFormat);
        return;
    }
    if (auto* i = dynamic_cast<IInterface*>(AObjet))
        SerialiserInterface(i, AFormat);
}

namespace {
// Holds one level of object nesting for the length of a scope, so the count comes back down on
// return and on exceptions alike.
class TProfondeur
{
public:
    explicit TProfondeur(int32_t& AProfondeur) : FProfondeur(AProfondeur)
    {
        if (++FProfondeur > TCustomFormatter::ProfondeurMaxObjets) {
            // The destructor does not run when a constructor throws, so the level is given back by
            // hand. Object 256 in depth passes; the next brings the count to 257, which is put
            // back to 256 before the error.
            --FProfondeur;
            throw TCustomFormatter::CreerErreurLecture();
        }
    }
    ~TProfondeur() { --FProfondeur; }
    TProfondeur(const TProfondeur&) = delete;
    TProfondeur& operator=(const TProfondeur&) = delete;

private:
    int32_t& FProfondeur;
};
} // namespace

Possede<TObject> TCustomFormatter::LireInstance(TypeClasseFormatSerialisation AFormat)
{
    // Taken before the name is read, so a level too deep is refused without consuming anything.
    // Objects read one after the other do not add up, since each gives its level back.
    TProfondeur profondeur(FProfondeurLecture);
    Possede<TObject> instance;
    {
        // Covers the lookup and the creation only; instance is declared outside this scope because
        // it is filled after the lock is released.
        TVerrouMetaInfo verrou;
        IPtr<IMetaInfo> mi;
        ReadMetaInfo(mi);
        if (auto inst = Supports<IInstanciateur>(mi))
            instance = inst->Instancier();
    }
    auto* i = dynamic_cast<IInterface*>(instance.get());
    if (!i)
        return nullptr; // nothing a format could fill: not kept
    // Owned while it is filled: references taken and dropped by its reading never free it, and a
    // read that raises frees it with the unique_ptr.
    if (AFormat)
        AFormat->DeserialiserInterface(i, CommeIFormatter().get());
    return instance;
}

IPtr<IInterface> TCustomFormatter::DeserialiserInterface(TypeClasseFormatSerialisation AFormat)
{
    // Sharing starts once the object is complete; a read that raises does not reach PartagerObjet.
    return PartagerObjet(LireInstance(AFormat));
}

Possede<TObject> TCustomFormatter::DeserialiserObjet(TypeClasseFormatSerialisation AFormat)
{
    return LireInstance(AFormat);
}

// The meta-classes of the classes of Formatter.h, made here once.
ORV_META_CLASSE_DEFINIE(TCustomFormatSerialisation, TObject)

} // namespace orv
