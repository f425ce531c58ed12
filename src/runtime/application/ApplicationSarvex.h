#pragma once
// The application object: one per process, created and registered by the program's entry point,
// which then calls Execute. It handles the command line, initialises, launches, runs the main
// loop with the idle services, and finalises:
//
//   (void)TApplicationSarvex::Enregistrer(Creer<TApplicationOrvanel>());   // the process keeps it
//   return DonnerApplicationSarvex()->Execute();                // the process's exit code
//
// The platform application is Qt's (QCoreApplication or QApplication), created before. The main
// loop is a Qt event loop: the default idle services run each time the event dispatcher is about
// to wait for the next event, and so does the idle handler (menu refresh, idle services of the
// second kind). Exceptions never cross Qt's event loop: every handler the application object
// calls from the loop is protected, and TApplicationQt protects every event delivered.
//
// Threads: the application object belongs to the user-interface thread.

#include "platform/rtl/Possede.h"
#include "runtime/application/ServicesApplication.h"
#include "core/objet/Delegue.h"
#include "core/objet/MulticastEvent.h"
#include "core/objet/ObjetInterfacable.h"
#include "core/serialisation/Erreur.h"

#include <QString>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

QT_FORWARD_DECLARE_CLASS(QWidget)

namespace orv {

// The closing notification fired by Finalize.
ORV_TYPE_EVENEMENT(TNotifFermetureApplication)
// The idle procedure: sender and the in-out "done" flag.
ORV_TYPE_EVENEMENT(TIdleEvent, TObject* /*Sender*/, bool& /*Done*/)
// The data layer's verification error (published on the application services' event manager).
ORV_TYPE_EVENEMENT(TErreurVerificationEvent, IErreur* /*AErreur*/)

// Create it with Creer<T>() so that each layer's AfterConstruction runs.
class TApplicationSarvex : public TObjetInterfacable
{
public:
    TApplicationSarvex();
    ~TApplicationSarvex() override;

    // Registration: the first object registered stays (the process owns it); a later one is
    // refused and goes with its argument. Answers whether it was registered.
    [[nodiscard]] static bool Enregistrer(Possede<TApplicationSarvex> AApplication);
    // Frees the registered object (program end, tests).
    static void LibererInstance();

    // The life cycle. Execute answers the process's exit code: 0 when everything went well,
    // 1 when the start-up, the loop or the finalisation failed, or the code the command-line
    // processing set.
    virtual int32_t Execute();
    virtual int32_t TraiterLigneDeCommande();
    virtual void Initialize();
    virtual void LancerApplication();
    virtual void Run();
    virtual void Finalize();

    // The main form, shown by Run (minimised when it was left minimised) when AAfficher is set.
    void SetFichePrincipale(QWidget* AFiche, bool AAfficher);
    QWidget* FichePrincipale() const;

    // Ends the main loop (at its next pass; at once when it runs).
    void Terminer();
    bool EstTermine() const { return FTermine; }
    bool EnCoursExecution() const { return FEnCoursExecution; }
    int32_t CompteurInitialisations() const { return FCompteurInitialisations; }

    virtual void AfficherMessageSimple(const QString& ATitre, const QString& AMessage);
    virtual void AfficherMessage(const QString& ATitre, const QString& AMessage);
    virtual void AfficherAide(const QString&) {}
    virtual QString TitreAide(const QString&) { return QString(); }

    // Creates a form owned by the application object, freed by the last Finalize.
    template <class F, class... A>
    F* CreateForm(A&&... args)
    {
        F* f = new F(std::forward<A>(args)...);
        AdopterFiche(f);
        return f;
    }

    // The name of the executable without folder and extension.
    QString Nom() const { return FNom; }
    // The class name used in the per-user folders; each layer answers its own.
    virtual QString NomClasse() const { return QStringLiteral("TApplicationSarvex"); }
    // <APPDATA>/Sarvex/<Nom>-<major>-<class>/, created; without APPDATA the executable's folder,
    // or, when that folder is not writable, the same construction under the user's data folder.
    QString RepertoireUserApplicationData() const;
    // The same under TEMP, or under the system's temporary folder when TEMP is not set.
    QString RepertoireUserTemp() const;
    bool EstLanceSurDisqueDistant() const { return FEstLanceSurDisqueDistant; }

