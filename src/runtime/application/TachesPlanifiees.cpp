/*
 * Decides when scheduled tasks are due, runs them and plans their next date, with dates held as
 * days and fractions of a day. A task is driven by its own timer through SurTimer, or by the
 * shared service, whose pass calls TraiterEcheance on the listed tasks. Both ways meet in
 * TraiterEcheance, which compares the clock with FDateExecution, calls Executer, then moves the
 * date on or deactivates the task. Set the start date and period before activating, because
 * activation programs the timer. The save task adds a second timer that retries while saving is
 * not possible.
 */
#include "runtime/application/TachesPlanifiees.h"

#include "platform/rtl/Possede.h"
#include "runtime/application/ApplicationSarvex.h"
#include "runtime/application/Horloge.h"
#include "runtime/application/Messages.h"
#include "runtime/application/internal/TexteException.h"

#include <QTimer>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace orv {

namespace {

constexpr double KUneSeconde = 1.0 / 86400.0;
// In days, so about 0.086 s: a task is due only once it is late by more than this.
constexpr double KEcartMinimal = 0.000001;


// A period that cannot repeat (zero, negative, not a number) means "no repetition".
bool SansRepetition(const TypeDuree& APeriode)
{
    // The negated test also catches NaN, and it keeps a zero period out of the division in
    // ProchaineDate.
    return !(APeriode.FValeur > 0.0);
}

// The first date after AMaintenant in the series ADepart + k x APeriode.
double ProchaineDate(double ADepart, double AMaintenant, double APeriode)
{
    // Start 10:00, now 12:30, period one hour: floor(2.5) + 1 = 3, so 13:00. A start still ahead
    // of the clock can give a date before that start, which is why ProgrammerTimer compares the
    // two first.
    return ADepart + (std::floor((AMaintenant - ADepart) / APeriode) + 1.0) * APeriode;
}

// A failure inside a timer tick must not cross the event loop.
void SignalerException()
{
    if (TApplicationSarvex* a = ApplicationSarvexEnregistree())
        a->TraiterException(std::current_exception());
}

Possede<TServiceTachesPlanifiees> GServiceTaches;

} // namespace

// ---------------------------------------------------------------------------------------------

TCustomTachePlanifiee::TCustomTachePlanifiee(TMulticastEventsManager* AGestionnaireEvenements,
                                             bool ASeulementSurRunApplication)
    : FSeulementSurRunApplication(ASeulementSurRunApplication),
      FGestionnairePropre(AGestionnaireEvenements ? nullptr : FairePossede<TMulticastEventsManager>()),
      FGestionnaireEvenements(AGestionnaireEvenements ? AGestionnaireEvenements : FGestionnairePropre.get())
{
    if (FSeulementSurRunApplication) {
        // The derived part is not built yet at this point; FActive is still false, so
        // TraiterEcheance would return before reaching Executer.
        TSingletonTachesPlanifiees::Ajouter(this);
    } else {
        FTimer = FairePossede<QTimer>();
        FTimer->setSingleShot(false);
        // The lambda captures this and the timer is its own context object, so the connection ends
        // with the timer.
        QObject::connect(FTimer.get(), &QTimer::timeout, FTimer.get(), [this] { SurTimer(); });
    }
}

TCustomTachePlanifiee::~TCustomTachePlanifiee()
{
    // Done here while the object is still an ITachePlanifiee, since the service's Enlever checks
    // that with a dynamic_cast.
    if (FSeulementSurRunApplication)
        TSingletonTachesPlanifiees::Enlever(this);
    FTimer.reset();
}

void TCustomTachePlanifiee::SetActive(bool Value)
{
    // Set before ProgrammerTimer, which returns at once for an inactive task.
    FActive = Value;
    if (Value)
        ProgrammerTimer();
    else if (FTimer)
        FTimer->stop();
}

