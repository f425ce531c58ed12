/*
 * Installs, removes, stops, queries and searches system services by handing the work to a platform
 * layer. The service operations first ask that layer whether services exist; until
 * DefinirPlateforme sets another one, the default layer says no and they give up with false,
 * SERVICE_INCONNU or a message. The layer pointer and the description of the program as a service
 * are process-wide. Creer has to run for the program's arguments to count, because Instance()
 * alone builds the description from an empty list.
 */
#include "runtime/application/ServiceNT.h"

#include "platform/rtl/Possede.h"
#include "runtime/application/Messages.h"

#include <QThread>

namespace orv {

namespace {

// No service manager on this platform.
class TPlateformeSansServices : public IPlateformeServices
{
public:
    bool ServicesDisponibles() override { return false; }
    bool Installer(const TServiceNTSarvex&) override { return false; }
    bool Desinstaller(const QString&) override { return false; }
    uint32_t Etat(const QString&) override { return SERVICE_INCONNU; }
    bool Stopper(const QString&) override { return false; }
    QList<TypeServiceInstalle> Lister() override { return {}; }
    // Really blocks the calling thread; the cast to unsigned needs a duration that is not
    // negative.
    void Attendre(int32_t AMillisecondes) override { QThread::msleep(static_cast<unsigned long>(AMillisecondes)); }
};

TPlateformeSansServices GSansServices;
// Null means that GSansServices answers; the pointer is borrowed and nothing here frees it.
IPlateformeServices* GPlateforme = nullptr;
Possede<TServiceNTSarvex> GService;

IPlateformeServices& Plateforme()
{
    // Chosen again at each call, so a change of layer takes effect at once.
    return GPlateforme ? *GPlateforme : GSansServices;
}

} // namespace

TServiceNTSarvex::TServiceNTSarvex(const QStringList& AArguments)
{
    // Index 0 is the executable, so the search starts at 1. One leading character is dropped
    // before comparing the whole rest: "/SVC" matches, "--svc" leaves "-svc" and does not.
    for (qsizetype i = 1; i < AArguments.size(); ++i) {
        const QString& a = AArguments[i];
        if ((a.startsWith(QLatin1Char('-')) || a.startsWith(QLatin1Char('/')))
            && a.mid(1).compare(QLatin1String("svc"), Qt::CaseInsensitive) == 0)
            FEstLance = true;
    }
}

void TServiceNTSarvex::Vider()
{
    // The two state flags are kept: a cleared description still tells whether the program was
    // started as a service.
    FIdentifiant.clear();
    FTitre.clear();
    FDescription.clear();
    FParametresLigneDeCommande.clear();
    FNomGroupe.clear();
}

void TServiceNTSarvex::Demarrer()
{
    // Only a platform with a service manager dispatches; a program started with "-svc" here
    // simply runs its normal loop.
}

void TServiceNTSarvex::Arreter()
{
    // Just raises the flag that ArretEnCours() reads; nothing in the class lowers it again.
    FArretEnCours = true;
}

TServiceNTSarvex& TServiceNTSarvex::Instance()
{
    if (!GService)
        GService = FairePossede<TServiceNTSarvex>(QStringList());
    return *GService;
}

void TServiceNTSarvex::Creer(const QStringList& AArguments)
{
    // Replaces the object that Instance() hands out, so a reference obtained earlier must not be
    // used after this call.
    GService = FairePossede<TServiceNTSarvex>(AArguments);
}

// ---------------------------------------------------------------------------------------------

void TServiceControlManager::DefinirPlateforme(IPlateformeServices* APlateforme)
{
    // The layer must stay alive until another one, or nullptr, is set.
    GPlateforme = APlateforme;
}

bool TServiceControlManager::ServicesNTDisponibles()
{
    return Plateforme().ServicesDisponibles();
}

bool TServiceControlManager::InstallerServiceNT(const TServiceNTSarvex& AService)
{
    // The "running as a service" test looks at the process-wide object, not at AService, which may
    // describe a different service.
    if (!ServicesNTDisponibles() || TServiceNTSarvex::Instance().EstLance())
        return false;
    return Plateforme().Installer(AService);
}

bool TServiceControlManager::DesinstallerServiceNT(const TServiceNTSarvex& AService)
{
    return DesinstallerServiceNT(AService.FIdentifiant);
}

bool TServiceControlManager::DesinstallerServiceNT(const QString& ANomService)
{
    return ServicesNTDisponibles() && Plateforme().Desinstaller(ANomService);
}

bool TServiceControlManager::IlExisteUnServiceSarvex()
{
    // The lists are thrown away; the two empty criteria let every title with the prefix match.
    QStringList idents, titres;
    return ChercherServicesSarvex(idents, titres, QString(), QString());
}

bool TServiceControlManager::IlExisteUnServiceSarvex(const QString& ACritereTitre, const QString& AFichierExe)
{
    QStringList idents, titres;
    return ChercherServicesSarvex(idents, titres, ACritereTitre, AFichierExe);
}

bool TServiceControlManager::ChercherServicesSarvex(QStringList& AIdentsSvc, QStringList& ATitresSvc,
                                                    const QString& ACritereTitre, const QString& AFichierExe)
{
    // Leaves both lists as they were. Matches are appended below without clearing, and the same
    // index in the two lists names the same service if they came in with equal lengths.
    if (!ServicesNTDisponibles())
        return false;
    const QString prefixe = QString::fromUtf8(KPrefixeTitreServiceSarvex);
    const QString exe = AFichierExe.toLower();
    bool trouve = false;
    for (const TypeServiceInstalle& s : Plateforme().Lister()) {
        if (!s.Titre.startsWith(prefixe))
            continue;
        if (!ACritereTitre.isEmpty() && !s.Titre.contains(ACritereTitre, Qt::CaseSensitive))
            continue;
        if (!exe.isEmpty()) {
            const QString ligne = s.LigneDeCommande.toLower();
            // Both sides are in lower case here: for c:\a\p.exe, the line "C:\A\P.EXE" -svc
            // matches through the quoted form.
            if (!ligne.startsWith(exe) && !ligne.startsWith(QLatin1Char('"') + exe + QLatin1Char('"')))
                continue;
        }
        AIdentsSvc << s.Nom;
        ATitresSvc << s.Titre;
        trouve = true;
    }
    return trouve;
}

void TServiceControlManager::DesinstallerServicesSarvex(const QString& ACritereTitre, QString& AMessage)
{
    if (!ServicesNTDisponibles()) {
        // Overwrites the caller's text, whereas the outcomes below are added to it.
        AMessage = QString::fromUtf8(KMsgRenouvelerPlusTard);
        return;
    }
    QStringList idents, titres;
    // The names are collected before the first removal, so the loop does not depend on a list that
    // shrinks. With no match the loop does not run and AMessage stays unchanged.
    ChercherServicesSarvex(idents, titres, ACritereTitre, QString());
    for (qsizetype i = 0; i < idents.size(); ++i) {
        // The state read below says what became of the service, refused or not.
        (void)Plateforme().Desinstaller(idents[i]);
        // One pause per service, so three services hold the caller for about three seconds in all.
        Plateforme().Attendre(1000);
        const char* modele = nullptr;
        // A service that is gone answers SERVICE_INCONNU, which has no case of its own and takes
        // the "removed" message in the default branch.
        switch (Plateforme().Etat(idents[i])) {
        case SERVICE_STOPPED: modele = KMsgServiceArrete; break;
        case SERVICE_START_PENDING: modele = KMsgServiceEnDemarrage; break;
        case SERVICE_STOP_PENDING: modele = KMsgServiceEnArret; break;
        case SERVICE_RUNNING: modele = KMsgServiceLance; break;
        case SERVICE_CONTINUE_PENDING: modele = KMsgServiceEnRedemarrage; break;
        case SERVICE_PAUSE_PENDING: modele = KMsgServiceVaEtreSuspendu; break;
        case SERVICE_PAUSED: modele = KMsgServiceSuspendu; break;
        default: modele = KMsgServiceSupprime; break;
        }
        // The line break goes between entries, and also after any text the caller had already put
        // in AMessage.
        if (!AMessage.isEmpty())
            AMessage += QLatin1Char('\n');
        AMessage += QString::fromUtf8(modele).replace(QLatin1String("%s"), titres[i]);
    }
}

bool TServiceControlManager::ServiceNTEstInstalle(const QString& ANomService)
{
    return EtatDuServiceNT(ANomService) != SERVICE_INCONNU;
}

uint32_t TServiceControlManager::EtatDuServiceNT(const QString& ANomService)
{
    // Without services the state is unknown, which makes ServiceNTEstInstalle answer false.
    return ServicesNTDisponibles() ? Plateforme().Etat(ANomService) : SERVICE_INCONNU;
}

bool TServiceControlManager::StopperServiceNT(const QString& ANomService)
{
    return ServicesNTDisponibles() && Plateforme().Stopper(ANomService);
}

} // namespace orv