    // The Windows-service identity, kept on the process-wide service object.
    QString IdentifiantServiceNT() const;
    void SetIdentifiantServiceNT(const QString& AValeur);
    QString TitreServiceNT() const;
    void SetTitreServiceNT(const QString& AValeur);
    QString DescriptionServiceNT() const;
    void SetDescriptionServiceNT(const QString& AValeur);
    QString ParametresLigneDeCommandeServiceNT() const;
    void SetParametresLigneDeCommandeServiceNT(const QString& AValeur);
    QString GroupeServiceNT() const;
    void SetGroupeServiceNT(const QString& AValeur);
    bool EstLanceCommeServiceNT() const;
    bool ServiceNTEstInstalle() const;
    uint32_t EtatDuServiceNT() const;
    virtual void InstallerServiceNT();
    virtual void DesinstallerServiceNT();

    // Events and hooks.
    TMulticastEvent<TNotifyEvent>& OnRun() { return *FOnRun; }
    TMulticastEventsManager& MulticastEventsManager() { return *FMulticastEventsManager; }
    bool FOnIdleActif = true;
    TIdleEvent FOnIdleProc;
    // The exception handler of the loop (with the application object as sender); by default the
    // message is shown with AfficherMessageSimple.
    using TProcException = std::function<void(TObject* ASender, std::exception_ptr AException)>;
    void SetOnException(TProcException AProc) { FOnException = std::move(AProc); }
    // Hands the current exception to the exception handler; never raises.
    void TraiterException(std::exception_ptr AException);

    // The idle handler (also called by the loop): idle procedure, then S_OnIdle services.
    void SurIdle(TObject* ASender, bool& ADone);

    // Sets the code Execute answers (a command-line operation that failed, for instance).
    void SetCodeSortie(int32_t ACode) { FCodeSortie = ACode; }
    // Adds to that code (the errors and failures of an unattended test run): the process's exit
    // status holds 8 bits, so the sum stops at 255 rather than wrap round to a success; a
    // negative addition counts for nothing.
    void AjouterCodeSortie(int32_t AAjout);
    int32_t CodeSortie() const { return FCodeSortie; }

    // The text of an exception, for messages.
    static QString MessageException(std::exception_ptr AException);

    void AfterConstruction() override;

protected:
    virtual void InitialiserParametresServiceNT() {}
    // The per-user folder under a root: <racine>/Sarvex/<Nom>-<major>-<class>/, created.
    QString ConstruireRepertoireUser(const QString& ARacine) const;
    // The result box of a service installation or removal.
    static void MessageResultatService(bool AReussi, const char* AModele, const QString& ANomApplication);
    static QString NomApplicationInformation();
    // Runs a piece of work of the loop, sending any exception to the exception handler.
    void Proteger(const std::function<void()>& ATravail);

    QString FNom;
    int32_t FCompteurInitialisations = 0;
    bool FEstLanceSurDisqueDistant = false;

private:
    void SurFileVide();
    void DeclencherRun();
    void ConnecterDispatcher();
    void DeconnecterDispatcher();
    void AdopterFiche(QWidget* AFiche);

    // The forms, the main loop and its connection: Qt widget and event types, kept out of this
    // header.
    struct TDonneesQt;

    Possede<TMulticastEventsManager> FMulticastEventsManager;
    Possede<TMulticastEvent<TNotifyEvent>> FOnRun;
    TProcException FOnException;
    Possede<TDonneesQt> FQt;
    bool FTermine = false;
    bool FEnCoursExecution = false;
    bool FRunDeclenche = false;
    bool FDansFileVide = false;
    bool FIdleInstalle = false;
    int32_t FCodeSortie = 0;
};

// Adds the subscriptions of the data layer's events.
class TApplicationDBSarvex : public TApplicationSarvex
{
public:
    TApplicationDBSarvex();
    ~TApplicationDBSarvex() override;
    QString NomClasse() const override { return QStringLiteral("TApplicationDBSarvex"); }

    virtual void SurErreurVerification(IErreur*) {}
    virtual void SurActivationService(IServiceSarvex*) {}

    // Switches the data layer's background verification on or off through the procedure the
    // data layer installs (nothing happens before it does).
    void SetVerificationActive(bool AValeur);
    static void DefinirProcVerification(std::function<void(bool)> AProc);

private:
    void SurErreurVerificationEvt(IErreur* AErreur) { SurErreurVerification(AErreur); }
    void SurActivationServiceEvt(IServiceSarvex* AService) { SurActivationService(AService); }
};

// The registered application object; raises "Sarvex : Application non initialisée" when none is.
TApplicationSarvex* DonnerApplicationSarvex();
// The registered one, or nullptr.
TApplicationSarvex* ApplicationSarvexEnregistree();

} // namespace orv
