#include "core/serialisation/ObjetSerialisable.h"

namespace orv {

TObject* TInstanciateurObjetSerialisable::Instancier()
{
    return FClasse ? FClasse->Creer(false) : nullptr;
}

TObject* TInstanciateurObjetSerialisable::InstancierObjet(bool ADetacher)
{
    return FClasse ? FClasse->Creer(ADetacher) : nullptr;
}

void AttacherInstanciateur(IMetaInfoClasse* AMetaInfoClasse, const TGUID& AGuid,
                           TObjetInterfacable* AExtension)
{
    auto extensible = Supports<IInterfaceExtensible>(static_cast<IInterface*>(AMetaInfoClasse));
    if (!extensible || !extensible->AssocierExtension(AGuid, AExtension)) {
        // Never referenced nor contained: ours to free.
        delete AExtension;
    }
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
                          Creer<TInstanciateurObjetSerialisable>(AClasse));
    AttacherInstanciateur(AMetaInfoClasse, IInstanciateurObjetSerialisable::IID,
                          Creer<TInstanciateurObjetSerialisable>(AClasse));
}

IPtr<IMetaInfoClasse> TObjetSerialisable::DeclarerMetaInfoClasse(TClasse AClasse)
{
    return TSingletonMetaInfo::DeclarerMetaInfoClasse(AClasse);
}

void TObjetSerialisable::SerialiserEntete(IFormatter* AFormatter)
{
    AFormatter->WriteBool(false);
}

void TObjetSerialisable::DeserialiserEntete(IFormatter* AFormatter)
{
    bool ignore = false;
    AFormatter->ReadBool(ignore);
}

} // namespace orv
