/*
 * Gives serialisable objects their default behaviour: empty content, a one-boolean header, and
 * class information declared on request. Instantiators are attached to that information as
 * extensions, so an object can be created from its class description alone.
 */
#include "core/serialisation/ObjetSerialisable.h"
#include "platform/rtl/Possede.h"

namespace orv {

Possede<TObject> TInstanciateurObjetSerialisable::Instancier()
{
    // Without a class the answer is null, so callers must test the result.
    return FClasse ? FClasse->Creer() : nullptr;
}

Possede<TObject> TInstanciateurObjetSerialisable::InstancierObjet()
{
    return Instancier();
}

void AttacherInstanciateur(IMetaInfoClasse* AMetaInfoClasse, const TGUID& AGuid,
                           IPtr<TObjetInterfacable> AExtension)
{
    if (!AExtension)
        return;
    // A class description that is not extensible is left as it is, and the extension is simply
    // released.
    if (auto extensible = Supports<IInterfaceExtensible>(static_cast<IInterface*>(AMetaInfoClasse)))
        (void)extensible->AssocierExtension(AGuid, AExtension.get());
    // Dropping AExtension now frees a refused extension, or goes to the entry that counts for an
    // associated one.
}

void TObjetSerialisable::SerialiserTout(IFormatter*, TypeClasseFormatSerialisation) {}

void TObjetSerialisable::DeserialiserTout(IFormatter*, TypeClasseFormatSerialisation) {}

IPtr<IMetaInfoClasse> TObjetSerialisable::GetMetaInfoClasse()
{
    return DeclarerMetaInfoClasse(&ClassType());
}

void TObjetSerialisable::DeclarerInstanciateurs(TClasse AClasse, IMetaInfoClasse* AMetaInfoClasse)
{
    AttacherInstanciateur(AMetaInfoClasse, IInstanciateur::IID,
                          CreerPartage<TInstanciateurObjetSerialisable>(AClasse));
    // A second instance, so each identifier has its own extension object.
    AttacherInstanciateur(AMetaInfoClasse, IInstanciateurObjetSerialisable::IID,
                          CreerPartage<TInstanciateurObjetSerialisable>(AClasse));
}

IPtr<IMetaInfoClasse> TObjetSerialisable::DeclarerMetaInfoClasse(TClasse AClasse)
{
    return TSingletonMetaInfo::DeclarerMetaInfoClasse(AClasse);
}

void TObjetSerialisable::SerialiserEntete(IFormatter* AFormatter)
{
    // Must stay in step with DeserialiserEntete: this boolean is read back there, and dropping it
    // on one side would shift everything that follows.
    AFormatter->WriteBool(false);
}

void TObjetSerialisable::DeserialiserEntete(IFormatter* AFormatter)
{
    bool ignore = false;
    // The value is read only to move past it.
    AFormatter->ReadBool(ignore);
}

// The meta-classes of the classes of ObjetSerialisable.h, made here once.
ORV_META_CLASSE_DEFINIE(TObjetSerialisable, TObjetInterfacable)

} // namespace orv
