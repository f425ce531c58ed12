#include "core/serialisation/Stream.h"

#include "core/serialisation/Messages.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"

#include <QBuffer>
#include <QFile>
#include <QFileDevice>
#include <QIODevice>

#include <algorithm>
#include <cstring>
#include <limits>

namespace orv {

using namespace serialisation;

namespace {
// Copies go through a bounded buffer so that a large stream never needs a second full copy.
constexpr int64_t CTailleTamponCopie = 64 * 1024;

int64_t Cible(int64_t AOffset, TSeekOrigin AOrigin, int64_t APosition, int64_t ATaille)
{
    int64_t base = 0;
    switch (AOrigin) {
    case TSeekOrigin::soBeginning: base = 0; break;
    case TSeekOrigin::soCurrent: base = APosition; break;
    case TSeekOrigin::soEnd: base = ATaille; break;
    }
    if ((AOffset > 0 && base > std::numeric_limits<int64_t>::max() - AOffset))
        return -1;
    const int64_t r = base + AOffset;
    return r < 0 ? -1 : r;
}
} // namespace

int64_t TStream::TailleRestante() const
{
    return std::max<int64_t>(0, GetSize() - GetPosition());
}

int64_t TStream::CopyFrom(TStream& ASource, int64_t ACount)
{
    if (ACount <= 0) {
        ASource.SetPosition(0);
        ACount = ASource.GetSize();
    }
    char tampon[CTailleTamponCopie];
    int64_t total = 0;
    while (total < ACount) {
        const int64_t n = std::min(CTailleTamponCopie, ACount - total);
        const int64_t lus = ASource.Read(tampon, n);
        if (lus <= 0)
            break;
        const int64_t ecrits = Write(tampon, lus);
        total += std::max<int64_t>(0, ecrits);
        if (ecrits != lus)
            break;
    }
    return total;
}

QByteArray TStream::LireTout()
{
    const int64_t position = GetPosition();
    QByteArray r;
    r.resize(static_cast<qsizetype>(GetSize()));
    SetPosition(0);
    const int64_t lus = Read(r.data(), r.size());
    r.resize(static_cast<qsizetype>(std::max<int64_t>(0, lus)));
    SetPosition(position);
    return r;
}

// --- TMemoryStream -----------------------------------------------------------------------------

int64_t TMemoryStream::Read(void* ABuffer, int64_t ACount)
{
    if (ACount <= 0 || FPosition >= FDonnees.size())
        return 0;
    const int64_t n = std::min<int64_t>(ACount, FDonnees.size() - FPosition);
    std::memcpy(ABuffer, FDonnees.constData() + FPosition, static_cast<size_t>(n));
    FPosition += n;
    return n;
}

int64_t TMemoryStream::Write(const void* ABuffer, int64_t ACount)
{
    if (ACount <= 0)
        return 0;
    if (FPosition > std::numeric_limits<qsizetype>::max() - ACount)
        return 0;
    const int64_t fin = FPosition + ACount;
    if (fin > FDonnees.size()) {
        const qsizetype ancienne = FDonnees.size();
        FDonnees.resize(static_cast<qsizetype>(fin));
        // A gap left by a seek past the end reads back as zero bytes.
        if (FPosition > ancienne)
            std::memset(FDonnees.data() + ancienne, 0, static_cast<size_t>(FPosition - ancienne));
    }
    std::memcpy(FDonnees.data() + FPosition, ABuffer, static_cast<size_t>(ACount));
    FPosition = fin;
    return ACount;
}

int64_t TMemoryStream::Seek(int64_t AOffset, TSeekOrigin AOrigin)
{
    const int64_t r = Cible(AOffset, AOrigin, FPosition, FDonnees.size());
    if (r >= 0)
        FPosition = r;
    return r;
}

void TMemoryStream::SetSize(int64_t ANouvelleTaille)
{
    ANouvelleTaille = std::max<int64_t>(0, ANouvelleTaille);
    const qsizetype ancienne = FDonnees.size();
    FDonnees.resize(static_cast<qsizetype>(ANouvelleTaille));
    if (ANouvelleTaille > ancienne)
        std::memset(FDonnees.data() + ancienne, 0, static_cast<size_t>(ANouvelleTaille - ancienne));
    FPosition = std::min(FPosition, ANouvelleTaille);
}

void TMemoryStream::Clear()
{
    FDonnees.clear();
    FPosition = 0;
}

void TMemoryStream::SetDonnees(const QByteArray& ADonnees)
{
    FDonnees = ADonnees;
    FPosition = 0;
}

// --- TFileStream -------------------------------------------------------------------------------

TFileStream::TFileStream(const QString& ANomFichier, uint16_t AMode)
    : FNomFichier(ANomFichier), FFichier(FairePossede<QFile>(ANomFichier))
{
    if (AMode == fmCreate) {
        if (!FFichier->open(QIODevice::ReadWrite | QIODevice::Truncate))
            throw EFCreateError(MsgImpossibleCreerFichier().arg(ANomFichier));
        return;
    }
    QIODevice::OpenMode mode = QIODevice::ReadOnly;
    if ((AMode & 0x3) == fmOpenWrite)
        mode = QIODevice::WriteOnly;
    else if ((AMode & 0x3) == fmOpenReadWrite)
        mode = QIODevice::ReadWrite;
    // Opening never creates a file: only fmCreate does.
    if (!FFichier->exists() || !FFichier->open(mode | QIODevice::ExistingOnly))
        throw EFOpenError(MsgImpossibleOuvrirFichier().arg(ANomFichier));
}

TFileStream::~TFileStream() = default;

int64_t TFileStream::Read(void* ABuffer, int64_t ACount)
{
    if (ACount <= 0)
        return 0;
    return std::max<int64_t>(0, FFichier->read(static_cast<char*>(ABuffer), ACount));
}

int64_t TFileStream::Write(const void* ABuffer, int64_t ACount)
{
    if (ACount <= 0)
        return 0;
    return std::max<int64_t>(0, FFichier->write(static_cast<const char*>(ABuffer), ACount));
}

int64_t TFileStream::Seek(int64_t AOffset, TSeekOrigin AOrigin)
{
    const int64_t r = Cible(AOffset, AOrigin, FFichier->pos(), FFichier->size());
    if (r < 0 || !FFichier->seek(r))
        return -1;
    return r;
}

int64_t TFileStream::GetSize() const
{
    return FFichier->size();
}

void TFileStream::SetSize(int64_t ANouvelleTaille)
{
    const int64_t position = FFichier->pos();
    FFichier->resize(std::max<int64_t>(0, ANouvelleTaille));
    FFichier->seek(std::min<int64_t>(position, FFichier->size()));
}

int64_t TFileStream::GetPosition() const
{
    return FFichier->pos();
}

// --- TStreamSurQIODevice -----------------------------------------------------------------------

TStreamSurQIODevice::TStreamSurQIODevice(QIODevice* ADevice) : FDevice(ADevice) {}

TStreamSurQIODevice::TStreamSurQIODevice(Possede<QIODevice> ADevice)
    : FDevicePossede(std::move(ADevice)), FDevice(FDevicePossede.get())
{
}

TStreamSurQIODevice::~TStreamSurQIODevice() = default;

int64_t TStreamSurQIODevice::Read(void* ABuffer, int64_t ACount)
{
    if (ACount <= 0)
        return 0;
    return std::max<int64_t>(0, FDevice->read(static_cast<char*>(ABuffer), ACount));
}

int64_t TStreamSurQIODevice::Write(const void* ABuffer, int64_t ACount)
{
    if (ACount <= 0)
        return 0;
    return std::max<int64_t>(0, FDevice->write(static_cast<const char*>(ABuffer), ACount));
}

int64_t TStreamSurQIODevice::Seek(int64_t AOffset, TSeekOrigin AOrigin)
{
    const int64_t r = Cible(AOffset, AOrigin, FDevice->pos(), FDevice->size());
    if (r < 0 || !FDevice->seek(r))
        return -1;
    return r;
}

int64_t TStreamSurQIODevice::GetSize() const
{
    return FDevice->size();
}

void TStreamSurQIODevice::SetSize(int64_t ANouvelleTaille)
{
    ANouvelleTaille = std::max<int64_t>(0, ANouvelleTaille);
    const int64_t position = FDevice->pos();
    if (auto* f = qobject_cast<QFileDevice*>(FDevice)) {
        f->resize(ANouvelleTaille);
    } else if (auto* b = qobject_cast<QBuffer*>(FDevice)) {
        b->buffer().resize(static_cast<qsizetype>(ANouvelleTaille), '\0');
    }
    FDevice->seek(std::min<int64_t>(position, FDevice->size()));
}

int64_t TStreamSurQIODevice::GetPosition() const
{
    return FDevice->pos();
}

// The meta-classes of the classes of Stream.h, made here once.
ORV_META_CLASSE_DEFINIE(TStream, TObject)
ORV_META_CLASSE_DEFINIE(TMemoryStream, TStream)

} // namespace orv