void TCustomTachePlanifiee::SetDateDebut(TDateTime Value)
{
    FDateDebut = Value;
    // Without this reset, TraiterEcheance would keep an older, later execution date through its
    // std::max. The timer is not touched here.
    FDateExecution = Value;
}

void TCustomTachePlanifiee::SetUneFois(bool Value)
{
    FUneFois = Value;
    if (Value) {
        // A zero period makes TraiterEcheance deactivate the task after its run. Passing false
        // restores neither the former period nor the former active state.
        FPeriode = TypeDuree(0.0);
        SetActive(true);
    }
}

void TCustomTachePlanifiee::SetAuDemarrage(bool Value)
{
    FAuDemarrage = Value;
    if (Value) {
        // The start date first, so that the activation programs the timer from it.
        SetDateDebut(THorloge::Maintenant());
        SetUneFois(true);
    }
}

IPtr<IErreur> TCustomTachePlanifiee::TraiterEcheance()
{
    if (!FActive)
        return {};
    FDateExecution = std::max(FDateExecution.Valeur(), FDateDebut.Valeur());
    const double maintenant = THorloge::Maintenant();
    if (!(maintenant - FDateExecution > KEcartMinimal))
        return {};
    IPtr<IErreur> resultat;
    try {
        resultat = Executer();
    } catch (...) {
        // The exception goes to the hook and the result stays null; the date still moves on below,
        // so a repeating task goes on to its next period.
        TraiterExceptionExecution(std::current_exception());
    }
    // Missed periods are not replayed: an hourly task due at 10:00 and processed at 12:30 runs
    // once and moves to 13:00. The clock value is the one read before Executer.
    if (SansRepetition(FPeriode))
        SetActive(false);
    else
        FDateExecution = ProchaineDate(FDateExecution, maintenant, FPeriode.FValeur);
    return resultat;
}

int32_t TCustomTachePlanifiee::IntervalleAvecMarge(double ADelaiJours)
{
    const double ms = std::round(std::max(ADelaiJours, 0.0) * MSecsPerDay);
    // Beyond what a timer accepts, the timer fires early: the task is then not due yet and
    // the timer is programmed again for the rest.
    const int64_t delai = static_cast<int64_t>(std::min(ms, double(INT_MAX) - 60000.0));
    // Integer division: 1000 ms gives 5 x 10 = 50 ms, two hours would give 360,000 and is cut to
    // 60,000, and under 100 ms there is no margin. The cap on the delay above leaves room for this
    // sum in an int32_t.
    const int64_t marge = std::min<int64_t>(5 * (delai / 100), 60000);
    return static_cast<int32_t>(std::max<int64_t>(delai + marge, 1));
}

void TCustomTachePlanifiee::ProgrammerTimer()
{
    if (!FTimer || !FActive || !(FDateDebut > 0.0))
        return;
    const double maintenant = THorloge::Maintenant();
    // A task without repetition keeps this delay even when its start is far off: it wakes about
    // every second and TraiterEcheance checks the date.
    double delai = KUneSeconde;
    if (!SansRepetition(FPeriode) && FDateExecution != 0.0) {
        const double prochaine = FDateDebut >= maintenant ? FDateDebut.Valeur()
                                                          : ProchaineDate(FDateDebut, maintenant, FPeriode.FValeur);
        delai = prochaine - maintenant;
        // A start equal to the current time would give a tick too early to pass KEcartMinimal.
        if (delai == 0.0)
            delai = KUneSeconde;
    }
    FTimer->stop();
    FTimer->setInterval(IntervalleAvecMarge(delai));
    FTimer->start();
}

void TCustomTachePlanifiee::SurTimer()
{
    try {
        IPtr<IErreur> erreur = TraiterEcheance();
        // Reprogrammed before the event is raised, so a handler that throws does not cost the next
        // tick. A task just deactivated is left stopped.
        ProgrammerTimer();
        if (erreur)
            FGestionnaireEvenements->Event<TErreurTachePlanifiee>().Invoquer(this, erreur.get());
    } catch (...) {
        SignalerException();
    }
}

