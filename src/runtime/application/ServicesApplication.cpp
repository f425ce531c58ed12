/*
 * Keeps the registered application services in lists by kind and priority, runs the active ones on
 * request and publishes their activation changes and errors. Ajouter puts a service in one list,
 * Invoquer walks the three lists of a kind, and each service guards its own run against
 * re-entrance. The lists and the event manager are process-wide: the lists appear on first use and
 * go in FinaliserClasse, while the manager must be created explicitly, and without it events are
 * silently dropped. A service takes itself out of the lists when it is destroyed.
 */
#include "platform/rtl/Possede.h"
#include "runtime/application/ServicesApplication.h"

#include <array>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace orv {

namespace {

Possede<TMulticastEventsManager> GGestionnaireEvenements;

// One list per kind and priority, created together on first use.
using TListesServices = std::array<std::array<std::vector<IPtr<IServiceSarvex>>, 3>, 2>;
// Indexed by the enum values: S_OnIdle with PS_3 is [1][2]. A new kind or priority needs larger
// array sizes here, and a new priority also a higher bound in Invoquer.
Possede<TListesServices> GListes;

TListesServices& Listes()
{
    if (!GListes) {
        GListes = FairePossede<TListesServices>();
        // Done together with the creation, so the class is announced for finalisation once per set
        // of lists.
        TClasseFinalisable::AjouterClasse<TServicesApplication>();
    }
    return *GListes;
}

// Services are compared by object identity: interfaces derive virtually from IInterface, so
// every interface of one object converts to the same IInterface.
IInterface* Identite(IInterface* AInterface)
{
    return AInterface;
}

bool Retirer(IServiceSarvex* AService)
{
    // Answers without creating the lists, so destroying a service after FinaliserClasse does not
    // bring them back.
    if (!GListes || !AService)
        return false;
    IInterface* id = Identite(AService);
    bool trouve = false;
    for (auto& genre : *GListes)
        for (auto& liste : genre)
            for (auto it = liste.begin(); it != liste.end();) {
                if (Identite(it->get()) == id) {
                    // Erasing invalidates the iterator; the walk goes on from the one erase
                    // returns.
                    it = liste.erase(it);
                    trouve = true;
                } else {
                    ++it;
                }
            }
    return trouve;
}

} // namespace

TMulticastEventsManager* DonnerGestionnaireEvenementsServices()
{
    return GGestionnaireEvenements.get();
}

void CreerGestionnaireEvenementsServices()
{
    // A second call keeps the existing manager and the subscribers it holds.
    if (!GGestionnaireEvenements)
        GGestionnaireEvenements = FairePossede<TMulticastEventsManager>();
}

void LibererGestionnaireEvenementsServices()
{
    GGestionnaireEvenements.reset();
}

// ---------------------------------------------------------------------------------------------

TServiceSarvex::TServiceSarvex(const QString& ANom, TStockageDonnees* AStockageDonnees)
    : FNom(ANom), FStockageDonnees(AStockageDonnees)
{
}

TServiceSarvex::~TServiceSarvex()
{
    try {
        // Publishes a last activation event if the service was still active. The derived parts are
        // already destroyed at this point, so subscribers can rely on nothing beyond
        // TServiceSarvex.
        SetServiceActif(false);
    } catch (...) {
        // A subscriber's failure must not escape a destructor.
    }
    Retirer(this);
    // For a lent storage this just forgets the pointer; the reset that follows frees a storage of
    // the service's own.
    FStockageDonnees = nullptr;
    FStockagePropre.reset();
}

void TServiceSarvex::SetServiceActif(bool Value)
{
    if (Value == FServiceActif)
        return;
    // Set before the event, so subscribers read the new value and a nested call with the same
    // value stops at the test above.
    FServiceActif = Value;
    if (TMulticastEventsManager* g = DonnerGestionnaireEvenementsServices())
        g->Event<TActivationServiceEvent>().Invoquer(this);
}

IPtr<IErreur> TServiceSarvex::Invoquer()
{
    // The empty answer looks the same as a run without error; InvocationEnCours() tells the two
    // apart beforehand.
    if (FInvocationEnCours)
        return {};
    // Stays set while the error event is published too, so a subscriber that invokes the service
    // again gets an empty answer instead of a nested run.
    FInvocationEnCours = true;
    IPtr<IErreur> resultat;
    try {
        if (FStockageDonnees)
            FStockageDonnees->Nettoyer();
        resultat = ExecuterService();
        if (resultat)
            if (TMulticastEventsManager* g = DonnerGestionnaireEvenementsServices())
                g->Event<TErreurServiceEvent>().Invoquer(this, resultat.get());
    } catch (...) {
        // A work that raised must not leave the service blocked for the rest of the session:
        // the mark is cleared (and an invoke-once service switched off) before the error goes on.
        FInvocationEnCours = false;
        if (FInvoquerUneSeuleFois) {
            try {
                SetServiceActif(false);
            } catch (...) {
                // The work's own error is the one that matters.
            }
        }
        throw;
    }
    // Cleared before the switch-off, so activation subscribers see the invocation as finished.
    FInvocationEnCours = false;
    if (FInvoquerUneSeuleFois)
        SetServiceActif(false);
    return resultat;
}

// ---------------------------------------------------------------------------------------------

TServiceObjets::TServiceObjets(const QString& ANom, bool AOwnsObjects)
    : TServiceSarvex(ANom, nullptr)
{
    // Created in the body because the storage receives this; the base starts with a null storage
    // until then.
    SetStockageDonnees(FairePossede<TStockageObjets>(this, AOwnsObjects));
}

