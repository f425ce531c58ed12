#pragma once
// TObjetSerialisable: the base of the objects that travel through formatters. It answers the
// complete format (IFSComplet) and its class meta-information (IAvecMetaInfoClasse); its class
// entry carries the instantiators through which a reader makes new, empty instances (owned by
// the reader, or counted, as the reading call answers them).
//
//   class TMonObjet : public TObjetSerialisable
//   {
//   public:
//       ORV_META_CLASSE(TMonObjet, TObjetSerialisable)
//       void SerialiserTout(IFormatter* F, TypeClasseFormatSerialisation AFormat) override
//       {
//           TObjetSerialisable::SerialiserTout(F, AFormat);
//           F->WriteInteger(FValeur);
//       }
//       void DeserialiserTout(IFormatter* F, TypeClasseFormatSerialisation AFormat) override
//       { TObjetSerialisable::DeserialiserTout(F, AFormat); F->ReadInteger(FValeur); }
//   };
//   // module initialiser: EnregistrerClasse<TMonObjet>();
//
// A class is written under its class entry's name: its class name in capitals ("TMONOBJET").

#include "core/objet/Instanciateur.h"
#include "core/objet/MetaClasseHorsLigne.h"
#include "core/objet/MetaInfo.h"
#include "core/serialisation/FSComplet.h"
#include "core/objet/MetaClasse.h"
#include "platform/rtl/Possede.h"

namespace orv {

struct IInstanciateurObjetSerialisable : virtual IInterface
{
    ORV_INTERFACE("{A664AAF8-770B-407F-A93F-BDA33DEF5137}")
    // A new instance owned by the caller.
    [[nodiscard]] virtual Possede<TObject> InstancierObjet() = 0;
};

// Makes instances of its class through the class's virtual constructor.
class TInstanciateurObjetSerialisable : public TCustomInstanciateur,
                                        public virtual IInstanciateurObjetSerialisable
{
public:
    explicit TInstanciateurObjetSerialisable(TClasse AClasse) : TCustomInstanciateur(AClasse) {}
    ORV_INTERFACES(TCustomInstanciateur, IInstanciateurObjetSerialisable)

    // A new instance through the class's virtual constructor, owned by the caller.
    Possede<TObject> Instancier() override;
    Possede<TObject> InstancierObjet() override;
};

// Attaches the counted extension to the class entry under AGuid, which then carries its count;
// when the entry refuses it (already one under that GUID), the extension goes with AExtension.
void AttacherInstanciateur(IMetaInfoClasse* AMetaInfoClasse, const TGUID& AGuid,
                           IPtr<TObjetInterfacable> AExtension);

class TObjetSerialisable : public TObjetInterfacable,
                           public virtual IFSComplet,
                           public virtual IAvecMetaInfoClasse
{
public:
    ORV_META_CLASSE_DECLAREE(TObjetSerialisable, TObjetInterfacable)
    using TObjetInterfacable::TObjetInterfacable;
    ORV_INTERFACES(TObjetInterfacable, IFSComplet, IAvecMetaInfoClasse)

    // Nothing in the base; descendants write and read their fields in the same order.
    void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

    // The entry of the object's actual class (declared on first use).
    IPtr<IMetaInfoClasse> GetMetaInfoClasse() override;

    // Class-level: attaches a TInstanciateurObjetSerialisable under IInstanciateur and another
    // under IInstanciateurObjetSerialisable. Descendants that are made otherwise hide it.
    static void DeclarerInstanciateurs(TClasse AClasse, IMetaInfoClasse* AMetaInfoClasse);
    // Class-level: the class entry with its instantiators, attached once.
    static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse(TClasse AClasse);

    // For contents that begin with a marker: writes false; reads one Boolean and ignores it.
    static void SerialiserEntete(IFormatter* AFormatter);
    static void DeserialiserEntete(IFormatter* AFormatter);
};

} // namespace orv
