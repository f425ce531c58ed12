#include "runtime/application/ApplicationSarvex.h"

#include "platform/rtl/Possede.h"
#include "runtime/application/ChaineDemarrage.h"
#include "runtime/application/Dialogues.h"
#include "runtime/application/Messages.h"
#include "runtime/application/OptionsLibrairies.h"
#include "runtime/application/ServiceNT.h"
#include "runtime/application/internal/TexteException.h"
#include "core/fichiers/DisqueInfos.h"
#include "core/objet/InformationApplication.h"
#include "platform/rtl/Exception.h"
#include "platform/system/FichiersPrives.h"
#include "platform/system/MagasinReglages.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace orv {

namespace {

Possede<TApplicationSarvex> GInstance;
std::function<void(bool)> GProcVerification;

} // namespace

struct TApplicationSarvex::TDonneesQt
{
    QList<QPointer<QWidget>> FFiches;
    QPointer<QWidget> FFichePrincipale;
    bool FAfficherFichePrincipale = true;
    QMetaObject::Connection FConnexionIdle;
    Possede<QObject> FContexte;
    QEventLoop* FBoucle = nullptr;
};

// ---------------------------------------------------------------------------------------------

TApplicationSarvex* ApplicationSarvexEnregistree()
{
    return GInstance.get();
}

TApplicationSarvex* DonnerApplicationSarvex()
{
    if (!GInstance)
        throw Exception(QString::fromUtf8(KMsgApplicationNonInitialisee));
    return GInstance.get();
}

bool TApplicationSarvex::Enregistrer(Possede<TApplicationSarvex> AApplication)
{
    if (GInstance || !AApplication)
        return false;
    GInstance = std::move(AApplication);
    return true;
}

void TApplicationSarvex::LibererInstance()
{
    GInstance.reset();
}

TApplicationSarvex::TApplicationSarvex()
    : FMulticastEventsManager(FairePossede<TMulticastEventsManager>()),
      FOnRun(FairePossede<TMulticastEvent<TNotifyEvent>>()),
      FQt(FairePossede<TDonneesQt>())
{
    if (QCoreApplication::instance()) {
        FNom = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
        FEstLanceSurDisqueDistant = TSXPartition::EstDisqueDistant(QCoreApplication::applicationDirPath());
    }
    // InitialiserParametresServiceNT is virtual: each layer fills the identity from
    // AfterConstruction, once the whole object exists.
}

TApplicationSarvex::~TApplicationSarvex()
{
    if (FQt->FConnexionIdle)
        QObject::disconnect(FQt->FConnexionIdle);
    FMulticastEventsManager.reset();
    FOnRun.reset();
}

void TApplicationSarvex::SetFichePrincipale(QWidget* AFiche, bool AAfficher)
{
    FQt->FFichePrincipale = AFiche;
    FQt->FAfficherFichePrincipale = AAfficher;
}

QWidget* TApplicationSarvex::FichePrincipale() const
{
    return FQt->FFichePrincipale.data();
}

void TApplicationSarvex::AdopterFiche(QWidget* AFiche)
{
    FQt->FFiches.append(QPointer<QWidget>(AFiche));
}

void TApplicationSarvex::AfterConstruction()
{
    TObjetInterfacable::AfterConstruction();
    InitialiserParametresServiceNT();
}

// ---------------------------------------------------------------------------------------------

QString TApplicationSarvex::MessageException(std::exception_ptr AException)
{
    return TexteException(AException);
}

void TApplicationSarvex::TraiterException(std::exception_ptr AException)
{
    try {
        if (FOnException)
            FOnException(this, AException);
        else
            AfficherMessageSimple(QString(), MessageException(AException));
    } catch (...) {
        // The handler of last resort must not raise into the event loop.
    }
}

void TApplicationSarvex::Proteger(const std::function<void()>& ATravail)
{
    try {
        ATravail();
    } catch (...) {
        TraiterException(std::current_exception());
    }
}

// ---------------------------------------------------------------------------------------------

