/*
 * Translates device offsets into stream offsets by adding FDebut: with FDebut at 100, seek(5)
 * moves the stream to 105.
 */
#include "users/fichierparametres/FluxSurStream.h"

#include "core/serialisation/Stream.h"

namespace orv {

TFluxSurStream::TFluxSurStream(TStream* AStream) : FStream(AStream), FDebut(AStream->GetPosition())
{
    open(QIODevice::ReadWrite | QIODevice::Unbuffered);
}

qint64 TFluxSurStream::size() const
{
    return FStream->GetSize() - FDebut;
}

bool TFluxSurStream::seek(qint64 APosition)
{
    if (APosition < 0 || FStream->Seek(FDebut + APosition, TSeekOrigin::soBeginning) != FDebut + APosition)
        return false;
    return QIODevice::seek(APosition);
}

qint64 TFluxSurStream::readData(char* AData, qint64 ATaille)
{
    const int64_t lus = FStream->Read(AData, ATaille);
    // QIODevice takes -1 as the end of the data and 0 as nothing for now, so a read at the end
    // must not answer 0.
    return lus == 0 && ATaille > 0 ? -1 : lus;
}

qint64 TFluxSurStream::writeData(const char* AData, qint64 ATaille)
{
    return FStream->Write(AData, ATaille);
}

} // namespace orv
