#pragma once
// TBaseXi: the in-memory side of one open base. It owns every client-server table of the base
// (in registration order, the table order used everywhere), its parameter blocks, its query
// objects, a registry of transactional singletons, the association of genre enumerations with
// tables, the managers of initial articles and the publisher through which screens learn of
// changes. The database object gives it its transactions (IBaseTrans) and its service list.
//
// TBaseXi is abstract: the application's base creates the concrete tables, blocks and queries in
// the factories below, which Construire runs in order (references are declared once every table
// exists and the genre association is filled; queries come last because they capture tables):
//
//   class TBaseEssai : public TBaseXi
//   {
//   protected:
//       void InstancierTables() override { FMatieres = AjouterTable(FairePossede<TXiMatiere>()); }
//   };
//   Possede<TBaseEssai> b = TBaseXi::CreerBase<TBaseEssai>(0);
//
// Threads: a base and everything it owns (tables, blocks, queries, publisher, transactions)
// belong to the thread that made it (the user-interface thread for the open bases); nothing is
// locked, and lookups change it too (TableDeriveeDe caches what it found). The tables follow
// the same rule (Xi.h).
//
// Notifications of an in-memory base:
// Stored changes are published before and after on ("XICS", table class, operation, article)
// (`data/basexi/PublisherBaseXi.h`). A subscription with the generic operation and an article
// number is refused (`EArgumentException`): no notification has that topic.
//
// **Rollback.** A rollback publishes one table-level notice per table it restored: topic ("XICS",
// table class) with the generic operation, no article and no argument, after every table and
// singleton of the transaction is back. Subscribers that keep anything derived from a table
// (occupations, head-counts, display lists) subscribe to the table as a whole and treat that notice
// as "reload". Tables the transaction did not change get nothing; a simulation publishes nothing
// (its changes were never published either).
//
// **Initial articles.** `TBaseXi::GererArticlesInitiaux` goes on with the other tables when a
// manager fails and answers every failure gathered in one error ("Des articles initiaux n'ont pas
// pu être créés ou retrouvés", one child per table), for the opening of the base to show once.

#include "core/objet/MetaClasse.h"
#include "core/objet/MetaClasseHorsLigne.h"
#include "core/serialisation/Erreur.h"
#include "data/basexi/GestionnaireArticlesInitiaux.h"
#include "data/stockagexi/TransactionBase.h"
#include "data/stockagexi/ObjetTransactionnel.h"
#include "data/xi/XiClientServeur.h"
#include "platform/rtl/Possede.h"

