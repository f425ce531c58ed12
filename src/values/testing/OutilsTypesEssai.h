#pragma once
// Test helpers: a binary formatter over a memory stream and the
// bytes it wrote.

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "platform/rtl/Possede.h"

#include <QByteArray>

#include <memory>

namespace orv::test {

struct FluxBinaire
{
    TMemoryStream Flux;
    Possede<TBinaryFormatter> Formateur;
    IFormatter* F;

    FluxBinaire() : Formateur(Creer<TBinaryFormatter>(TEncodage::UTF8(), true, &Flux, false)), F(Formateur.get()) {}
    explicit FluxBinaire(const QByteArray& AOctets)
        : Flux(AOctets), Formateur(Creer<TBinaryFormatter>(TEncodage::UTF8(), true, &Flux, false)), F(Formateur.get()) {}
    QByteArray Octets() const { return Flux.Donnees(); }
    // Reading from the start what was written.
    void Rembobiner() { Flux.SetPosition(0); }
};

inline QByteArray Hex(const char* AHex)
{
    return QByteArray::fromHex(AHex);
}

} // namespace orv::test
