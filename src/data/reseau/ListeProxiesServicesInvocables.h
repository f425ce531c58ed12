#pragma once
// The service list of an open base: the service interfaces by GUID, each through its proxy.
// In this edition every service runs in the process: a service registers its proxy when it is
// created, and a caller that asks the list for a service receives the implementing object
// itself, so that a call is a direct call. The remote road (InvoquerViaProxy) executes a
// serialised call on the server inside the transaction that the list's annex-data manager opens
// from the client's annex bytes.
//
//   TListeProxiesServicesInvocables liste;                 // a new network identifier
//   IPtr<IServiceCours> s = liste.DonnerInterface<IServiceCours>();
//   QList<IPtr<IProxyServiceInvocable>> p = liste.TableauProxies(VisibiliteServicesDonnees);
//
// A GUID that is not registered raises "Service non recensé {GUID}". Every list is found among
// the network objects of the process (TSingletonListeObjetsReseaux) under its identifier while
// it exists.

#include "core/objet/ClasseFinalisable.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "data/reseau/TransactionBaseReseau.h"

#include <QHash>
#include <QList>

namespace orv {

// The process-wide table of network objects by identifier (created on first use, freed at the
// program's end).
class TSingletonListeObjetsReseaux : public TClasseFinalisable
{
public:
    // An identifier present already fails with the dictionaries' duplicate error.
    static void DeclarerObjetReseau(TObject* AObjet, const TGUID& AIdentifiant);
    // Nothing when the table does not exist yet or lacks the identifier.
    static void EnleverObjetReseau(TObject* AObjet, const TGUID& AIdentifiant);
    // An unknown identifier fails with the dictionaries' item-not-found error.
    static TObject* AccederObjetReseau(const TGUID& AIdentifiant);

    static void FinaliserClasse();
};

// Turns the simulation state of a client into the transaction of a call on the server side.
struct IGestionDonneesAnnexes : virtual IInterface
{
    ORV_INTERFACE("{92CBCDB6-8F4A-44B7-BB23-2BEBB36FE65E}")
    // Client side: the annex bytes to send with a call.
    virtual void DonnerDonneesAnnexes(QByteArray& ADonnees) = 0;
    // Server side: opens the transaction in which the call runs.
    virtual void CommencerInvocation(const QByteArray& ADonnees, IPtr<ITransactionBase>& ATransaction) = 0;
    // Closes it: committed when the call succeeded, rolled back otherwise.
    virtual void TerminerInvocation(ITransactionBase* ATransaction, bool ASucces) = 0;
};

// The annex bytes of a client in simulation: the ten bytes "SIMULATION"; none otherwise.
QByteArray DonneesAnnexesSimulation();
// What annex bytes ask for: false for none, true for exactly "SIMULATION"; anything else raises
// "Le serveur a reçu des données dans un format inconnu".
bool DonneesAnnexesDemandentSimulation(const QByteArray& ADonnees);

class TListeProxiesServicesInvocables : public TObject
{
public:
    // Declared among the network objects under AIdentifiantReseau (a new GUID when none).
    explicit TListeProxiesServicesInvocables(const TGUID& AIdentifiantReseau);
    TListeProxiesServicesInvocables();
    ~TListeProxiesServicesInvocables() override;
    TListeProxiesServicesInvocables(const TListeProxiesServicesInvocables&) = delete;
    TListeProxiesServicesInvocables& operator=(const TListeProxiesServicesInvocables&) = delete;

    bool ProxyRecense(const TGUID& AService) const;
    IPtr<IProxyServiceInvocable> DonnerProxy(const TGUID& AService) const;
    // Registers the proxy under the GUID, replacing any; an empty proxy removes the entry.
    void DefinirProxy(const TGUID& AService, IProxyServiceInvocable* AProxy);
    // The implementing object, or the proxy itself for a service without one (remote).
    IPtr<IInterface> DonnerService(const TGUID& AService) const;
    // The service as interface I: EInvalidCast when the object does not implement it.
    template <class I>
    IPtr<I> DonnerInterface() const
    {
        IPtr<I> i = Supports<I>(DonnerService(I::IID));
        if (!i)
            throw EInvalidCast(QStringLiteral("Transtypage d'interface invalide"));
        return i;
    }
    // The proxies offered to a client kind: those whose visibility shares a bit with the mask.
    QList<IPtr<IProxyServiceInvocable>> TableauProxies(int32_t ATypeDeClient) const;
    int32_t NombreProxies() const { return static_cast<int32_t>(FProxies.size()); }
    void Vider();

    // Executes one remote call on the server: the proxy's Invoquer inside the transaction the
    // annex-data manager opens (when the list has one), closed in every case with the outcome.
    void InvoquerViaProxy(const TGUID& AService, int32_t AIndiceMethode, IContexteSerialisation* AContexte,
                          const QByteArray& ARequete, const QByteArray& ADonneesAnnexes, QByteArray& AReponse);

    IGestionDonneesAnnexes* GestionDonneesAnnexes() const { return FGestionDonneesAnnexes.get(); }
    void SetGestionDonneesAnnexes(IGestionDonneesAnnexes* AGestion) { FGestionDonneesAnnexes = AGestion; }
    const TGUID& IdentifiantReseau() const { return FIdentifiantReseau; }

private:
    QHash<TGUID, IPtr<IProxyServiceInvocable>> FProxies;
    IPtr<IGestionDonneesAnnexes> FGestionDonneesAnnexes;
    TGUID FIdentifiantReseau;
};

} // namespace orv