int32_t TApplicationSarvex::Execute()
{
    try {
        if (TraiterLigneDeCommande() != 0)
            return FCodeSortie;
    } catch (...) {
        TraiterException(std::current_exception());
        return 1;
    }

    int32_t code = 0;
    try {
        // The start-up and the opening of the base it was given write many settings (the recent
        // bases, the main window, the screens' choices): each settings file is rewritten once,
        // here at the end, and not at all when nothing changed.
        TMagasinReglages::TLot reglages;
        Initialize();
        LancerApplication();
    } catch (...) {
        const QString message = MessageException(std::current_exception());
        try {
            AfficherMessageSimple(QString(), message);
        } catch (...) {
        }
        Terminer();
        code = 1;
    }
    try {
        Run();
    } catch (...) {
        code = 1;
    }
    try {
        // Likewise the closing (the window's placement, the screens' last choices).
        TMagasinReglages::TLot reglages;
        Finalize();
    } catch (...) {
        code = 1;
    }
    return code != 0 ? code : FCodeSortie;
}

void TApplicationSarvex::AjouterCodeSortie(int32_t AAjout)
{
    constexpr int64_t CodeMaximal = 255;
    FCodeSortie = int32_t(std::clamp<int64_t>(int64_t(FCodeSortie) + std::max(AAjout, 0), 0, CodeMaximal));
}

int32_t TApplicationSarvex::TraiterLigneDeCommande()
{
    return 0;
}

void TApplicationSarvex::Initialize()
{
    ++FCompteurInitialisations;
    if (FCompteurInitialisations != 1 || !QCoreApplication::instance())
        return;
    InstallerGestionnaireAssertions();
    FIdleInstalle = true;
    ConnecterDispatcher();
    if (EstLanceCommeServiceNT())
        TServiceNTSarvex::Instance().Demarrer();
    // The start-up checks; a failing one raises and stops the initialisation here.
    TChaineDemarrage::ExecuterUneFois();
}

void TApplicationSarvex::LancerApplication()
{
}

void TApplicationSarvex::Finalize()
{
    struct TDecompte
    {
        int32_t& FCompteur;
        ~TDecompte() { --FCompteur; }
    } decompte{FCompteurInitialisations};
    if (FCompteurInitialisations != 1 || !QCoreApplication::instance())
        return;
    FMulticastEventsManager->Event<TNotifFermetureApplication>().Invoquer();
    if (EstLanceCommeServiceNT())
        TServiceNTSarvex::Instance().Arreter();
    TServiceNTSarvex::Instance().Vider();
    FIdleInstalle = false;
    if (!FEnCoursExecution)
        DeconnecterDispatcher();
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowType() == Qt::Popup && w->isVisible())
                w->hide();
        QToolTip::hideText();
    }
    const QList<QPointer<QWidget>> fiches = std::exchange(FQt->FFiches, {});
    for (const QPointer<QWidget>& f : fiches)
        delete f.data();
    RetirerGestionnaireAssertions();
}

void TApplicationSarvex::ConnecterDispatcher()
{
    if (FQt->FConnexionIdle)
        return;
    QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance(QThread::currentThread());
    if (!d)
        return;
    if (!FQt->FContexte)
        FQt->FContexte = FairePossede<QObject>();
    FQt->FConnexionIdle = QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, FQt->FContexte.get(),
                                           [this] { SurFileVide(); });
}

void TApplicationSarvex::DeconnecterDispatcher()
{
    if (FQt->FConnexionIdle)
        QObject::disconnect(FQt->FConnexionIdle);
    FQt->FConnexionIdle = {};
}

void TApplicationSarvex::Terminer()
{
    FTermine = true;
    if (FQt->FBoucle)
        FQt->FBoucle->exit(0);
}

void TApplicationSarvex::SurFileVide()
{
    // Services may pump events themselves (a progress box): no second pass from inside.
    if (FDansFileVide)
        return;
    FDansFileVide = true;
    struct TFin
    {
        bool& F;
        ~TFin() { F = false; }
    } fin{FDansFileVide};
    if (FQt->FBoucle)
        Proteger([] { TServicesApplication::Invoquer(TypeGenreServiceApplication::S_Defaut); });
    if (FIdleInstalle) {
        bool fait = true;
        Proteger([this, &fait] { SurIdle(this, fait); });
    }
}

void TApplicationSarvex::SurIdle(TObject* ASender, bool& ADone)
{
    if (!FOnIdleActif)
        return;
    if (FOnIdleProc)
        FOnIdleProc(ASender, ADone);
    TServicesApplication::Invoquer(TypeGenreServiceApplication::S_OnIdle);
}

void TApplicationSarvex::DeclencherRun()
{
    if (FRunDeclenche)
        return;
    // Marked first, so that a handler that raises does not have it fired again.
    FRunDeclenche = true;
    Proteger([this] { FOnRun->Invoquer(this); });
}

