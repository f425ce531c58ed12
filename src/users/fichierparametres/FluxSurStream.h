#pragma once
// A QIODevice over a TStream from its current position, for the property-tree blocks written
// straight into the settings file. Unbuffered and random-access: position 0 is where the
// stream stood when the device was made, and every read, write and seek moves the stream.

#include <QIODevice>

namespace orv {

class TStream;

class TFluxSurStream : public QIODevice
{
public:
    explicit TFluxSurStream(TStream* AStream);
    bool isSequential() const override { return false; }
    qint64 size() const override;
    bool seek(qint64 APosition) override;

protected:
    qint64 readData(char* AData, qint64 ATaille) override;
    qint64 writeData(const char* AData, qint64 ATaille) override;

private:
    TStream* FStream;
    qint64 FDebut;
};

} // namespace orv
