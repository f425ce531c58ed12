/*
 * Lets an exception be written, read back and created again from its class. The message is the
 * whole of the stored state; the class is known through its meta-information, to which
 * DeclarerInstanciateurs attaches the object that makes new instances. A reader therefore creates
 * an exception first and fills in its message afterwards with DeserialiserTout.
 */
#include "core/serialisation/ExceptionSerialisable.h"

#include "core/serialisation/ObjetSerialisable.h"
#include "platform/rtl/Possede.h"

namespace orv {

HRESULT EExceptionSerialisable::QueryInterface(const TGUID& AIID, IInterface** AObjet)
{
    *AObjet = nullptr;
    // The lookup is virtual, so a derived class adds interfaces by overriding TrouverInterface and
    // leaves this method alone.
    return TrouverInterface(AIID, AObjet) ? S_OK : E_NOINTERFACE;
}

bool EExceptionSerialisable::TrouverInterface(const TGUID& AIID, IInterface** AObjet)
{
    if (AIID == IInterface::IID || AIID == IFSComplet::IID)
        *AObjet = static_cast<IFSComplet*>(this);
    else if (AIID == IAvecMetaInfoClasse::IID)
        *AObjet = static_cast<IAvecMetaInfoClasse*>(this);
    // Relies on the caller having set *AObjet to null, as QueryInterface does; otherwise an
    // unknown identifier would look found.
    return *AObjet != nullptr;
}

void EExceptionSerialisable::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation)
{
    // The format is ignored and only the message goes out, so a derived class with fields of its
    // own must override both this and DeserialiserTout.
    AFormatter->WriteString(Message());
}

void EExceptionSerialisable::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation)
{
    QString message;
    AFormatter->ReadString(message);
    SetMessage(message);
}

IPtr<IMetaInfoClasse> EExceptionSerialisable::GetMetaInfoClasse()
{
    return DeclarerMetaInfoClasse(&ClassType());
}

void EExceptionSerialisable::DeclarerInstanciateurs(TClasse AClasse, IMetaInfoClasse* AMetaInfoClasse)
{
    AttacherInstanciateur(AMetaInfoClasse, IInstanciateur::IID,
                          CreerPartage<TInstanciateurExceptionSerialisable>(AClasse));
}

IPtr<IMetaInfoClasse> EExceptionSerialisable::DeclarerMetaInfoClasse(TClasse AClasse)
{
    return TSingletonMetaInfo::DeclarerMetaInfoClasse(AClasse);
}

Possede<TObject> TInstanciateurExceptionSerialisable::Instancier()
{
    // Without a class there is nothing to create and the result is empty.
    return FClasse ? FClasse->Creer() : nullptr;
}

// The meta-classes of the classes of ExceptionSerialisable.h, made here once.
ORV_META_CLASSE_DEFINIE(EExceptionSerialisable, TObject)

} // namespace orv
