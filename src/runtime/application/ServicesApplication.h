#pragma once
// Application services: named pieces of work that the main loop runs again and again while the
// program is idle (scheduled tasks, background verifications, load tests). A service is
// switched on and off, may ask to be run only once, and reports a failure as an error result.
//
//   TMonService service("Vérification");              // created off, owned by its creator
//   TServicesApplication::Ajouter(&service, TypeGenreServiceApplication::S_Defaut, TypePriorite::PS_2, true);
//   TServicesApplication::Invoquer(TypeGenreServiceApplication::S_Defaut);   // PS_1, then PS_2, then PS_3
//   TServicesApplication::Enlever(&service);
//
// The activation and error events are published on one process-wide event manager, created by
// the module initialiser and freed at program end.
//
// Threads: services are registered and invoked on the user-interface thread; a service's data
// may be per thread when its storage says so.

#include "core/objet/ClasseFinalisable.h"
#include "core/objet/Delegue.h"
#include "core/objet/IPtr.h"
#include "core/objet/MulticastEvent.h"
#include "core/objet/ObjetInterfacable.h"
#include "core/objet/StockageDonnees.h"
#include "core/serialisation/Erreur.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>

namespace orv {

struct IServiceSarvex : virtual IInterface
{
    ORV_INTERFACE("{1C4FC6CA-13B2-43DA-896D-A8534D13CB79}")
    virtual QString GetNom() = 0;
    virtual bool GetServiceActif() = 0;
    virtual void SetServiceActif(bool Value) = 0;
    virtual bool GetInvoquerUneSeuleFois() = 0;
    virtual void SetInvoquerUneSeuleFois(bool Value) = 0;
    [[nodiscard]] virtual IPtr<IErreur> Invoquer() = 0;
};

struct IServiceObjets : virtual IServiceSarvex
{
    ORV_INTERFACE("{18A42DF6-FD3A-42BE-91E2-A95F1291FFD6}")
    virtual bool Ajouter(TObject* AObjet) = 0;
    virtual bool Enlever(TObject* AObjet) = 0;
    virtual int32_t Chercher(TObject* AObjet) = 0;
};

struct IServiceInterfaces : virtual IServiceSarvex
{
    ORV_INTERFACE("{F8BCB4C7-9BA5-4079-A002-0A0301413796}")
    virtual bool Ajouter(IInterface* AInterface) = 0;
    virtual bool Enlever(IInterface* AInterface) = 0;
};

// Fired each time a service's active flag changes.
ORV_TYPE_EVENEMENT(TActivationServiceEvent, IServiceSarvex* /*AServiceSarvex*/)
// Fired when an invocation answers an error.
ORV_TYPE_EVENEMENT(TErreurServiceEvent, IServiceSarvex* /*AServiceSarvex*/, IErreur* /*AResultat*/)

// The process-wide event manager of the application services; nothing before the module
// initialiser ran and after program end.
TMulticastEventsManager* DonnerGestionnaireEvenementsServices();
void CreerGestionnaireEvenementsServices();
void LibererGestionnaireEvenementsServices();

class TServiceSarvex : public TObjetInterfacable, public virtual IServiceSarvex
{
public:
    // The storage is freed with the service when its owner is the service.
    TServiceSarvex(const QString& ANom, TStockageDonnees* AStockageDonnees);
    // Switches the service off and takes it out of the application services, so that the
    // runner never reaches a service its owner has freed.
    ~TServiceSarvex() override;
    ORV_INTERFACES(TObjetInterfacable, IServiceSarvex)

    QString GetNom() override { return FNom; }
    bool GetServiceActif() override { return FServiceActif; }
    void SetServiceActif(bool Value) override;
    bool GetInvoquerUneSeuleFois() override { return FInvoquerUneSeuleFois; }
    void SetInvoquerUneSeuleFois(bool Value) override { FInvoquerUneSeuleFois = Value; }
    // Runs the work unless it is already running (re-entrance answers nothing). An error raised
    // by the work goes on to the caller, but the service is left ready for the next invocation.
    IPtr<IErreur> Invoquer() override;

    bool InvocationEnCours() const { return FInvocationEnCours; }
    TStockageDonnees* StockageDonnees() const { return FStockageDonnees; }

protected:
    [[nodiscard]] virtual IPtr<IErreur> ExecuterService() = 0;
    // For constructors that create a storage of the service's own: the service frees it.
    void SetStockageDonnees(Possede<TStockageDonnees> AStockageDonnees)
    {
        FStockagePropre = std::move(AStockageDonnees);
        FStockageDonnees = FStockagePropre.get();
    }

private:
    QString FNom;
    bool FInvoquerUneSeuleFois = false;
    bool FInvocationEnCours = false;
    bool FServiceActif = false;
    // The storage in use: the service's own (FStockagePropre) or one lent by its creator.
    TStockageDonnees* FStockageDonnees;
    Possede<TStockageDonnees> FStockagePropre;
};

// A service whose data is an object list (process-wide or per thread, as its storage says).
class TServiceObjets : public TServiceSarvex, public virtual IServiceObjets
{
public:
    // A new process-wide object storage owned by the service.
    TServiceObjets(const QString& ANom, bool AOwnsObjects);
    TServiceObjets(const QString& ANom, TStockageDonnees* AStockageDonnees);
    ORV_INTERFACES(TServiceSarvex, IServiceObjets)