#include <QHash>

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace orv {

class TListeProxiesServicesInvocables;
class TParametresBase;
// The base's publisher (data/basexi/PublisherBaseXi.h), for those who subscribe or publish.
class TPublisherBaseXi;

// Base classes of the query objects of a base; the base owns them.
class TRequetesXi : public TObjetInterfacable
{
public:
    TRequetesXi() = default;
};

class TRequetesVisu : public TRequetesXi
{
public:
    using TRequetesXi::TRequetesXi;
};

class TBaseXi : public TObject
{
public:
    ORV_META_CLASSE_DECLAREE(TBaseXi, TObject)

    explicit TBaseXi(uint32_t ARangBase);
    // Frees the initial-article managers, the singletons, the queries, the tables (the last
    // registered first, so that a table goes before those it points to), the parameter blocks,
    // the publisher, the genre association and the attached objects.
    ~TBaseXi() override;
    TBaseXi(const TBaseXi&) = delete;
    TBaseXi& operator=(const TBaseXi&) = delete;

    // Makes a base of class B and runs its construction steps.
    template <class B, class... A>
    static Possede<B> CreerBase(A&&... AArguments)
    {
        auto b = FairePossede<B>(std::forward<A>(AArguments)...);
        b->Construire();
        return b;
    }
    // The construction steps, in order: parameter blocks, tables, genre association, references
    // (every table gets the association, then declares its references, in table order), queries,
    // display queries.
    void Construire();

    // Appends a table (owned) and registers it under its exact class (replacing an earlier
    // table of the same class in the registry).
    template <class T>
    T* AjouterTable(Possede<T> ATable)
    {
        T* t = ATable.get();
        AjouterTableInterne(std::move(ATable));
        return t;
    }
    TParametresBase* AjouterParametresBase(Possede<TParametresBase> ABloc);
    TRequetesXi* AjouterRequete(Possede<TRequetesXi> ARequete);

    int32_t NombreTables() const { return static_cast<int32_t>(FListeTable.size()); }
    TXiClientServeur_* Table(int32_t AIndice) const { return FListeTable[size_t(AIndice)].get(); }
    int32_t NombreParametresBase() const { return static_cast<int32_t>(FListeParametresBase.size()); }
    TParametresBase* ParametresBase(int32_t AIndice) const { return FListeParametresBase[size_t(AIndice)].get(); }
    int32_t NombreRequetes() const { return static_cast<int32_t>(FListeRequetes.size()); }

    // The table registered under exactly that class, none when none.
    TXiClientServeur_* DonnerTableDeClasse(TClasse AClasse) const { return FAssociationClasseTable.value(AClasse); }
    template <class T>
    T* DonnerTable() const
    {
        return static_cast<T*>(DonnerTableDeClasse(MetaClasseDe<T>()));
    }
    // The table whose class is that class or inherits from it: the exact registry, then the
    // cache, then the first such table in table order (then cached).
    TXiClientServeur_* TableDeriveeDe(TClasse AClasseAncetre);

    // Every table's second declaration pass, in table order (after loading).
    void CompleterReferencement();
    // Every table emptied in table order, then every transactional singleton reset.
    void Vider();

    // A transaction from the database object's transactions; EInvalidOperation without them.
    IPtr<ITransactionBase> CreerTransaction(bool APourSimulation);
    bool EnSimulation() const;

    // Initial articles.
    void AjouterGestionnaireArticlesInitiaux(TClasse AClasseTable, IPtr<IGestionnaireArticlesInitiaux> AGestionnaire);
    // Runs the manager of that table class (none: of every table, in table order); a manager's
    // failure leaves its table as far as it got, the other tables are still processed, and
    // every failure is gathered into the error answered (none when all went well), for the
    // opening of the base to show once.
    [[nodiscard]] IPtr<IErreur> GererArticlesInitiaux(TClasse AClasseTable, bool ARechercheSeule);

    virtual void InitialiserParametres() {}

    // Objects attached to the base by type. Each is kept with its pointer as the type it was
    // attached under, so that finding it again is one look-up: the occupancy and head-count
    // figures ask for theirs at every course, resource and week, and an interface query with its
    // cross cast cost them about a thousand instructions a time.
    template <class T>
    void RegisterObject(const IPtr<T>& AObjet)
    {
        FDictObjects[std::type_index(typeid(T))] = TObjetAttache{IPtr<IInterface>(AObjet.get()), AObjet.get()};
    }
    template <class T>
    IPtr<T> GetObject() const
    {
        const auto trouve = FDictObjects.constFind(std::type_index(typeid(T)));
        return trouve == FDictObjects.cend() ? IPtr<T>() : IPtr<T>(static_cast<T*>(trouve->Type));
    }
    // The first attached object that answers the interface I.
    template <class I>
    IPtr<I> GetService() const
    {
        for (const TObjetAttache& o : FDictObjects)
            if (IPtr<I> s = Supports<I>(o.Objet.get()))
                return s;
        return {};
    }

    uint32_t RangBase() const { return FRangBase; }
    TPublisherBaseXi* Publisher() const { return FPublisher.get(); }
    TAssocParGenreValeurEtTable* InfoParGenre() const { return FInfoParGenre.get(); }
    TCollectionSingletonsTransactionnels& ObjetsTransactionnels() { return FObjetsTransactionnels; }
    IBaseTrans* BaseTrans() const { return FBaseTrans.get(); }
    TListeProxiesServicesInvocables* ListeProxies() const { return FListeProxies; }

protected:
    virtual void InstancierParametresBase() {}
    virtual void InstancierTables() = 0;
    virtual void InstancierInfoParGenre() {}
    virtual void InstancierRequetes() {}
    virtual void InstancierRequetesVisu() {}
    virtual void SetListeProxies(TListeProxiesServicesInvocables* AListe) { FListeProxies = AListe; }

private:
    friend class TSetupBaseXi;

    void AjouterTableInterne(Possede<TXiClientServeur_> ATable);
    void GererArticlesInitiauxTable(TClasse AClasseTable, bool ARechercheSeule, IPtr<IErreur>& AErreurs);

    TListeProxiesServicesInvocables* FListeProxies = nullptr;
    TCollectionSingletonsTransactionnels FObjetsTransactionnels;
    struct TObjetAttache
    {
        // Keeps the object alive.
        IPtr<IInterface> Objet;
        // The same object as the type it was attached under.
        void* Type = nullptr;
    };
    QHash<std::type_index, TObjetAttache> FDictObjects;
    QHash<TClasse, IPtr<IGestionnaireArticlesInitiaux>> FDictGestionnaireArticlesInitiaux;
    QHash<TClasse, TXiClientServeur_*> FAssociationClasseTable;
    QHash<TClasse, TXiClientServeur_*> FAssociationClasseDeriveeTable;
    uint32_t FRangBase;
    IPtr<IBaseTrans> FBaseTrans;
    std::vector<Possede<TParametresBase>> FListeParametresBase;
    std::vector<Possede<TXiClientServeur_>> FListeTable;
    std::vector<Possede<TRequetesXi>> FListeRequetes;
    Possede<TAssocParGenreValeurEtTable> FInfoParGenre;
    Possede<TPublisherBaseXi> FPublisher;
};

// The in-memory part of one base transaction: one begin per table, in table order, and the
// base's transactional singletons.
struct TypeTransactionXi
{
    TXi* FXi = nullptr;
};

class TypeTransactionBaseXi
{
public:
    // Commits every recorded table in order, then the singletons.
    void Commit();
    // Rolls back every recorded table in order, then the singletons; then publishes the
    // restoration of each table a level of which was undone.
    void Rollback();
    // Forgets everything without ending anything.
    void Abandonner();

    TCollectionSingletonsTransactionnels* FObjetsTransactionnels = nullptr;
    std::vector<TypeTransactionXi> FTransactions;
    TBaseXi* FBaseXi = nullptr;
};

class TSetupBaseXi
{
public:
    TSetupBaseXi() = delete;

    static void SetBaseTrans(TBaseXi* ABase, const IPtr<IBaseTrans>& ABaseTrans) { ABase->FBaseTrans = ABaseTrans; }
    // Calls the base's setter only when the list changes.
    static void SetListeProxies(TBaseXi* ABase, TListeProxiesServicesInvocables* AListe);
    // A begin on every table and on the singletons.
    static TypeTransactionBaseXi InitTransaction(TBaseXi* ABase);
    static bool TransactionBaseActive(const TBaseXi* ABase);
};

} // namespace orv
