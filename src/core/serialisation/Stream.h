#pragma once
// TStream: the seekable byte stream every formatter writes and reads, and that the file, letter
// and base layers hand around. Every stored layout is defined on it, with these rules:
//
//   Read / Write   move at most `count` bytes at the current position and answer how many moved
//                  (never throw on a short transfer: callers decide, formatters raise their
//                  read/write errors);
//   Seek           positions from the start, the current position or the end; a position past
//                  the end is allowed (a later write fills the gap with zero bytes), a negative
//                  one is refused (-1, position unchanged);
//   Size / SetSize the stream's length; shrinking below the position moves the position back.
//
// Three implementations:
//   TMemoryStream  bytes in memory (QByteArray), read and written in place;
//   TFileStream    a file on disk through QFile, opened by mode (fmCreate, fmOpenRead, ...),
//                  raising EFCreateError / EFOpenError when it cannot be opened;
//   TStreamSurQIODevice  any open, random-access QIODevice (QBuffer, QFile opened elsewhere).
//
//   TMemoryStream m;
//   m.Write("abc", 3);           // position 3, size 3
//   m.SetPosition(0);
//   char b[3]; m.Read(b, 3);     // answers 3

#include "core/objet/Interface.h"
#include "core/objet/MetaClasse.h"
#include "core/objet/MetaClasseHorsLigne.h"
#include "platform/rtl/Possede.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

class QFile;
class QIODevice;

namespace orv {

enum class TSeekOrigin : uint8_t { soBeginning, soCurrent, soEnd };

class TStream : public TObject
{
public:
    ORV_META_CLASSE_DECLAREE(TStream, TObject)
    TStream() = default;
    TStream(const TStream&) = delete;
    TStream& operator=(const TStream&) = delete;
    ~TStream() override = default;

    virtual int64_t Read(void* ABuffer, int64_t ACount) = 0;
    virtual int64_t Write(const void* ABuffer, int64_t ACount) = 0;
    // Answers the new position, or -1 (position unchanged) for a negative target.
    virtual int64_t Seek(int64_t AOffset, TSeekOrigin AOrigin) = 0;
    virtual int64_t GetSize() const = 0;
    virtual void SetSize(int64_t ANouvelleTaille) = 0;
    virtual int64_t GetPosition() const = 0;

    bool SetPosition(int64_t APosition) { return Seek(APosition, TSeekOrigin::soBeginning) >= 0; }
    // Bytes between the position and the end (0 when positioned past the end).
    int64_t TailleRestante() const;

    // Copies ACount bytes from the source's current position to this stream's position; with
    // ACount 0 or less the whole source is copied from its first byte (its position is then
    // moved to its end). Answers the number of bytes written.
    int64_t CopyFrom(TStream& ASource, int64_t ACount);

    // Convenience: the whole content, the position left unchanged.
    QByteArray LireTout();
};

class TMemoryStream : public TStream
{
public:
    ORV_META_CLASSE_DECLAREE(TMemoryStream, TStream)
    TMemoryStream() = default;
    explicit TMemoryStream(QByteArray ADonnees) : FDonnees(std::move(ADonnees)) {}

    int64_t Read(void* ABuffer, int64_t ACount) override;
    int64_t Write(const void* ABuffer, int64_t ACount) override;
    int64_t Seek(int64_t AOffset, TSeekOrigin AOrigin) override;
    int64_t GetSize() const override { return FDonnees.size(); }
    void SetSize(int64_t ANouvelleTaille) override;
    int64_t GetPosition() const override { return FPosition; }

    // Empties the stream (size and position 0).
    void Clear();
    const QByteArray& Donnees() const { return FDonnees; }
    // Replaces the content; the position goes back to 0.
    void SetDonnees(const QByteArray& ADonnees);

private:
    QByteArray FDonnees;
    int64_t FPosition = 0;
};

// Opening modes of TFileStream. The values keep room for a sharing mode in their high bits, as
// callers combine them; sharing itself is the file layer's business (data/fichier).
enum TModeOuvertureFichier : uint16_t {
    fmOpenRead = 0x0000,
    fmOpenWrite = 0x0001,
    fmOpenReadWrite = 0x0002,
    fmCreate = 0xFF00,
};

class TFileStream : public TStream
{
public:
    // Raises EFCreateError (fmCreate) or EFOpenError when the file cannot be opened.
    TFileStream(const QString& ANomFichier, uint16_t AMode);
    ~TFileStream() override;

    int64_t Read(void* ABuffer, int64_t ACount) override;
    int64_t Write(const void* ABuffer, int64_t ACount) override;
    int64_t Seek(int64_t AOffset, TSeekOrigin AOrigin) override;
    int64_t GetSize() const override;
    void SetSize(int64_t ANouvelleTaille) override;
    int64_t GetPosition() const override;

    const QString& NomFichier() const { return FNomFichier; }

private:
    QString FNomFichier;
    Possede<QFile> FFichier;
};

// Adapts an open, random-access QIODevice, lent by the caller or given to the stream.
class TStreamSurQIODevice : public TStream
{
public:
    explicit TStreamSurQIODevice(QIODevice* ADevice);
    explicit TStreamSurQIODevice(Possede<QIODevice> ADevice);
    ~TStreamSurQIODevice() override;

    int64_t Read(void* ABuffer, int64_t ACount) override;
    int64_t Write(const void* ABuffer, int64_t ACount) override;
    int64_t Seek(int64_t AOffset, TSeekOrigin AOrigin) override;
    int64_t GetSize() const override;
    void SetSize(int64_t ANouvelleTaille) override;
    int64_t GetPosition() const override;

private:
    Possede<QIODevice> FDevicePossede;
    QIODevice* FDevice;
};

} // namespace orv
