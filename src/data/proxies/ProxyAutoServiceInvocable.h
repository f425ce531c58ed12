#pragma once
// TProxyAutoServiceInvocable: the proxy made from the declared operations of an interface
// (OperationsDeclarees.h). ChargerDepuisInfoRtti gives it one description per operation after the
// three of IInterface ("QueryInterface" of stack size 12, "_AddRef" and "_Release" of 4), each
// with its parameters, modes and serialisers, and makes its concentrator. A service then binds the
// parameters that hold article numbers to their tables and registers the proxy:
//
//   IPtr<TProxyAutoServiceInvocable> p = CreerPartage<TProxyAutoServiceInvocable>(OperationsServiceCours());
//   AssocierSerialisateurNumeroArticle(*p, "ModifierMatiere", "ANumeroCours", base->XiCours());
//   AssocierSerialisateurNumeroEtGenreArticle(*p, "CreerProtection", "ANumeroAdministre",
//                                             {copiesGroupes, copiesUtilisateurs}, "AGenreAdministre");
//   liste.DefinirProxy(IServiceCours::IID, p.get());
//
// The element of an array parameter is named "<array>.Elements". A binding replaces the
// parameter's serialiser; an unknown operation or parameter raises EInvalidOperation.
// Threads: built where the base opens (user-interface thread).

#include "core/objet/MetaClasseHorsLigne.h"
#include "data/proxies/ProxyGeneriqueServiceInvocable.h"

#include <QString>

#include <vector>

namespace orv {

class TOperationsService;
class TXiClientServeur_;

class TProxyAutoServiceInvocable : public TProxyGeneriqueServiceInvocable
{
public:
    ORV_META_CLASSE_DECLAREE(TProxyAutoServiceInvocable, TProxyGeneriqueServiceInvocable)
    TProxyAutoServiceInvocable() = default;
    explicit TProxyAutoServiceInvocable(const TOperationsService& AOperations);

    // Describes the interface from its declared operations (the descriptions it had are replaced).
    void ChargerDepuisInfoRtti(const TOperationsService& AOperations);
};

void AssocierSerialisateurNumeroArticle(TProxyGeneriqueServiceInvocable& AProxy, const QString& AOperation,
                                        const QString& AParametre, TXiClientServeur_* ATable);
// ATables: one table per value of the genre parameter (none for some values).
void AssocierSerialisateurNumeroEtGenreArticle(TProxyGeneriqueServiceInvocable& AProxy, const QString& AOperation,
                                               const QString& AParametre, std::vector<TXiClientServeur_*> ATables,
                                               const QString& AParametreGenre);

} // namespace orv
