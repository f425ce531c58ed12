#pragma once
// The program as a system service. TServiceNTSarvex is the process-wide description of the
// service (identifier, title, description, command line, group); TServiceControlManager installs,
// removes, queries and lists services through a replaceable platform layer. Running as a
// Windows service does not exist on this platform: the default layer answers that services are
// not available, so an installation or removal asked on the command line ends with the message
// "Veuillez renouveler l'opération plus tard." and nothing is installed.

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace orv {

// Service states, with the usual numbers; 0 means unknown (not installed, or no access).
enum : uint32_t
{
    SERVICE_INCONNU = 0,
    SERVICE_STOPPED = 1,
    SERVICE_START_PENDING = 2,
    SERVICE_STOP_PENDING = 3,
    SERVICE_RUNNING = 4,
    SERVICE_CONTINUE_PENDING = 5,
    SERVICE_PAUSE_PENDING = 6,
    SERVICE_PAUSED = 7,
};

class TServiceNTSarvex
{
public:
    // FEstLance is set when the arguments (the executable first) hold "svc" after "-" or "/",
    // letter case ignored.
    explicit TServiceNTSarvex(const QStringList& AArguments);

    QString FIdentifiant;
    QString FTitre;
    QString FDescription;
    QString FParametresLigneDeCommande;
    QString FNomGroupe;

    bool EstLance() const { return FEstLance; }
    bool ArretEnCours() const { return FArretEnCours; }

    void SetIdentifiant(const QString& AValeur) { FIdentifiant = AValeur; }
    void SetTitre(const QString& AValeur) { FTitre = AValeur; }
    void SetGroupe(const QString& AValeur) { FNomGroupe = AValeur; }
    // Clears the description (identifier, title, description, command line, group).
    void Vider();

    // Starting and stopping the dispatch with the service manager: only when the platform layer
    // offers services; nothing happens here otherwise.
    void Demarrer();
    void Arreter();

    // The process-wide object, created by the module initialiser from the program's arguments.
    static TServiceNTSarvex& Instance();
    static void Creer(const QStringList& AArguments);

private:
    bool FEstLance = false;
    bool FArretEnCours = false;
};

// An installed service as the platform lists it.
struct TypeServiceInstalle
{
    QString Nom;
    QString Titre;
    QString LigneDeCommande;
};

// What the service control manager does on a platform that has one.
class IPlateformeServices
{
public:
    virtual ~IPlateformeServices() = default;
    virtual bool ServicesDisponibles() = 0;
    [[nodiscard]] virtual bool Installer(const TServiceNTSarvex& AService) = 0;
    [[nodiscard]] virtual bool Desinstaller(const QString& ANomService) = 0;
    virtual uint32_t Etat(const QString& ANomService) = 0;
    [[nodiscard]] virtual bool Stopper(const QString& ANomService) = 0;
    virtual QList<TypeServiceInstalle> Lister() = 0;
    // The pause between a removal and the reading of the state.
    virtual void Attendre(int32_t AMillisecondes) = 0;
};

class TServiceControlManager
{
public:
    TServiceControlManager() = delete;

    // Installs a layer (not owned); nullptr puts back the one answering "not available".
    static void DefinirPlateforme(IPlateformeServices* APlateforme);

    static bool ServicesNTDisponibles();
    // False when services are not available or the program is itself running as a service.
    [[nodiscard]] static bool InstallerServiceNT(const TServiceNTSarvex& AService);
    [[nodiscard]] static bool DesinstallerServiceNT(const TServiceNTSarvex& AService);
    static bool DesinstallerServiceNT(const QString& ANomService);
    static bool IlExisteUnServiceSarvex();
    static bool IlExisteUnServiceSarvex(const QString& ACritereTitre, const QString& AFichierExe);
    // The services whose title begins with "Sarvex - " and contains the criterion (letter case
    // significant), and, with an executable, whose command line begins with it (plain or
    // quoted, letter case ignored).
    static bool ChercherServicesSarvex(QStringList& AIdentsSvc, QStringList& ATitresSvc,
                                       const QString& ACritereTitre, const QString& AFichierExe);
    // Removes the matching services one by one and reports each outcome in AMessage.
    static void DesinstallerServicesSarvex(const QString& ACritereTitre, QString& AMessage);
    static bool ServiceNTEstInstalle(const QString& ANomService);
    static uint32_t EtatDuServiceNT(const QString& ANomService);
    static bool StopperServiceNT(const QString& ANomService);
};

} // namespace orv