void TApplicationSarvex::Run()
{
    FEnCoursExecution = true;
    struct TFin
    {
        TApplicationSarvex* A;
        bool Connecte;
        ~TFin()
        {
            A->FEnCoursExecution = false;
            A->FQt->FBoucle = nullptr;
            if (Connecte && !A->FIdleInstalle)
                A->DeconnecterDispatcher();
        }
    } fin{this, !FQt->FConnexionIdle};
    ConnecterDispatcher();

    if (FQt->FFichePrincipale && FQt->FAfficherFichePrincipale) {
        if (FQt->FFichePrincipale->windowState() & Qt::WindowMinimized)
            FQt->FFichePrincipale->showMinimized();
        else
            FQt->FFichePrincipale->setVisible(true);
    }

    QEventLoop boucle;
    if (!FTermine) {
        FQt->FBoucle = &boucle;
        QMetaObject::invokeMethod(FQt->FContexte ? FQt->FContexte.get() : &boucle, [this] { DeclencherRun(); },
                                  Qt::QueuedConnection);
        boucle.exec();
        FQt->FBoucle = nullptr;
        FTermine = true;
    } else {
        // Terminated before the loop started (a failed launch): one pass, then the end.
        FQt->FBoucle = &boucle;
        Proteger([] { TServicesApplication::Invoquer(TypeGenreServiceApplication::S_Defaut); });
        FQt->FBoucle = nullptr;
        Proteger([] { QCoreApplication::processEvents(); });
        DeclencherRun();
    }
    try {
        TServicesApplication::Invoquer(TypeGenreServiceApplication::S_Defaut);
    } catch (...) {
        // The services are stopped whatever happened in their last pass.
        TServicesApplication::Arreter();
        throw;
    }
    TServicesApplication::Arreter();
}

// ---------------------------------------------------------------------------------------------

void TApplicationSarvex::AfficherMessageSimple(const QString& ATitre, const QString& AMessage)
{
    DonnerDialoguesApplication().OzmMessage(AMessage, ATitre, TOzMMsgDlgType::MDTInformation, MDBOK);
}

void TApplicationSarvex::AfficherMessage(const QString& ATitre, const QString& AMessage)
{
    AfficherMessageSimple(ATitre, AMessage);
}

QString TApplicationSarvex::ConstruireRepertoireUser(const QString& ARacine) const
{
    uint32_t version = 0;
    if (IPtr<IInformationApplication> info = DonnerInformationApplication())
        version = info->GetVersion().NoVersion;
    const QString sous = FNom + QLatin1Char('-') + QString::number(version) + QLatin1Char('-') + NomClasse();
    const QString sarvex = QDir::cleanPath(QDir(ARacine).filePath(QStringLiteral("Sarvex")));
    const QString chemin = sarvex + QLatin1Char('/') + sous;
    // The user's folders are created closed to other users, one level at a time. Under a root
    // that others can write (a shared temporary folder), a folder that someone else made, or a
    // link put in its place, is not gone through: the user's runtime folder takes the root's
    // place.
    if (CreerDossierPrive(sarvex) && EstDossierDeLUtilisateur(sarvex) && CreerDossierPrive(chemin)
        && EstDossierDeLUtilisateur(chemin))
        return chemin + QLatin1Char('/');
    const QString execution = DossierExecutionUtilisateur();
    if (execution.isEmpty() || QDir::cleanPath(ARacine) == QDir::cleanPath(execution))
        return chemin + QLatin1Char('/');
    return ConstruireRepertoireUser(execution);
}

