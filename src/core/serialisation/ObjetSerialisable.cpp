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
    if (!AExtension)
        return;
    auto extensible = Supports<IInterfaceExtensible>(static_cast<IInterface*>(AMetaInfoClasse));
    // A self-freeing extension would die inside a refused association, when the reference
    // taken there is dropped: hold it until we know.
    IPtr<IInterface> garde(static_cast<IInterface*>(AExtension));
    const bool associee = extensible && extensible->AssocierExtension(AGuid, AExtension);
    if (!associee && !AExtension->DetruireSiNonReference()) {
        // An owned extension nobody took: ours to free.
        garde.reset();
        delete AExtension;
    }
    // Otherwise releasing the guard frees a refused self-freeing extension, or goes to the
    // container that now counts for an associated one.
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
