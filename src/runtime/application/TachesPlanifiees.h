#pragma once
// Scheduled tasks: work that runs at a start date and then every period, or once. A task is
// driven by its own timer, or by the main loop: loop-driven tasks are gathered in one application
// service (invoked when the program is idle) and each decides by the clock whether it is due.
//
//   TMaTache tache(nullptr, false);              // timer-driven
//   tache.SetDateDebut(EncodeDate(2026, 9, 1) + EncodeTime(10, 0, 0, 0));
//   tache.SetPeriode(TypeDuree(1.0 / 24));       // every hour
//   tache.SetActive(true);                       // the timer is programmed
//
// TTacheSauvegarde saves a list of objects when due and, while saving is not possible, tries
// again every ten seconds.

#include "platform/rtl/Possede.h"
#include "runtime/application/ServicesApplication.h"
#include "core/objet/MulticastEvent.h"
#include "core/objet/ObjetInterfacable.h"
#include "core/objet/StockageDonnees.h"
#include "core/serialisation/Erreur.h"
#include "platform/rtl/DateTime.h"
#include "values/temps/Duree.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <exception>
#include <memory>

class QTimer;

namespace orv {

struct ITachePlanifiee : virtual IInterface
{
    ORV_INTERFACE("{F1DF3CB4-DF40-464E-8101-F9A0A39EEBBA}")
    [[nodiscard]] virtual IPtr<IErreur> TraiterEcheance() = 0;
    virtual TDateTime GetDateDebut() = 0;
    virtual void SetDateDebut(TDateTime Value) = 0;
    virtual bool GetActive() = 0;
    virtual void SetActive(bool Value) = 0;
    virtual bool GetAuDemarrage() = 0;
    virtual void SetAuDemarrage(bool Value) = 0;
    virtual bool GetUneFois() = 0;
    virtual void SetUneFois(bool Value) = 0;
    virtual TypeDuree GetPeriode() = 0;
    virtual void SetPeriode(TypeDuree Value) = 0;
    [[nodiscard]] virtual IPtr<IErreur> Executer() = 0;
};

struct ITachePlanifieeSauvegarde : virtual ITachePlanifiee
{
    ORV_INTERFACE("{8A85139F-A79C-44A6-822C-35EC495268D9}")
    virtual bool AuMoinsUnObjetASauvegarder() = 0;
};

struct ISauvegardable : virtual IInterface
{
    ORV_INTERFACE("{4387CE47-7CEF-4FB0-A376-91D92DF5A671}")
    virtual void NotifierEchec(const QString& AMessage) = 0;
    [[nodiscard]] virtual IPtr<IErreur> Sauvegarder() = 0;
};

// Fired by a timer-driven task whose processing answered an error.
ORV_TYPE_EVENEMENT(TErreurTachePlanifiee, ITachePlanifiee* /*ATachePlanifiee*/, IErreur* /*AErreur*/)

class TCustomTachePlanifiee : public TObjetInterfacable, public virtual ITachePlanifiee
{
public:
    // Without a manager the task makes its own. A loop-driven task (ASeulementSurRunApplication)
    // joins the tasks service; any other gets its own disabled timer.
    TCustomTachePlanifiee(TMulticastEventsManager* AGestionnaireEvenements, bool ASeulementSurRunApplication);
    ~TCustomTachePlanifiee() override;
    ORV_INTERFACES(TObjetInterfacable, ITachePlanifiee)

    IPtr<IErreur> TraiterEcheance() override;
    TDateTime GetDateDebut() override { return FDateDebut; }
    void SetDateDebut(TDateTime Value) override;
    bool GetActive() override { return FActive; }
    void SetActive(bool Value) override;
    bool GetAuDemarrage() override { return FAuDemarrage; }
    void SetAuDemarrage(bool Value) override;
    bool GetUneFois() override { return FUneFois; }
    void SetUneFois(bool Value) override;
    TypeDuree GetPeriode() override { return FPeriode; }
    void SetPeriode(TypeDuree Value) override { FPeriode = Value; }

    // The expected date of the next execution of an active timer-driven task.
    bool DateEstimeeProchaineExecution(TDateTime& ADateProchaine, bool AEnCoursExecution);

