#pragma once
// TFluxSerialisable: a memory stream that travels as a serialised value, content and position
// (attached documents, external files and letter templates are held and carried this way).
// Through a binary formatter only: its content with WriteStream (count, then the bytes from the
// first one), then its position as a 64-bit integer. Its interfaces are not counted: its holder
// frees it.
//
//   10 bytes positioned at 4 -> 0A 00 00 00, the 10 bytes, 04 00 00 00 00 00 00 00

#include "core/objet/Instanciateur.h"
#include "core/objet/MetaClasseHorsLigne.h"
#include "core/objet/MetaInfo.h"
#include "core/serialisation/FSComplet.h"
#include "core/objet/MetaClasse.h"
#include "core/serialisation/Stream.h"
#include "platform/rtl/Possede.h"

namespace orv {

class TFluxSerialisable : public TMemoryStream,
                          public virtual IFSComplet,
                          public virtual IAvecMetaInfoClasse
{
public:
    ORV_META_CLASSE_DECLAREE(TFluxSerialisable, TMemoryStream)
    TFluxSerialisable() = default;

    HRESULT QueryInterface(const TGUID& AIID, IInterface** AObjet) override;
    int32_t _AddRef() override { return 1; }
    int32_t _Release() override { return 1; }

    // The formatter must be binary (IBinaryFormatter): any other raises EInvalidCast.
    void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    // Appends the content at the current position, then sets the position read.
    void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    IPtr<IMetaInfoClasse> GetMetaInfoClasse() override;

    // Class-level: one TInstanciateurFluxSerialisable under IInstanciateur.
    static void DeclarerInstanciateurs(TClasse AClasse, IMetaInfoClasse* AMetaInfoClasse);
    static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse(TClasse AClasse);
};

// Makes instances through the class's argument-less constructor.
class TInstanciateurFluxSerialisable : public TCustomInstanciateur
{
public:
    explicit TInstanciateurFluxSerialisable(TClasse AClasse) : TCustomInstanciateur(AClasse) {}
    Possede<TObject> Instancier() override;
};

} // namespace orv