    bool Ajouter(TObject* AObjet) override;
    bool Enlever(TObject* AObjet) override;
    int32_t Chercher(TObject* AObjet) override;

protected:
    // The object list of the calling thread.
    TListeObjets& Objets();
};

class TServiceInterfaces : public TServiceSarvex, public virtual IServiceInterfaces
{
public:
    // Without a storage, a new process-wide interface storage owned by the service.
    explicit TServiceInterfaces(const QString& ANom, TStockageDonnees* AStockageDonnees = nullptr);
    ORV_INTERFACES(TServiceSarvex, IServiceInterfaces)

    bool Ajouter(IInterface* AInterface) override;
    bool Enlever(IInterface* AInterface) override;

protected:
    TListeInterfaces& Interfaces();
};

// When a service runs: at each turn of the loop, or when it is idle. Named apart from the teaching
// services' TypeGenreService, which lives in the same namespace.
enum class TypeGenreServiceApplication : uint8_t { S_Defaut, S_OnIdle };
enum class TypePriorite : uint8_t { PS_1, PS_2, PS_3 };

// The process-wide runner of the registered services.
class TServicesApplication : public TClasseFinalisable
{
public:
    // Moves the service to the list of that kind and priority; true when it was not registered.
    static bool Ajouter(IServiceSarvex* AServiceSarvex, TypeGenreServiceApplication AGenreService,
                        TypePriorite APriorite, bool AActiverService);
    static bool Enlever(IServiceSarvex* AServiceSarvex);
    // Invokes the active services of the kind, PS_1 first, each list in order of registration.
    // A service that raises does not keep the others from running; the first error raised is
    // raised again once the walk is over.
    static void Invoquer(TypeGenreServiceApplication AGenreService);
    // Switches every registered service off; they stay registered.
    static void Arreter();
    static bool EstEnregistre(IServiceSarvex* AServiceSarvex);

    static void FinaliserClasse();
};

// Class-level access to one service created on demand. D provides
//   static IServiceSarvex* DonnerService(bool ACreer);
// which answers the class's service, creating it when ACreer is set.
template <class D>
class TSingletonService : public TClasseFinalisable
{
public:
    static QString GetNom() { return D::DonnerService(true)->GetNom(); }
    static bool GetServiceActif()
    {
        IServiceSarvex* s = D::DonnerService(false);
        return s && s->GetServiceActif();
    }
    static void SetServiceActif(bool AServiceActif)
    {
        if (IServiceSarvex* s = D::DonnerService(AServiceActif))
            s->SetServiceActif(AServiceActif);
    }
    static bool GetInvoquerUneSeuleFois()
    {
        IServiceSarvex* s = D::DonnerService(false);
        return s && s->GetInvoquerUneSeuleFois();
    }
    static void SetInvoquerUneSeuleFois(bool AUneSeuleFois)
    {
        if (IServiceSarvex* s = D::DonnerService(AUneSeuleFois))
            s->SetInvoquerUneSeuleFois(AUneSeuleFois);
    }
    [[nodiscard]] static IPtr<IErreur> Invoquer() { return D::DonnerService(true)->Invoquer(); }
};

template <class D>
class TSingletonServiceObjets : public TSingletonService<D>
{
public:
    static bool Ajouter(TObject* AObjet) { return Service(true)->Ajouter(AObjet); }
    static bool Enlever(TObject* AObjet)
    {
        IServiceObjets* s = Service(false);
        return s && s->Enlever(AObjet);
    }
    static int32_t Chercher(TObject* AObjet)
    {
        IServiceObjets* s = Service(false);
        return s ? s->Chercher(AObjet) : -1;
    }

private:
    static IServiceObjets* Service(bool ACreer)
    {
        return dynamic_cast<IServiceObjets*>(D::DonnerService(ACreer));
    }
};

template <class D>
class TSingletonServiceInterfaces : public TSingletonService<D>
{
public:
    static bool Ajouter(IInterface* AInterface) { return Service(true)->Ajouter(AInterface); }
    static bool Enlever(IInterface* AInterface)
    {
        IServiceInterfaces* s = Service(false);
        return s && s->Enlever(AInterface);
    }

private:
    static IServiceInterfaces* Service(bool ACreer)
    {
        return dynamic_cast<IServiceInterfaces*>(D::DonnerService(ACreer));
    }
};

} // namespace orv