TServiceObjets::TServiceObjets(const QString& ANom, TStockageDonnees* AStockageDonnees)
    : TServiceSarvex(ANom, AStockageDonnees)
{
}

TListeObjets& TServiceObjets::Objets()
{
    // The cast is unchecked: a storage lent to the constructor must be non-null and hold a
    // TListeObjets.
    return *static_cast<TListeObjets*>(StockageDonnees()->GetDonnees());
}

bool TServiceObjets::Ajouter(TObject* AObjet)
{
    TListeObjets& l = Objets();
    if (l.IndexOf(AObjet) >= 0)
        return false;
    l.Add(AObjet);
    return true;
}

bool TServiceObjets::Enlever(TObject* AObjet)
{
    return Objets().Extract(AObjet) != nullptr;
}

int32_t TServiceObjets::Chercher(TObject* AObjet)
{
    return Objets().IndexOf(AObjet);
}

// ---------------------------------------------------------------------------------------------

TServiceInterfaces::TServiceInterfaces(const QString& ANom, TStockageDonnees* AStockageDonnees)
    : TServiceSarvex(ANom, AStockageDonnees)
{
    // A storage that was passed in is already in place through the base constructor and stays the
    // creator's to free.
    if (!AStockageDonnees)
        SetStockageDonnees(FairePossede<TStockageInterfaces>(this));
}

TListeInterfaces& TServiceInterfaces::Interfaces()
{
    return *static_cast<TListeInterfaces*>(StockageDonnees()->GetDonnees());
}

bool TServiceInterfaces::Ajouter(IInterface* AInterface)
{
    TListeInterfaces& l = Interfaces();
    if (l.IndexOf(AInterface) >= 0)
        return false;
    l.Add(IPtr<IInterface>(AInterface));
    return true;
}

bool TServiceInterfaces::Enlever(IInterface* AInterface)
{
    // Remove answers an index, and 0 is a valid one, hence the comparison with >= 0.
    return Interfaces().Remove(AInterface) >= 0;
}

// ---------------------------------------------------------------------------------------------

bool TServicesApplication::Ajouter(IServiceSarvex* AServiceSarvex, TypeGenreServiceApplication AGenreService,
                                   TypePriorite APriorite, bool AActiverService)
{
    if (!AServiceSarvex)
        return false;
    TListesServices& listes = Listes();
    // Removing first keeps a service in one list at most. Going from S_Defaut/PS_1 to
    // S_OnIdle/PS_2 moves it from [0][0] to [1][1] and answers false; registering again in the
    // same list sends it to the end.
    const bool existait = Retirer(AServiceSarvex);
    listes[static_cast<size_t>(AGenreService)][static_cast<size_t>(APriorite)].push_back(
        IPtr<IServiceSarvex>(AServiceSarvex));
    // False leaves the active flag as it is; it does not switch the service off.
    if (AActiverService)
        AServiceSarvex->SetServiceActif(true);
    return !existait;
}

bool TServicesApplication::Enlever(IServiceSarvex* AServiceSarvex)
{
    return Retirer(AServiceSarvex);
}

bool TServicesApplication::EstEnregistre(IServiceSarvex* AServiceSarvex)
{
    if (!GListes || !AServiceSarvex)
        return false;
    IInterface* id = Identite(AServiceSarvex);
    for (auto& genre : *GListes)
        for (auto& liste : genre)
            for (auto& s : liste)
                if (Identite(s.get()) == id)
                    return true;
    return false;
}

void TServicesApplication::Invoquer(TypeGenreServiceApplication AGenreService)
{
    TListesServices& listes = Listes();
    std::exception_ptr premiereErreur;
    // Each list is copied when its priority comes up. A service added at PS_3 by a PS_1 service of
    // the same kind therefore still runs in this walk, while one added to the list being walked
    // does not.
    for (size_t p = 0; p < 3; ++p) {
        // A snapshot: services registered during the walk wait for the next one, and those
        // removed meanwhile are skipped.
        const std::vector<IPtr<IServiceSarvex>> services = listes[static_cast<size_t>(AGenreService)][p];
        for (const IPtr<IServiceSarvex>& s : services) {
            // Tested just before each run, so a service switched off or removed by an earlier one
            // is skipped.
            if (!EstEnregistre(s.get()) || !s->GetServiceActif())
                continue;
            try {
                // Results are not looked at here: a service's error reaches the subscribers of
                // the service-error event.
                (void)s->Invoquer();
            } catch (...) {
                // Later errors are dropped; a single one can be raised again after the walk.
                if (!premiereErreur)
                    premiereErreur = std::current_exception();
            }
        }
    }
    if (premiereErreur)
        std::rethrow_exception(premiereErreur);
}

void TServicesApplication::Arreter()
{
    if (!GListes)
        return;
    // Copied first because the activation events fired below may lead subscribers to change the
    // lists.
    std::vector<IPtr<IServiceSarvex>> tous;
    for (auto& genre : *GListes)
        for (auto& liste : genre)
            tous.insert(tous.end(), liste.begin(), liste.end());
    for (const IPtr<IServiceSarvex>& s : tous)
        s->SetServiceActif(false);
}

void TServicesApplication::FinaliserClasse()
{
    // The next Ajouter or Invoquer builds empty lists again.
    GListes.reset();
}

} // namespace orv
