#pragma once
// The collaborators of the graphical client's base object, handed in by whoever makes it. Each
// left empty takes the program's own: the program's message box, the users layer's rights (an
// administrator of the current server profile, connected in modification), the application's
// version.

#include "app/base/CrochetsApresLecture.h"
#include "app/base/MigrationFichiersUtilisateurs.h"
#include "core/objet/TypeVersion.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace orv {

class IDialoguesApplication;
class TBaseXiOV;
class TParametresUtilisateur;
class TVerificateurBase;
struct IActionsClientsGraphiques;
struct IServicesApresLecture;

struct TEnvironnementBaseClient
{
    IDialoguesApplication* Dialogues = nullptr;
    // Whether the connected user may convert a base of an older version.
    std::function<bool()> PeutConvertir;
    // The program's version; empty: the application's.
    TypeVersion VersionApplication;
    // The program's name with a version, for the messages about versions.
    std::function<QString(const TypeVersion& AVersion, bool AAvecNom)> TexteVersion;
    // Whether the connected user only consults the base; none: the session's access mode.
    std::function<bool()> EnConsultation;
    // Where the per-user file of a login of an older base goes; none: nothing is moved.
    TDestinationFichierUtilisateur DestinationFichierUtilisateur;
    // The save dialog: from the folder, with the proposed name, the file the user chose (false
    // when he cancels). None: no save-as by choice.
    std::function<bool(const QString& ADossier, const QString& ANomPropose, QString& AChoisi)> ChoisirFichier;
    // The graphical client's layers that the table changes of the base of rank 0 keep in step;
    // none: no table notifications.
    IActionsClientsGraphiques* ActionsClients = nullptr;
    // Extracts the courses the processing after reading repaired, for the user to look at;
    // none: the question is not asked, only the repair is told.
    std::function<void(const std::vector<uint32_t>& ACours)> ExtraireCours;
    // The base's services that the processing after reading calls (verification, passwords);
    // none: those steps are left out.
    IServicesApresLecture* ServicesApresLecture = nullptr;
    // Tells the user (title, text) that his settings file of the base could not be read whole;
    // none: through the message box above when one is handed in, else the users layer's own
    // (the program's message box and the journal).
    std::function<void(const QString& ATitre, const QString& ATexte)> Signalement;
    // The screens' steps of the processing after reading; its work session, when left empty,
    // is the base's own.
    TCrochetsApresLecture CrochetsApresLecture;
    // At the end of a loading, before the processing after reading: the users of the base are
    // brought in step with the users base, for the version read. None: nothing to do.
    std::function<void(const TypeVersion& AVersionLue)> SynchroniserUtilisateurs;
    // After the processing of a base converted to another time grid: every course is attached
    // again to its parent course. None: nothing to do.
    std::function<void()> RattacherCoursAuxPeres;

    // ---- the graphical client's layer (TSupNetBaseClientGraphique)
    // After a base is opened: what the screens prepare for it (the resources' family selections).
    std::function<void()> ApresOuverture;
    // Before a base is closed: what the screens let go of (the week-set panel's calendar and
    // week set, the resources' family selections, the processing parameters).
    std::function<void()> AvantFermeture;
    // Once the base's data is read: the base's verifier (the program's, reporting by messages);
    // none: the base has no verifier.
    std::function<Possede<TVerificateurBase>(TBaseXiOV& ABase)> CreerVerificateur;
    // Gives skin data ASkinData the colour set of that name; false when there is no such set.
    // None: through the registered skin manager.
    std::function<bool(int32_t ASkinData, const QString& ANomJeu)> AppliquerJeuCouleurs;
    // Once the user's settings are read and the colour sets of the boxes and of the course sheet
    // applied: the work groups' colour sets and the processing parameters over those settings.
    std::function<void(TParametresUtilisateur& AParametres)> ApresParametresUtilisateur;

    // ---- what the base object tells the program's screens and the course sheet
    // Shows a developer the result of a reading or a writing of the base (title, text) while the
    // library option "netbase" is on. None: the application object's message.
    std::function<void(const QString& ATitre, const QString& ATexte)> AfficherMessage;
    // The global data module is told whether a base file is loaded (the main window follows).
    // None: nobody is told.
    std::function<void(bool ACharge)> FichierCharge;
    // After a base is closed: the course sheet's process-wide diagnosis is freed with the
    // sheet's working data. None: there is none.
    std::function<void()> LibererDiagnosticsGlobaux;

    // ---- the single-workstation edition's screens (TSupNetBaseRiredivod); each none: skipped
    // Before a reading: the remembered choices of the shared selection dialog are forgotten.
    std::function<void()> ReinitialiserChoixSelection;
    // Before a reading and before a closing: the menu form refreshes its week-set object.
    std::function<void()> MettreAJourObjetDomaine;
    // Before a loaded base is closed: the main window's week-set panel is hidden.
    std::function<void()> MasquerPanneauSemaines;
    // At the end of a loading: the automatic-save timer is armed again.
    std::function<void()> RearmerSauvegardeAutomatique;
    // At the end of a loading: the week-set editor of the week-set panel receives the connected
    // user's current week set.
    std::function<void()> DonnerSemainesUtilisateurAuPanneau;
    // After loading a base of an older version: the web-publication settings of the base are
    // checked.
    std::function<void(TBaseXiOV& ABase)> VerifierPublicationInternet;
};

// The session's access mode is consultation.
bool SessionEnConsultation();

// The users layer's answer: an administrator of the current server profile, connected in
// modification (connection kind 0). Nobody without a users base or a connected user.
bool AdministrateurEnModification();

} // namespace orv