bool TCustomTachePlanifiee::DateEstimeeProchaineExecution(TDateTime& ADateProchaine, bool AEnCoursExecution)
{
    ADateProchaine = 0.0;
    if (FSeulementSurRunApplication || !FActive || !(FDateDebut > 0.0) || !FTimer || !FTimer->isActive())
        return false;
    double date = std::max(FDateDebut.Valeur(), FDateExecution.Valeur());
    // During a run FDateExecution still holds the date being processed, as it moves only after
    // Executer, so the next one is computed from the clock.
    if (AEnCoursExecution && !SansRepetition(FPeriode))
        date = ProchaineDate(date, THorloge::Maintenant(), FPeriode.FValeur);
    ADateProchaine = date;
    return true;
}

// ---------------------------------------------------------------------------------------------

TServiceTachesPlanifiees::TServiceTachesPlanifiees(const QString& ANom, TStockageDonnees* AStockageDonnees)
    : TServiceObjets(ANom, AStockageDonnees)
{
    if (!AStockageDonnees)
        SetStockageDonnees(FairePossede<TStockageTachesPlanifieesParThread>(this));
}

TServiceTachesPlanifiees::~TServiceTachesPlanifiees() = default;

bool TServiceTachesPlanifiees::Ajouter(TObject* AObjet)
{
    // A null pointer fails this cast too and is refused.
    if (!dynamic_cast<ITachePlanifiee*>(AObjet))
        return false;
    return TServiceObjets::Ajouter(AObjet);
}

bool TServiceTachesPlanifiees::Enlever(TObject* AObjet)
{
    if (!dynamic_cast<ITachePlanifiee*>(AObjet))
        return false;
    return TServiceObjets::Enlever(AObjet);
}

IPtr<IErreur> TServiceTachesPlanifiees::ExecuterService()
{
    IPtr<IErreur> parent;
    // Iterates over a copy because a running task may add or remove tasks; one added during the
    // pass waits for the next.
    const std::vector<TObject*> taches(Objets().begin(), Objets().end());
    for (TObject* objet : taches) {
        // A task may free another one while it runs: only those still listed are processed.
        if (Objets().IndexOf(objet) < 0)
            continue;
        IPtr<IErreur> erreur;
        if (auto* tache = dynamic_cast<ITachePlanifiee*>(objet))
            erreur = tache->TraiterEcheance();
        else
            erreur = IPtr<IErreur>(CreerPartage<TErreur>(QString::fromUtf8(KMsgTacheNonPlanifiee)));
        if (erreur)
            erreur->AjouterDansErreur(parent, QString::fromUtf8(KMsgErreurServiceTaches));
    }
    return parent;
}

IServiceSarvex* TSingletonTachesPlanifiees::DonnerService(bool ACreer)
{
    // With ACreer false and no service yet, the answer is null and nothing is created.
    if (!GServiceTaches && ACreer) {
        GServiceTaches = Creer<TServiceTachesPlanifiees>(QStringLiteral("TSingletonTachesPlanifiees"), nullptr);
        TServicesApplication::Ajouter(GServiceTaches.get(), TypeGenreServiceApplication::S_Defaut, TypePriorite::PS_2, true);
        AjouterClasse<TSingletonTachesPlanifiees>();
    }
    return GServiceTaches.get();
}

void TSingletonTachesPlanifiees::FinaliserClasse()
{
    // The local owner keeps the service alive until it has been withdrawn from the application
    // services, then destroys it. A later DonnerService(true) builds a new one.
    if (Possede<TServiceTachesPlanifiees> s = std::move(GServiceTaches))
        TServicesApplication::Enlever(s.get());
}

// ---------------------------------------------------------------------------------------------

