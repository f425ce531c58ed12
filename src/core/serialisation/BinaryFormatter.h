#pragma once
// The compact binary form of the formatter protocol and its size-checking variant.
//
// TBinaryFormatter writes every value as its little-endian image, nothing marking where a value
// begins or ends: Boolean 1 byte (read back as true for any non-zero byte), Char 2 bytes,
// ShortInt/Byte 1, SmallInt/Word 2, LongInt/LongWord 4, Int64 8, Single 4, Double and TDateTime
// 8, Extended 10 (x87 layout), GUID 16 (its memory image); a string or a stream is a signed
// 32-bit byte count then the bytes (strings in the formatter's encoding, no byte-order mark);
// blocks leave no trace.
//
//   WriteLongInt(1)     -> 01 00 00 00
//   WriteString("abc")  -> 03 00 00 00 61 62 63
//   WriteTClass(none)   -> 03 00 00 00 4E 49 4C   ("NIL")
//
// TBinaryFormatterWithSize writes a 4-byte size before every fixed-size value (everything that
// goes through WriteBuffer) and turns each block into its byte count followed by its content,
// so that a reader can check each value's size and read a block as a unit:
//
//   WriteBool(true)                   -> 01 00 00 00 01
//   block { WriteLongInt(1) }         -> 08 00 00 00 04 00 00 00 01 00 00 00
//
// Every count read from a stream is checked against the bytes left and a sane maximum before
// anything is allocated or skipped; a count that fails the check is a read error.

#include "core/serialisation/Formatter.h"
#include "platform/rtl/Possede.h"

#include <memory>
#include <vector>

namespace orv {

class TMemoryStream;

struct IBinaryFormatter : virtual IFormatter
{
    ORV_INTERFACE("{8108BB82-8C3D-43F2-9B13-B5E18CE1B96A}")
    // WriteBuffer and ReadBuffer come from the protocol.
    // The whole source from its first byte (its position is left at its end), with its count.
    virtual int32_t WriteStream(TStream* ASource) = 0;
    // Appends the bytes at the target's position, which is left after them.
    virtual int32_t ReadStream(TStream* ACible) = 0;
};

class TBinaryFormatter : public TCustomFormatter, public virtual IBinaryFormatter
{
public:
    // The largest string a read accepts, in bytes.
    static constexpr int32_t TailleMaxChaine = 256 * 1024 * 1024;

    TBinaryFormatter(TEncodage AEncodage, bool AAvecExceptions, TStream* AStream = nullptr,
                     bool AOwnedStream = false, IInterface* AConteneur = nullptr);

    ORV_INTERFACES(TCustomFormatter, IBinaryFormatter)
    QString NomClasse() const override { return QStringLiteral("TBinaryFormatter"); }

    int32_t WriteBool(bool AValeur) override;
    int32_t ReadBool(bool& AValeur) override;
    int32_t WriteChar(QChar AValeur) override;
    int32_t ReadChar(QChar& AValeur) override;
    int32_t WriteShortInt(int8_t AValeur) override;
    int32_t ReadShortInt(int8_t& AValeur) override;
    int32_t WriteSmallInt(int16_t AValeur) override;
    int32_t ReadSmallInt(int16_t& AValeur) override;
    int32_t WriteLongInt(int32_t AValeur) override;
    int32_t ReadLongInt(int32_t& AValeur) override;
    int32_t WriteInt64(int64_t AValeur) override;
    int32_t ReadInt64(int64_t& AValeur) override;
    int32_t WriteByte(uint8_t AValeur) override;
    int32_t ReadByte(uint8_t& AValeur) override;
    int32_t WriteWord(uint16_t AValeur) override;
    int32_t ReadWord(uint16_t& AValeur) override;
    int32_t WriteLongWord(uint32_t AValeur) override;
    int32_t ReadLongWord(uint32_t& AValeur) override;
    int32_t WriteSingle(float AValeur) override;
    int32_t ReadSingle(float& AValeur) override;
    int32_t WriteDouble(double AValeur) override;
    int32_t ReadDouble(double& AValeur) override;
    int32_t WriteExtended(long double AValeur) override;
    int32_t ReadExtended(long double& AValeur) override;
    int32_t WriteTDateTime(TDateTime AValeur) override;
    int32_t ReadTDateTime(TDateTime& AValeur) override;
    int32_t WriteString(const QString& AValeur) override;
    int32_t ReadString(QString& AValeur) override;
    int32_t WriteGUID(const TGUID& AValeur) override;
    int32_t ReadGUID(TGUID& AValeur) override;

    int32_t WriteBuffer(const void* AValeur, int32_t ATaille) override;
    int32_t ReadBuffer(void* AValeur, int32_t ATaille) override;
    int32_t PrmWrite(const void* AValeur, const TTypeInfo* APtrTypeInfo) override;
    int32_t PrmRead(void* AValeur, const TTypeInfo* APtrTypeInfo) override;

    int32_t WriteStartingBlock(const QString& ANom) override;
    int32_t ReadStartingBlock(const QString& ANom) override;
    int32_t WriteEndingBlock() override;
    int32_t ReadEndingBlock() override;

    int32_t WriteStream(TStream* ASource) override;
    int32_t ReadStream(TStream* ACible) override;

    // Moves exactly ACount bytes to or from GetStream(); a short transfer is the write or read
    // error (exceptions on) or -1.
    virtual int32_t WriteRaw(const void* ABuffer, int32_t ACount);
    virtual int32_t ReadRaw(void* ABuffer, int32_t ACount);

protected:
    // Reads a stored 4-byte count and checks it: not negative, at most AMax, and at most the
    // bytes left of the current stream divided by AOctetsParElement (the fewest bytes one
    // element takes; 0 skips that check). Answers 4, or -1 after the read error.
    int32_t LireCompte(int32_t& ACompte, int64_t AMax, int64_t AOctetsParElement);
    // The source's bytes, in chunks, appended at the current stream position.
    int32_t CopierDepuis(TStream& ASource, int64_t ACount);
    int32_t CopierVers(TStream& ACible, int64_t ACount);
};

class TBinaryFormatterWithSize : public TBinaryFormatter
{
public:
    TBinaryFormatterWithSize(TEncodage AEncodage, bool AAvecExceptions, TStream* AStream = nullptr,
                             bool AOwnedStream = false, IInterface* AConteneur = nullptr);
    ~TBinaryFormatterWithSize() override;

    QString NomClasse() const override { return QStringLiteral("TBinaryFormatterWithSize"); }

    TStream* GetStream() override;
    int32_t GetTaillePreambule() override { return 4; }
    int32_t WriteBuffer(const void* AValeur, int32_t ATaille) override;
    int32_t ReadBuffer(void* AValeur, int32_t ATaille) override;

    int32_t WriteStartingBlock(const QString& ANom) override;
    int32_t ReadStartingBlock(const QString& ANom) override;
    int32_t WriteEndingBlock() override;
    int32_t ReadEndingBlock() override;

    int32_t ProfondeurBlocs() const { return FIndiceTampon; }

private:
    TMemoryStream* PreparerTampon();

    std::vector<Possede<TMemoryStream>> FTampons;
    int32_t FIndiceTampon = 0;
};

} // namespace orv
