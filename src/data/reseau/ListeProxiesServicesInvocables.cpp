/*
 * Keeps service proxies in a hash by GUID, announces each list in a process-wide table, and runs
 * serialised calls on the server side. A list declares itself when constructed and withdraws when
 * destroyed, so the global table can hold plain pointers without owning them. Reads of a single
 * proxy go through DonnerProxy, which raises for an unregistered GUID. InvoquerViaProxy finds the
 * proxy, lets the annex-data manager open a transaction, makes the call and reports the outcome to
 * the manager.
 */
#include "data/reseau/ListeProxiesServicesInvocables.h"

#include "core/objet/Messages.h"
#include "core/serialisation/Messages.h"
#include "data/reseau/Messages.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

namespace {

// Null before the first declaration and again after FinaliserClasse, hence the test before each
// use.
Possede<QHash<TGUID, TObject*>> GObjetsReseaux;

const QByteArray& OctetsSimulation()
{
    static const QByteArray octets("SIMULATION");
    return octets;
}

} // namespace

// --- network objects -----------------------------------------------------------------------------

void TSingletonListeObjetsReseaux::DeclarerObjetReseau(TObject* AObjet, const TGUID& AIdentifiant)
{
    if (!GObjetsReseaux) {
        GObjetsReseaux = FairePossede<QHash<TGUID, TObject*>>();
        AjouterClasse<TSingletonListeObjetsReseaux>();
    }
    // Checked first because QHash::insert would silently replace the pointer of the object already
    // declared.
    if (GObjetsReseaux->contains(AIdentifiant))
        throw EListError(QString::fromUtf8(MsgDoublonsNonAutorises));
    GObjetsReseaux->insert(AIdentifiant, AObjet);
}

void TSingletonListeObjetsReseaux::EnleverObjetReseau(TObject*, const TGUID& AIdentifiant)
{
    // A list destroyed after FinaliserClasse finds no table left and withdraws without effect. The
    // stored object is not compared with the argument; the identifier alone decides.
    if (GObjetsReseaux)
        GObjetsReseaux->remove(AIdentifiant);
}

TObject* TSingletonListeObjetsReseaux::AccederObjetReseau(const TGUID& AIdentifiant)
{
    // QHash::value would return a null pointer for an unknown key, so absence is turned into an
    // error beforehand.
    if (!GObjetsReseaux || !GObjetsReseaux->contains(AIdentifiant))
        throw EListError(serialisation::MsgElementIntrouvable());
    return GObjetsReseaux->value(AIdentifiant);
}

void TSingletonListeObjetsReseaux::FinaliserClasse()
{
    GObjetsReseaux.reset();
}

// --- annex data ----------------------------------------------------------------------------------

QByteArray DonneesAnnexesSimulation()
{
    return OctetsSimulation();
}

bool DonneesAnnexesDemandentSimulation(const QByteArray& ADonnees)
{
    if (ADonnees.isEmpty())
        return false;
    if (ADonnees == OctetsSimulation())
        return true;
    throw Exception(reseau::MsgDonneesAnnexesInconnues());
}

// --- the list ------------------------------------------------------------------------------------

TListeProxiesServicesInvocables::TListeProxiesServicesInvocables(const TGUID& AIdentifiantReseau)
    : FIdentifiantReseau(AIdentifiantReseau)
{
    // Throws when the identifier is taken. The destructor of this half-built list then does not
    // run, so the entry of the first holder stays in place.
    TSingletonListeObjetsReseaux::DeclarerObjetReseau(this, FIdentifiantReseau);
}

TListeProxiesServicesInvocables::TListeProxiesServicesInvocables()
    : TListeProxiesServicesInvocables(TGUID::Nouveau())
{
}

TListeProxiesServicesInvocables::~TListeProxiesServicesInvocables()
{
    TSingletonListeObjetsReseaux::EnleverObjetReseau(this, FIdentifiantReseau);
    // Comes after the withdrawal, so a service released here can no longer reach this list through
    // its identifier.
    FProxies.clear();
}

bool TListeProxiesServicesInvocables::ProxyRecense(const TGUID& AService) const
{
    return FProxies.contains(AService);
}

IPtr<IProxyServiceInvocable> TListeProxiesServicesInvocables::DonnerProxy(const TGUID& AService) const
{
    const auto it = FProxies.constFind(AService);
    if (it == FProxies.constEnd())
        throw Exception(Format(reseau::MsgServiceNonRecense(), {AService.ToString()}));
    return it.value();
}

void TListeProxiesServicesInvocables::DefinirProxy(const TGUID& AService, IProxyServiceInvocable* AProxy)
{
    if (AProxy)
        FProxies.insert(AService, IPtr<IProxyServiceInvocable>(AProxy));
    else
        FProxies.remove(AService);
}

IPtr<IInterface> TListeProxiesServicesInvocables::DonnerService(const TGUID& AService) const
{
    IPtr<IProxyServiceInvocable> proxy = DonnerProxy(AService);
    if (IPtr<IInterface> implementation = proxy->GetServiceImpl())
        return implementation;
    return IPtr<IInterface>(static_cast<IInterface*>(proxy.get()));
}

QList<IPtr<IProxyServiceInvocable>> TListeProxiesServicesInvocables::TableauProxies(int32_t ATypeDeClient) const
{
    QList<IPtr<IProxyServiceInvocable>> resultat;
    resultat.reserve(FProxies.size());
    // The casts to unsigned make the sign bit an ordinary bit: a visibility of -1 has all 32 bits
    // set and matches every mask but 0. The order of the result is that of the hash, thus
    // unspecified.
    for (const IPtr<IProxyServiceInvocable>& proxy : FProxies)
        if ((uint32_t(proxy->GetVisibilite()) & uint32_t(ATypeDeClient)) != 0)
            resultat.append(proxy);
    return resultat;
}

void TListeProxiesServicesInvocables::Vider()
{
    // Released outside the table: a service freed with its proxy may look at the list.
    QHash<TGUID, IPtr<IProxyServiceInvocable>> proxies;
    proxies.swap(FProxies);
    proxies.clear();
}

void TListeProxiesServicesInvocables::InvoquerViaProxy(const TGUID& AService, int32_t AIndiceMethode,
                                                       IContexteSerialisation* AContexte, const QByteArray& ARequete,
                                                       const QByteArray& ADonneesAnnexes, QByteArray& AReponse)
{
    // Looked up before the transaction is opened, so an unknown service leaves nothing to close.
    // The local references keep the proxy and the manager alive, and the same manager closes what
    // it opened even if the list's is replaced during the call.
    IPtr<IProxyServiceInvocable> proxy = DonnerProxy(AService);
    IPtr<IGestionDonneesAnnexes> gestion = FGestionDonneesAnnexes;
    IPtr<ITransactionBase> transaction;
    // Outside the try: when the opening itself fails, TerminerInvocation is not called.
    if (gestion)
        gestion->CommencerInvocation(ADonneesAnnexes, transaction);
    try {
        // Filled apart and copied on success, so a failed call leaves the caller's AReponse as it
        // was.
        QByteArray reponse;
        proxy->Invoquer(AIndiceMethode, AContexte, ARequete, reponse);
        AReponse = reponse;
    } catch (...) {
        if (gestion) {
            try {
                gestion->TerminerInvocation(transaction.get(), false);
            } catch (...) {
                // The failure of the call is the one the caller must see.
            }
        }
        throw;
    }
    // Also outside the try, so an error while committing reaches the caller without a second
    // TerminerInvocation.
    if (gestion)
        gestion->TerminerInvocation(transaction.get(), true);
}

} // namespace orv