QString TApplicationSarvex::RepertoireUserApplicationData() const
{
    const QString appData = qEnvironmentVariable("APPDATA");
    if (!appData.isEmpty())
        return ConstruireRepertoireUser(appData);
    const QString dossier = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    if (QFileInfo(dossier).isWritable())
        return QDir::cleanPath(dossier) + QLatin1Char('/');
    // An installed program's folder is not writable: the user's own data folder takes its place.
    return ConstruireRepertoireUser(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString TApplicationSarvex::RepertoireUserTemp() const
{
    // Without TEMP, the user's own runtime folder: the system's temporary folder is shared by
    // every user of the machine.
    QString temp = qEnvironmentVariable("TEMP");
    if (temp.isEmpty())
        temp = DossierExecutionUtilisateur();
    if (temp.isEmpty())
        temp = QDir::tempPath();
    return ConstruireRepertoireUser(temp);
}

// ---------------------------------------------------------------------------------------------

QString TApplicationSarvex::IdentifiantServiceNT() const { return TServiceNTSarvex::Instance().FIdentifiant; }
void TApplicationSarvex::SetIdentifiantServiceNT(const QString& AValeur) { TServiceNTSarvex::Instance().SetIdentifiant(AValeur); }
QString TApplicationSarvex::TitreServiceNT() const { return TServiceNTSarvex::Instance().FTitre; }
void TApplicationSarvex::SetTitreServiceNT(const QString& AValeur) { TServiceNTSarvex::Instance().SetTitre(AValeur); }
QString TApplicationSarvex::DescriptionServiceNT() const { return TServiceNTSarvex::Instance().FDescription; }
void TApplicationSarvex::SetDescriptionServiceNT(const QString& AValeur) { TServiceNTSarvex::Instance().FDescription = AValeur; }
QString TApplicationSarvex::ParametresLigneDeCommandeServiceNT() const { return TServiceNTSarvex::Instance().FParametresLigneDeCommande; }
void TApplicationSarvex::SetParametresLigneDeCommandeServiceNT(const QString& AValeur) { TServiceNTSarvex::Instance().FParametresLigneDeCommande = AValeur; }
QString TApplicationSarvex::GroupeServiceNT() const { return TServiceNTSarvex::Instance().FNomGroupe; }
void TApplicationSarvex::SetGroupeServiceNT(const QString& AValeur) { TServiceNTSarvex::Instance().SetGroupe(AValeur); }
bool TApplicationSarvex::EstLanceCommeServiceNT() const { return TServiceNTSarvex::Instance().EstLance(); }

bool TApplicationSarvex::ServiceNTEstInstalle() const
{
    return TServiceControlManager::ServiceNTEstInstalle(IdentifiantServiceNT());
}

uint32_t TApplicationSarvex::EtatDuServiceNT() const
{
    return TServiceControlManager::EtatDuServiceNT(IdentifiantServiceNT());
}

void TApplicationSarvex::MessageResultatService(bool AReussi, const char* AModele, const QString& ANomApplication)
{
    const QString texte = AReussi ? QString::fromUtf8(AModele).replace(QLatin1String("%s"), ANomApplication) : QString::fromUtf8(KMsgRenouvelerPlusTard);
    DonnerDialoguesApplication().OzmMessage(texte, QString(), TOzMMsgDlgType::MDTInformation, MDBOK);
}

QString TApplicationSarvex::NomApplicationInformation()
{
    if (IPtr<IInformationApplication> info = DonnerInformationApplication())
        return info->GetNomApplication();
    return QString();
}

void TApplicationSarvex::InstallerServiceNT()
{
    MessageResultatService(TServiceControlManager::InstallerServiceNT(TServiceNTSarvex::Instance()),
                           KMsgServiceInstalle, NomApplicationInformation());
}

void TApplicationSarvex::DesinstallerServiceNT()
{
    MessageResultatService(TServiceControlManager::DesinstallerServiceNT(TServiceNTSarvex::Instance()),
                           KMsgServiceDesinstalle, NomApplicationInformation());
}

// ---------------------------------------------------------------------------------------------

TApplicationDBSarvex::TApplicationDBSarvex()
{
    if (TMulticastEventsManager* g = DonnerGestionnaireEvenementsServices()) {
        g->Event<TErreurVerificationEvent>().Add(
            TErreurVerificationEvent::De<&TApplicationDBSarvex::SurErreurVerificationEvt>(this));
        g->Event<TActivationServiceEvent>().Add(
            TActivationServiceEvent::De<&TApplicationDBSarvex::SurActivationServiceEvt>(this));
    }
}

TApplicationDBSarvex::~TApplicationDBSarvex()
{
    if (TMulticastEventsManager* g = DonnerGestionnaireEvenementsServices()) {
        g->Event<TErreurVerificationEvent>().Remove(
            TErreurVerificationEvent::De<&TApplicationDBSarvex::SurErreurVerificationEvt>(this));
        g->Event<TActivationServiceEvent>().Remove(
            TActivationServiceEvent::De<&TApplicationDBSarvex::SurActivationServiceEvt>(this));
    }
}

void TApplicationDBSarvex::SetVerificationActive(bool AValeur)
{
    if (GProcVerification)
        GProcVerification(AValeur);
}

void TApplicationDBSarvex::DefinirProcVerification(std::function<void(bool)> AProc)
{
    GProcVerification = std::move(AProc);
}

} // namespace orv
