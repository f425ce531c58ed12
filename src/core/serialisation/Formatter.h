#pragma once
// The formatter protocol: every file, network message and service call is written and read
// through IFormatter. A writer performs a sequence of operations; a reader performs the same
// sequence of read operations in the same order, with the same format and block names.
//
// Results: every write and read answers a signed 32-bit result: the bytes moved (0 for
// operations that move nothing), or -1 for a failure that was not raised. With exceptions on
// (what every creator sets) a failed transfer raises EReadError "Erreur de lecture du flux" or
// EWriteError "Erreur d'écriture dans le flux" instead.
//
//   TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
//   f.WriteInteger(1);                    // 01 00 00 00
//   f.SerialiserInterface(objet, TFSComplet::Classe());  // class name, then the object's content
//
// A format (TCustomFormatSerialisation) is a class used through its one stateless instance:
// TypeClasseFormatSerialisation is a pointer to it (TFSComplet::Classe(), TFSElements::Classe()),
// and its virtual members are the format's class operations.
//
// Threads: a formatter and its stream belong to one thread at a time; formats are stateless
// and may be used from any thread.

#include "core/objet/MetaClasse.h"
#include "core/objet/MetaClasseHorsLigne.h"
#include "core/objet/ObjetInterfacable.h"
#include "platform/rtl/Encodage.h"
#include "core/serialisation/TypeInfo.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Guid.h"
#include "platform/rtl/Possede.h"

#include <QChar>
#include <QString>

#include <cstdint>
#include <memory>

namespace orv {

class TStream;
struct IMetaInfo;
struct IFormatter;
struct IContexteSerialisation;
class TCustomFormatSerialisation;

using TypeClasseFormatSerialisation = const TCustomFormatSerialisation*;

struct IFormatterTypesSimples : virtual IInterface
{
    ORV_INTERFACE("{19CEF9EA-8FAD-4D17-AABF-FB3AC0893777}")

    virtual int32_t WriteBool(bool AValeur) = 0;
    virtual int32_t ReadBool(bool& AValeur) = 0;
    virtual int32_t WriteChar(QChar AValeur) = 0;
    virtual int32_t ReadChar(QChar& AValeur) = 0;
    virtual int32_t WriteShortInt(int8_t AValeur) = 0;
    virtual int32_t ReadShortInt(int8_t& AValeur) = 0;
    virtual int32_t WriteSmallInt(int16_t AValeur) = 0;
    virtual int32_t ReadSmallInt(int16_t& AValeur) = 0;
    virtual int32_t WriteLongInt(int32_t AValeur) = 0;
    virtual int32_t ReadLongInt(int32_t& AValeur) = 0;
    virtual int32_t WriteInt64(int64_t AValeur) = 0;
    virtual int32_t ReadInt64(int64_t& AValeur) = 0;
    virtual int32_t WriteInteger(int32_t AValeur) = 0;
    virtual int32_t ReadInteger(int32_t& AValeur) = 0;
    virtual int32_t WriteByte(uint8_t AValeur) = 0;
    virtual int32_t ReadByte(uint8_t& AValeur) = 0;
    virtual int32_t WriteWord(uint16_t AValeur) = 0;
    virtual int32_t ReadWord(uint16_t& AValeur) = 0;
    virtual int32_t WriteLongWord(uint32_t AValeur) = 0;
    virtual int32_t ReadLongWord(uint32_t& AValeur) = 0;
    virtual int32_t WriteCardinal(uint32_t AValeur) = 0;
    virtual int32_t ReadCardinal(uint32_t& AValeur) = 0;
    virtual int32_t WriteSingle(float AValeur) = 0;
    virtual int32_t ReadSingle(float& AValeur) = 0;
    virtual int32_t WriteDouble(double AValeur) = 0;
    virtual int32_t ReadDouble(double& AValeur) = 0;
    virtual int32_t WriteExtended(long double AValeur) = 0;
    virtual int32_t ReadExtended(long double& AValeur) = 0;
    virtual int32_t WriteReal(double AValeur) = 0;
    virtual int32_t ReadReal(double& AValeur) = 0;
    virtual int32_t WriteTDateTime(TDateTime AValeur) = 0;
    virtual int32_t ReadTDateTime(TDateTime& AValeur) = 0;
    virtual int32_t WriteString(const QString& AValeur) = 0;
    virtual int32_t ReadString(QString& AValeur) = 0;
    virtual int32_t WriteTClass(TClasse AValeur) = 0;
    virtual int32_t ReadTClass(TClasse& AValeur) = 0;
    virtual int32_t WriteGUID(const TGUID& AValeur) = 0;
    virtual int32_t ReadGUID(TGUID& AValeur) = 0;

