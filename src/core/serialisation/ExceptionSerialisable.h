#pragma once
// EExceptionSerialisable: an exception that crosses the client-server boundary. It writes and
// reads its message (IFSComplet) and names its class (IAvecMetaInfoClasse), so that an error
// raised by a service reaches the client as the same class with the same message. Exceptions
// belong to the raising mechanism: their interfaces are not counted (AddRef and Release answer
// 1 and never free anything); whoever holds one frees it.
//
// A class read back from a stream is re-raised as its own class with Relancer():
//   Possede<TObject> lu = formatter.DeserialiserObjet(TFSComplet::Classe());
//   if (auto* e = dynamic_cast<EExceptionSerialisable*>(lu.get())) e->Relancer();
//
// Derived classes are declared with ORV_EXCEPTION_SERIALISABLE(Nom, Base).

#include "core/objet/Instanciateur.h"
#include "core/objet/MetaClasseHorsLigne.h"
#include "core/objet/MetaInfo.h"
#include "core/serialisation/FSComplet.h"
#include "core/objet/MetaClasse.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"

namespace orv {

class EExceptionSerialisable : public Exception,
                               public TObject,
                               public virtual IFSComplet,
                               public virtual IAvecMetaInfoClasse
{
public:
    ORV_META_CLASSE_DECLAREE(EExceptionSerialisable, TObject)
    explicit EExceptionSerialisable(const QString& AMessage = QString()) : Exception(AMessage) {}
    const char* NomClasse() const override { return "EExceptionSerialisable"; }

    HRESULT QueryInterface(const TGUID& AIID, IInterface** AObjet) override;
    int32_t _AddRef() override { return 1; }
    int32_t _Release() override { return 1; }

    // The message as a string.
    void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    IPtr<IMetaInfoClasse> GetMetaInfoClasse() override;

    // Class-level: one TInstanciateurExceptionSerialisable under IInstanciateur.
    static void DeclarerInstanciateurs(TClasse AClasse, IMetaInfoClasse* AMetaInfoClasse);
    static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse(TClasse AClasse);

    // Raises a copy of this exception as its own class.
    [[noreturn]] virtual void Relancer() const { throw *this; }

protected:
    // The class's own interfaces; derived classes add theirs with ORV_INTERFACES.
    virtual bool TrouverInterface(const TGUID& AIID, IInterface** AObjet);
};

// Makes an instance through the class's constructor with an empty message.
class TInstanciateurExceptionSerialisable : public TCustomInstanciateur
{
public:
    explicit TInstanciateurExceptionSerialisable(TClasse AClasse) : TCustomInstanciateur(AClasse) {}
    Possede<TObject> Instancier() override;
};

// Declares a serialisable exception class that adds nothing to its base.
#define ORV_EXCEPTION_SERIALISABLE(Nom, Base)                                  \
    class Nom : public Base                                                    \
    {                                                                          \
    public:                                                                    \
        ORV_META_CLASSE(Nom, Base)                                \
        using Base::Base;                                                      \
        Nom() = default;                                                       \
        const char* NomClasse() const override { return #Nom; }                \
        [[noreturn]] void Relancer() const override { throw *this; }           \
    };

} // namespace orv