    TDateTime DateExecution() const { return FDateExecution; }
    bool SeulementSurRunApplication() const { return FSeulementSurRunApplication; }
    TMulticastEventsManager& GestionnaireEvenements() { return *FGestionnaireEvenements; }
    // The timer of a timer-driven task (nullptr for a loop-driven one).
    QTimer* Timer() const { return FTimer.get(); }

    // The timer tick: processing, reprogramming, then the error event when an error came back.
    void SurTimer();
    void ProgrammerTimer();

    // The interval, in milliseconds, for a delay of ADelaiJours days: the delay plus a margin
    // of 5 ms per 100 ms, at most 60,000 ms; held within what a timer accepts.
    static int32_t IntervalleAvecMarge(double ADelaiJours);

protected:
    // Given the exception raised by Executer; nothing here.
    virtual void TraiterExceptionExecution(std::exception_ptr) {}

    TDateTime FDateDebut;
    TDateTime FDateExecution;
    bool FActive = false;
    bool FAuDemarrage = false;
    bool FUneFois = false;
    TypeDuree FPeriode;

private:
    bool FSeulementSurRunApplication;
    // The task's own manager when it was given none; FGestionnaireEvenements is the one in use.
    Possede<TMulticastEventsManager> FGestionnairePropre;
    TMulticastEventsManager* FGestionnaireEvenements;
    Possede<QTimer> FTimer;
};

// The application service that runs the loop-driven tasks of the calling thread.
class TServiceTachesPlanifiees : public TServiceObjets
{
public:
    TServiceTachesPlanifiees(const QString& ANom, TStockageDonnees* AStockageDonnees);
    ~TServiceTachesPlanifiees() override;

    // Only objects that implement ITachePlanifiee are accepted.
    bool Ajouter(TObject* AObjet) override;
    bool Enlever(TObject* AObjet) override;

protected:
    IPtr<IErreur> ExecuterService() override;
};

// One task list per thread, not owning its tasks.
class TStockageTachesPlanifieesParThread : public TStockageObjetsParThread
{
public:
    explicit TStockageTachesPlanifieesParThread(TObject* AProprietaire)
        : TStockageObjetsParThread(AProprietaire, false) {}
};

// Class-level access to the one tasks service, created at its first demand, registered with the
// application services (S_Defaut, PS_2) and switched on.
class TSingletonTachesPlanifiees : public TSingletonServiceObjets<TSingletonTachesPlanifiees>
{
public:
    static IServiceSarvex* DonnerService(bool ACreer);
    static void FinaliserClasse();
};

class TTacheSauvegarde : public TCustomTachePlanifiee, public virtual ITachePlanifieeSauvegarde
{
public:
    TTacheSauvegarde(TMulticastEventsManager* AGestionnaireEvenements, bool ASeulementSurRunApplication);
    ~TTacheSauvegarde() override;
    ORV_INTERFACES(TCustomTachePlanifiee, ITachePlanifieeSauvegarde)

    bool Ajouter(ISauvegardable* ASauvegardable);
    bool Enlever(ISauvegardable* ASauvegardable);
    bool AuMoinsUnObjetASauvegarder() override { return !FASauvegarder.isEmpty(); }
    void SetActive(bool Value) override;
    // Performs a save pass and answers its gathered errors (nothing when all went well).
    IPtr<IErreur> Executer() override;
    // A point where the caller allows a save.
    [[nodiscard]] virtual IPtr<IErreur> PointDeSauvegardeAutomatique();

    // A save pass: nothing but the retry when saving is not possible now; otherwise every object
    // is saved, even when some fail, and the failures come back under one parent error, after
    // which the task is deactivated.
    [[nodiscard]] IPtr<IErreur> Sauvegarder();

    int32_t Compteur() const { return FCompteur; }
    void SetCompteur(int32_t AValeur) { FCompteur = AValeur; }
    QTimer* TimerNotification() const { return FTimerNotification.get(); }

    static constexpr int32_t KIntervalleRelance = 10000;

protected:
    virtual void NotifierErreurSauvegarde(IErreur*) {}
    virtual bool SauvegardePossible() { return true; }

private:
    QList<IPtr<ISauvegardable>> FASauvegarder;
    int32_t FCompteur = 0;
    Possede<QTimer> FTimerNotification;
};

} // namespace orv