    virtual int32_t WriteBuffer(const void* AValeur, int32_t ATaille) = 0;
    virtual int32_t ReadBuffer(void* AValeur, int32_t ATaille) = 0;

    virtual int32_t PrmWrite(const void* AValeur, const TTypeInfo* APtrTypeInfo) = 0;
    virtual int32_t PrmRead(void* AValeur, const TTypeInfo* APtrTypeInfo) = 0;

    virtual int32_t WriteStartingBlock(const QString& ANom) = 0;
    virtual int32_t ReadStartingBlock(const QString& ANom) = 0;
    virtual int32_t WriteEndingBlock() = 0;
    virtual int32_t ReadEndingBlock() = 0;

    virtual TStream* GetStream() = 0;
    virtual TEncodage GetEncodage() = 0;
    virtual void SetEncodage(TEncodage AEncodage) = 0;
    virtual bool GetWithExceptions() = 0;
    virtual void SetWithExceptions(bool AValeur) = 0;
};

struct IFormatter : virtual IFormatterTypesSimples
{
    ORV_INTERFACE("{C69B3581-A8CD-40B4-A22A-2E1B4DFB30B3}")

    virtual IPtr<IContexteSerialisation> GetContexte() = 0;
    virtual void SetContexte(IContexteSerialisation* AContexte) = 0;
    virtual void SerialiserInterface(IInterface* AInterface, TypeClasseFormatSerialisation AFormat) = 0;
    // The object read, counted: it lives as long as references to it. An object whose interfaces
    // are not counted (exceptions, serialisable streams) is read whole and dropped: those come
    // back through DeserialiserObjet.
    [[nodiscard]] virtual IPtr<IInterface> DeserialiserInterface(TypeClasseFormatSerialisation AFormat) = 0;
    virtual void SerialiserObjet(TObject* AObjet, TypeClasseFormatSerialisation AFormat) = 0;
    // The object read, owned by the caller; nothing for "NIL" or a name that makes no instance.
    [[nodiscard]] virtual Possede<TObject> DeserialiserObjet(TypeClasseFormatSerialisation AFormat) = 0;
};

// A format decides what of an object is written or read; it is used through its one instance.
class TCustomFormatSerialisation : public TObject
{
public:
    ORV_META_CLASSE_DECLAREE(TCustomFormatSerialisation, TObject)
    TCustomFormatSerialisation() = default;
    TCustomFormatSerialisation(const TCustomFormatSerialisation&) = delete;
    TCustomFormatSerialisation& operator=(const TCustomFormatSerialisation&) = delete;
    ~TCustomFormatSerialisation() override = default;

    virtual void SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const = 0;
    virtual void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const = 0;

    // An object that answers IInterface goes to the interface operation; any other does nothing.
    void SerialiserObjet(TObject* AObjet, IFormatter* AFormatter) const;
    void DeserialiserObjet(TObject* AObjet, IFormatter* AFormatter) const;
};

// Abstract base of every formatter: stream, encoding, exception mode, context, the composed
// operations, class references and objects through their class meta-information.
class TCustomFormatter : public TObjetInterfacable, public virtual IFormatter
{
public:
    // Without a stream the formatter writes into a memory stream of its own (owned).
    TCustomFormatter(TEncodage AEncodage, bool AAvecExceptions, TStream* AStream = nullptr,
                     bool AOwnedStream = false, IInterface* AConteneur = nullptr);
    ~TCustomFormatter() override;