TTacheSauvegarde::TTacheSauvegarde(TMulticastEventsManager* AGestionnaireEvenements, bool ASeulementSurRunApplication)
    : TCustomTachePlanifiee(AGestionnaireEvenements, ASeulementSurRunApplication)
{
    if (!ASeulementSurRunApplication) {
        FTimerNotification = FairePossede<QTimer>();
        FTimerNotification->setInterval(KIntervalleRelance);
        // The retry calls Sauvegarder directly, so it neither checks nor moves the task's due
        // date.
        QObject::connect(FTimerNotification.get(), &QTimer::timeout, FTimerNotification.get(), [this] {
            try {
                if (IPtr<IErreur> erreur = Sauvegarder())
                    GestionnaireEvenements().Event<TErreurTachePlanifiee>().Invoquer(this, erreur.get());
            } catch (...) {
                SignalerException();
            }
        });
    }
}

TTacheSauvegarde::~TTacheSauvegarde()
{
    FTimerNotification.reset();
}

bool TTacheSauvegarde::Ajouter(ISauvegardable* ASauvegardable)
{
    // Identity is compared on the common IInterface base, so the list holds an object at most once
    // and Enlever can stop at its first match.
    for (const IPtr<ISauvegardable>& s : FASauvegarder)
        if (static_cast<IInterface*>(s.get()) == static_cast<IInterface*>(ASauvegardable))
            return false;
    FASauvegarder.append(IPtr<ISauvegardable>(ASauvegardable));
    return true;
}

bool TTacheSauvegarde::Enlever(ISauvegardable* ASauvegardable)
{
    for (qsizetype i = 0; i < FASauvegarder.size(); ++i)
        if (static_cast<IInterface*>(FASauvegarder[i].get()) == static_cast<IInterface*>(ASauvegardable)) {
            FASauvegarder.removeAt(i);
            return true;
        }
    return false;
}

void TTacheSauvegarde::SetActive(bool Value)
{
    TCustomTachePlanifiee::SetActive(Value);
    // Deactivating also drops a pending retry. The timer is null for a loop-driven task.
    if (!FActive && FTimerNotification)
        FTimerNotification->stop();
}

IPtr<IErreur> TTacheSauvegarde::Executer()
{
    return Sauvegarder();
}

IPtr<IErreur> TTacheSauvegarde::PointDeSauvegardeAutomatique()
{
    if (SeulementSurRunApplication())
        return TraiterEcheance();
    // An active retry timer means a save is overdue, so it is done now without a due-date check;
    // otherwise a timer-driven task ignores the call.
    if (FTimerNotification && FTimerNotification->isActive())
        return Executer();
    return {};
}

IPtr<IErreur> TTacheSauvegarde::Sauvegarder()
{
    // Not an error and not counted in FCompteur. A retry already running is not restarted, which
    // would push its ten seconds back at each call.
    if (!SauvegardePossible()) {
        if (FTimerNotification && !FTimerNotification->isActive())
            FTimerNotification->start();
        return {};
    }
    if (FTimerNotification)
        FTimerNotification->stop();
    ++FCompteur;

    IPtr<IErreur> parent;
    // The copy holds its own references, so objects that change the list while being saved do not
    // disturb the loop.
    const QList<IPtr<ISauvegardable>> objets = FASauvegarder;
    for (const IPtr<ISauvegardable>& objet : objets) {
        IPtr<IErreur> erreur;
        try {
            erreur = objet->Sauvegarder();
        } catch (...) {
            // The object learns of its failure; the pass goes on with the others.
            const QString message = TexteException(std::current_exception());
            // A failure while notifying is dropped so that the remaining objects are still saved;
            // the first message is reported below anyway.
            try {
                objet->NotifierEchec(message);
            } catch (...) {
            }
            erreur = IPtr<IErreur>(CreerPartage<TErreur>(message));
        }
        if (erreur)
            erreur->AjouterDansErreur(parent, QString::fromUtf8(KMsgErreurSauvegarde));
    }
    if (parent) {
        // The virtual SetActive stops both timers, and it comes first so that the notification
        // sees the task already inactive.
        SetActive(false);
        NotifierErreurSauvegarde(parent.get());
    }
    return parent;
}

} // namespace orv
