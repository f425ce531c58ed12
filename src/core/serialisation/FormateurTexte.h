#pragma once
// The text form of the formatter protocol. Every value becomes a piece of text written in one
// write in the formatter's encoding, the header text coming first when the stream is at its
// very start:
//   Booleans "true"/"false"; integers in decimal; floats with up to 15 significant digits and
//   "." as decimal separator, fixed notation from 0.00001 up to 15 integer digits, else
//   scientific ("1E20", "-0.5", "1.5E-7"); dates "2012-03-05T14:07:09"; GUIDs in their braced
//   upper-case form; strings as they are; enumerations by the name of their value.
//
// TCustomFormateurTexte has no text source (LireTexte yields nothing); a subclass that has one
// (the XML formatter) reads the same pieces back. TFormateurTexte writes each piece on its own
// line (CR LF) at the current indentation and turns blocks into indented sections:
//
//   TFormateurTexte f(TEncodage::UTF8(), true, &flux, false, QString(), "  ");
//   f.WriteStartingBlock("A"); f.WriteStartingBlock("B"); f.WriteString("x");
//   -> "A\r\n  B\r\n    x\r\n"

#include "core/serialisation/Formatter.h"

namespace orv {

class TCustomFormateurTexte : public TCustomFormatter
{
public:
    TCustomFormateurTexte(TEncodage AEncodage, bool AAvecExceptions, TStream* AStream,
                          bool AOwnedStream, IInterface* AConteneur, const QString& AEntete);

    QString NomClasse() const override { return QStringLiteral("TCustomFormateurTexte"); }

    // Writes the text (after the header when the stream is at position 0) and answers the
    // bytes written; an empty text writes nothing, not even the header.
    virtual int32_t EcrireTexte(const QString& ATexte);
    // The source of the reads: answers a positive count when it gave a text; 0 here.
    virtual int32_t LireTexte(QString& ATexte);

    // The text of a float as the text form writes it.
    static QString TexteFlottant(long double AValeur);
    // The text of a date as the text form writes it, and its reading back.
    static QString TexteDate(TDateTime AValeur);
    static bool DateDepuisTexte(const QString& ATexte, TDateTime& AValeur);

    int32_t WriteBool(bool AValeur) override;
    int32_t ReadBool(bool& AValeur) override;
    int32_t WriteChar(QChar AValeur) override;
    int32_t ReadChar(QChar& AValeur) override;
    int32_t WriteShortInt(int8_t AValeur) override { return WriteInt64(AValeur); }
    int32_t ReadShortInt(int8_t& AValeur) override;
    int32_t WriteSmallInt(int16_t AValeur) override { return WriteInt64(AValeur); }
    int32_t ReadSmallInt(int16_t& AValeur) override;
    int32_t WriteLongInt(int32_t AValeur) override { return WriteInt64(AValeur); }
    int32_t ReadLongInt(int32_t& AValeur) override;
    int32_t WriteInt64(int64_t AValeur) override;
    int32_t ReadInt64(int64_t& AValeur) override;
    int32_t WriteByte(uint8_t AValeur) override { return WriteInt64(AValeur); }
    int32_t ReadByte(uint8_t& AValeur) override;
    int32_t WriteWord(uint16_t AValeur) override { return WriteInt64(AValeur); }
    int32_t ReadWord(uint16_t& AValeur) override;
    int32_t WriteLongWord(uint32_t AValeur) override { return WriteInt64(AValeur); }
    int32_t ReadLongWord(uint32_t& AValeur) override;
    int32_t WriteSingle(float AValeur) override { return WriteExtended(AValeur); }
    int32_t ReadSingle(float& AValeur) override;
    int32_t WriteDouble(double AValeur) override { return WriteExtended(AValeur); }
    int32_t ReadDouble(double& AValeur) override;
    int32_t WriteExtended(long double AValeur) override;
    int32_t ReadExtended(long double& AValeur) override;
    int32_t WriteTDateTime(TDateTime AValeur) override;
    int32_t ReadTDateTime(TDateTime& AValeur) override;
    int32_t WriteString(const QString& AValeur) override;
    int32_t ReadString(QString& AValeur) override;
    int32_t WriteGUID(const TGUID& AValeur) override;
    int32_t ReadGUID(TGUID& AValeur) override;

    int32_t PrmWrite(const void* AValeur, const TTypeInfo* APtrTypeInfo) override;
    int32_t PrmRead(void* AValeur, const TTypeInfo* APtrTypeInfo) override;

protected:
    QString FEntete;

private:
    // Reads a 64-bit number and narrows it to [AMin, AMax]; the narrowed value is stored first,
    // then an out-of-range number raises "Débordement d'entier".
    template <class T>
    int32_t LireEntierBorne(T& AValeur, int64_t AMin, int64_t AMax);
};

class TFormateurTexte : public TCustomFormateurTexte
{
public:
    TFormateurTexte(TEncodage AEncodage, bool AAvecExceptions, TStream* AStream, bool AOwnedStream,
                    const QString& AEntete, const QString& AIndentation);

    QString NomClasse() const override { return QStringLiteral("TFormateurTexte"); }

    // Current indentation + text + CR LF.
    int32_t EcrireTexte(const QString& ATexte) override;

    int32_t WriteStartingBlock(const QString& ANom) override;
    int32_t ReadStartingBlock(const QString& ANom) override;
    int32_t WriteEndingBlock() override;
    int32_t ReadEndingBlock() override;

    const QString& IndentationCourante() const { return FIndentationCourante; }

private:
    void Indenter();
    void Desindenter();

    QString FIndentation;
    QString FIndentationCourante;
};

} // namespace orv
