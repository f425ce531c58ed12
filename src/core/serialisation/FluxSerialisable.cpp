/*
 * Saves and restores a memory stream, bytes and position, inside another stream. Both directions
 * first obtain the binary interface of the formatter, then handle the content, then the position,
 * and this order is the stored layout. Creation from a class goes through the instantiator that
 * DeclarerInstanciateurs attaches to the meta-information.
 */
#include "core/serialisation/FluxSerialisable.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Messages.h"
#include "core/serialisation/ObjetSerialisable.h"
#include "platform/rtl/Possede.h"

namespace orv {

namespace {
// Called first by both directions, so a formatter of another kind is refused before any byte is
// written or read.
IPtr<IBinaryFormatter> FormatterBinaire(IFormatter* AFormatter)
{
    auto b = Supports<IBinaryFormatter>(static_cast<IInterface*>(AFormatter));
    if (!b)
        throw EInvalidCast(serialisation::MsgFormatterNonBinaire());
    return b;
}
} // namespace

HRESULT TFluxSerialisable::QueryInterface(const TGUID& AIID, IInterface** AObjet)
{
    *AObjet = nullptr;
    if (AIID == IInterface::IID || AIID == IFSComplet::IID)
        *AObjet = static_cast<IFSComplet*>(this);
    else if (AIID == IAvecMetaInfoClasse::IID)
        *AObjet = static_cast<IAvecMetaInfoClasse*>(this);
    return *AObjet ? S_OK : E_NOINTERFACE;
}

void TFluxSerialisable::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation)
{
    auto binaire = FormatterBinaire(AFormatter);
    // Noted before WriteStream, which reads this stream from its first byte and so moves the
    // position. The noted value is both restored here and written after the content.
    const int64_t position = GetPosition();
    binaire->WriteStream(this);
    SetPosition(position);
    binaire->WriteInt64(position);
}

void TFluxSerialisable::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation)
{
    auto binaire = FormatterBinaire(AFormatter);
    binaire->ReadStream(this);
    // Starts from the current position, where ReadStream left it, and is replaced by the stored
    // one.
    int64_t position = GetPosition();
    // The test is on the result of ReadInt64, not on the position; a negative result leaves the
    // stream where it is.
    if (binaire->ReadInt64(position) >= 0)
        SetPosition(position); // a negative position is refused by the stream
}

IPtr<IMetaInfoClasse> TFluxSerialisable::GetMetaInfoClasse()
{
    return DeclarerMetaInfoClasse(&ClassType());
}

void TFluxSerialisable::DeclarerInstanciateurs(TClasse AClasse, IMetaInfoClasse* AMetaInfoClasse)
{
    AttacherInstanciateur(AMetaInfoClasse, IInstanciateur::IID,
                          CreerPartage<TInstanciateurFluxSerialisable>(AClasse));
}

IPtr<IMetaInfoClasse> TFluxSerialisable::DeclarerMetaInfoClasse(TClasse AClasse)
{
    return TSingletonMetaInfo::DeclarerMetaInfoClasse(AClasse);
}

Possede<TObject> TInstanciateurFluxSerialisable::Instancier()
{
    // An instantiator holding no class gives an empty result.
    return FClasse ? FClasse->Creer() : nullptr;
}

// The meta-classes of the classes of FluxSerialisable.h, made here once.
ORV_META_CLASSE_DEFINIE(TFluxSerialisable, TMemoryStream)

} // namespace orv
