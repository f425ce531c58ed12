#pragma once
// The collaborators of the graphical client's base object, handed in by whoever makes it. Each
// left empty takes the program's own: the program's message box, the users layer's rights (an
// administrator of the current server profile, connected in modification), the application's
// version.

#include "app/base/MigrationFichiersUtilisateurs.h"
#include "core/objet/TypeVersion.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class IDialoguesApplication;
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
};

// The session's access mode is consultation.
bool SessionEnConsultation();

// The users layer's answer: an administrator of the current server profile, connected in
// modification (connection kind 0). Nobody without a users base or a connected user.
bool AdministrateurEnModification();

} // namespace orv