    ORV_INTERFACES(TObjetInterfacable, IFormatter, IFormatterTypesSimples)

    // The class name used in error messages.
    virtual QString NomClasse() const { return QStringLiteral("TCustomFormatter"); }

    // Meta-information: its name with WriteString ("NIL" for none); reading looks the name up.
    virtual int32_t WriteMetaInfo(IMetaInfo* AMetaInfo);
    virtual int32_t ReadMetaInfo(IPtr<IMetaInfo>& AMetaInfo);
    virtual int32_t GetTaillePreambule() { return 0; }
    virtual int32_t GetTailleConclusion() { return 0; }

    // Composed operations.
    int32_t WriteInteger(int32_t AValeur) override { return WriteLongInt(AValeur); }
    int32_t ReadInteger(int32_t& AValeur) override;
    int32_t WriteCardinal(uint32_t AValeur) override { return WriteLongWord(AValeur); }
    int32_t ReadCardinal(uint32_t& AValeur) override;
    int32_t WriteReal(double AValeur) override { return WriteDouble(AValeur); }
    int32_t ReadReal(double& AValeur) override;
    int32_t WriteTClass(TClasse AValeur) override;
    int32_t ReadTClass(TClasse& AValeur) override;
    // Byte by byte through WriteByte / ReadByte; concrete formatters move blocks at once.
    int32_t WriteBuffer(const void* AValeur, int32_t ATaille) override;
    int32_t ReadBuffer(void* AValeur, int32_t ATaille) override;
    int32_t PrmWrite(const void* AValeur, const TTypeInfo* APtrTypeInfo) override;
    int32_t PrmRead(void* AValeur, const TTypeInfo* APtrTypeInfo) override;

    TStream* GetStream() override { return FStream; }
    TEncodage GetEncodage() override { return FEncodage; }
    void SetEncodage(TEncodage AEncodage) override { FEncodage = AEncodage; }
    bool GetWithExceptions() override { return FWithExceptions; }
    void SetWithExceptions(bool AValeur) override { FWithExceptions = AValeur; }

    IPtr<IContexteSerialisation> GetContexte() override;
    void SetContexte(IContexteSerialisation* AContexte) override;
    void SerialiserInterface(IInterface* AInterface, TypeClasseFormatSerialisation AFormat) override;
    IPtr<IInterface> DeserialiserInterface(TypeClasseFormatSerialisation AFormat) override;
    void SerialiserObjet(TObject* AObjet, TypeClasseFormatSerialisation AFormat) override;
    Possede<TObject> DeserialiserObjet(TypeClasseFormatSerialisation AFormat) override;

    static EReadError CreerErreurLecture();
    static EWriteError CreerErreurEcriture();

    // Adds the results of the parts of a composite operation: -1 as soon as one part failed.
    static int32_t Cumuler(int32_t ATotal, int32_t AResultat);

protected:
    // Raises the read/write error with exceptions on, else answers -1.
    int32_t EchecLecture();
    int32_t EchecEcriture();
    // The formatter as IFormatter, asked through the interface lookup so that a formatter placed
    // in a container hands over the container's IFormatter.
    IPtr<IFormatter> CommeIFormatter();

    bool FOwnedStream = false;
    bool FWithExceptions = true;
    // The stream in use; FStreamPossede holds it when the formatter owns it.
    TStream* FStream = nullptr;
    Possede<TStream> FStreamPossede;
    TEncodage FEncodage;
    IPtr<IContexteSerialisation> FContexte;

public:
    // The deepest nesting of objects a read accepts: a stream holding objects within objects
    // deeper than this is refused with the read error (whatever the exception mode) rather than
    // exhausting the stack.
    static constexpr int32_t ProfondeurMaxObjets = 256;

private:
    int32_t FProfondeurLecture = 0;

    // Reads a meta-information and, when it can make instances, a new instance (under the
    // registry's lock) with its content read in AFormat; nothing when "NIL" was read or the
    // instance is not an interfaced object a format could fill.
    Possede<TObject> LireInstance(TypeClasseFormatSerialisation AFormat);
};

} // namespace orv
