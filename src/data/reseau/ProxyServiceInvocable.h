#pragma once
// Service proxies: the entry of one service interface in a base's service list. A proxy knows
// the GUID of the interface it stands for, the object that implements it in this process (empty
// for a remote service), the kinds of client it is offered to (a 32-bit mask, all bits at
// creation) and the invoker that would carry calls to a remote server. Only the GUID is
// serialised; the trace form is the blocks "Classe" (class name) and "Service" (GUID).
//
//   IPtr<TProxyServiceLocal> p(Creer<TProxyServiceLocal>());
//   p->SetService(IServiceCours::IID);
//   p->SetServiceImpl(static_cast<IServiceCours*>(service));
//   p->SetVisibilite(VisibiliteServicesDonnees);
//   liste.DefinirProxy(IServiceCours::IID, p.get());

#include "core/objet/MetaClasseHorsLigne.h"
#include "core/serialisation/ContexteSerialisation.h"
#include "core/objet/MetaClasse.h"
#include "core/serialisation/ObjetSerialisable.h"
#include "values/types/ParametreServiceInvocable.h"

#include <QByteArray>

namespace orv {

// The visibility masks with which services register.
inline constexpr int32_t VisibiliteServicesDonnees = 4;        // data services of the timetable base
inline constexpr int32_t VisibiliteServicesUtilisateurs = 16;  // services of the users base
inline constexpr int32_t VisibiliteServicesGestion = int32_t(0x80000000u); // proxy management, external files
inline constexpr int32_t VisibiliteTousClients = -1;            // offered to every client

// The remote invoker: sends a serialised call and gives back the serialised reply.
struct IInvocateurService : virtual IInterface
{
    ORV_INTERFACE("{CE9E0713-0EB7-4B55-BEE5-1635DC1EADD8}")
    virtual void Invoquer(const TGUID& AService, int32_t AIndiceMethode, const QByteArray& ARequete,
                          int32_t AAutorisationsSpeciales, QByteArray& AReponse) = 0;
};

struct IProxyServiceInvocable : virtual IInterface
{
    ORV_INTERFACE("{B670E164-117C-42AD-A167-7BED7ED77EDA}")
    virtual TGUID GetService() = 0;
    virtual void SetService(const TGUID& AService) = 0;
    virtual IPtr<IInterface> GetServiceImpl() = 0;
    virtual void SetServiceImpl(IInterface* AServiceImpl) = 0;
    virtual int32_t GetVisibilite() = 0;
    virtual void SetVisibilite(int32_t AVisibilite) = 0;
    virtual IPtr<IInvocateurService> GetInvocateur() = 0;
    virtual void SetInvocateur(IInvocateurService* AInvocateur) = 0;
    // Executes one serialised call on this process's implementation (InvoquerLocalement).
    virtual void Invoquer(int32_t AIndiceMethode, IContexteSerialisation* AContexte, const QByteArray& ARequete,
                          QByteArray& AReponse) = 0;
};

class TProxyServiceInvocable : public TObjetSerialisable,
                               public virtual IProxyServiceInvocable,
                               public virtual IFSTraceInfoInvocation
{
public:
    ORV_META_CLASSE_DECLAREE(TProxyServiceInvocable, TObjetSerialisable)
    // Freed by its last reference by default; offered to every client.
    TProxyServiceInvocable();
    ORV_INTERFACES(TObjetSerialisable, IProxyServiceInvocable, IFSTraceInfoInvocation)

    // The GUID alone.
    void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void TracerInfoInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    virtual void InvoquerLocalement(int32_t AIndiceMethode, IContexteSerialisation* AContexte,
                                    const QByteArray& ARequete, QByteArray& AReponse) = 0;

    TGUID GetService() override { return FService; }
    void SetService(const TGUID& AService) override { FService = AService; }
    IPtr<IInterface> GetServiceImpl() override { return FServiceImpl; }
    void SetServiceImpl(IInterface* AServiceImpl) override { FServiceImpl = AServiceImpl; }
    int32_t GetVisibilite() override { return FVisibilite; }
    void SetVisibilite(int32_t AVisibilite) override { FVisibilite = AVisibilite; }
    IPtr<IInvocateurService> GetInvocateur() override { return FInvocateur; }
    void SetInvocateur(IInvocateurService* AInvocateur) override { FInvocateur = AInvocateur; }
    void Invoquer(int32_t AIndiceMethode, IContexteSerialisation* AContexte, const QByteArray& ARequete,
                  QByteArray& AReponse) override;

    // Sends the call through the invoker: the service's GUID, the method, the request and the
    // special authorisations; the reply comes back in AReponse.
    void InvoquerADistance(int32_t AIndiceMethode, const QByteArray& ARequete, int32_t AAutorisationsSpeciales,
                           QByteArray& AReponse);

private:
    TGUID FService;
    IPtr<IInterface> FServiceImpl;
    int32_t FVisibilite = -1;
    IPtr<IInvocateurService> FInvocateur;
};

// The proxy of services that may only be called in the process.
class TProxyServiceLocal : public TProxyServiceInvocable
{
public:
    ORV_META_CLASSE_DECLAREE(TProxyServiceLocal, TProxyServiceInvocable)
    TProxyServiceLocal() = default;
    // Raises "L'invocation à distance n'est pas autorisée pour ce type de service".
    void InvoquerLocalement(int32_t AIndiceMethode, IContexteSerialisation* AContexte, const QByteArray& ARequete,
                            QByteArray& AReponse) override;
};

} // namespace orv
