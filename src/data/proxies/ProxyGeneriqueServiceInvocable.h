#pragma once
// TProxyGeneriqueServiceInvocable: a service proxy that describes every operation of its
// interface (n declared operations give n + 3 descriptions, the three of IInterface first) and
// can marshal a call either way:
//   - InvoquerLocalement (serving side): a request's bytes become a call on the implementing
//     object, its outcome the reply's bytes;
//   - InvoquerADistance (calling side): a call's frame becomes a request handed to the invoker,
//     the reply goes back into the frame.
// Both go through the binary formatter (UTF-8 texts) and empty their holders on every path,
// failures included. The operation list the proxy was built from (OperationsDeclarees.h) gives the
// typed adapters; a proxy read from the wire has none until AttacherOperations.
//
// Asked for its service's interface, the proxy answers its concentrator's: the calling side's
// implementation that relays every call through InvoquerADistance.
//
// On the wire: the service's GUID, NomService, the number of descriptions, then each description.
// Threads: built where the base opens; calls run on the user-interface thread.

#include "core/objet/MetaClasseHorsLigne.h"
#include "data/proxies/InfoMethodeServiceInvocable.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <memory>
#include <vector>

namespace orv {

class TConcentrateurDInterface;
class TOperationsService;

class TProxyGeneriqueServiceInvocable : public TProxyServiceInvocable
{
public:
    ORV_META_CLASSE_DECLAREE(TProxyGeneriqueServiceInvocable, TProxyServiceInvocable)
    TProxyGeneriqueServiceInvocable();
    ~TProxyGeneriqueServiceInvocable() override;

    using TProxyServiceInvocable::InvoquerADistance;

    bool TrouverInterface(const TGUID& AIID, IInterface** AObjet) override;
    void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    // "Classe", "Service", "NomService", then "Methodes" with one "Methode" per declared operation.
    void TracerInfoInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void InvoquerLocalement(int32_t AIndiceMethode, IContexteSerialisation* AContexte, const QByteArray& ARequete,
                            QByteArray& AReponse) override;
    // The calling side of operation AIndiceMethode over the frame AArguments (ATaillePile: the
    // description's stack size, as the concentrator passes it on).
    virtual void InvoquerADistance(int32_t AIndiceMethode, int32_t ATaillePile, void* AArguments);

    int32_t NombreMethodes() const { return int32_t(FInfoMethodes.size()); }
    // Lower frees the surplus descriptions; higher adds empty ones.
    void SetNombreMethodes(int32_t ANombre);
    const QString& NomService() const { return FNomService; }
    TInfoMethodeServiceInvocable* InfoMethode(int32_t AIndice) const;
    // The description of that name, letter case ignored; none when absent.
    TInfoMethodeServiceInvocable* InfoMethodeParNom(const QString& ANom) const;

    // Gives a proxy read from the wire the typed adapters of its interface (same GUID, same
    // operation names in the same order, EInvalidOperation otherwise) and its concentrator. The
    // descriptions are made again by the adapters; of those read, only the number bindings stay.
    void AttacherOperations(const TOperationsService& AOperations);
    const TOperationsService* Operations() const { return FOperations; }
    TConcentrateurDInterface* Concentrateur() const { return FConcentrateur.get(); }

protected:
    // Makes the concentrator over the descriptions: the interface's own class when the
    // operations name one, otherwise one that serves calls by index.
    void CreerConcentrateur();

    QString FNomService;
    std::vector<Possede<TInfoMethodeServiceInvocable>> FInfoMethodes;
    const TOperationsService* FOperations = nullptr; // not owned: the lists live for the program
    Possede<TConcentrateurDInterface> FConcentrateur;
};

} // namespace orv
