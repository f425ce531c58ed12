#pragma once
// What the user administration window and its users list reach outside themselves, handed in
// rather than read from the process: the users base and the manager of its file, the password
// confirmation, the file dialog, the folder of the older versions, the open timetable base's
// services, the program's version and the end of the program when nobody is connected any more.
// Programme() answers the program's own, over the open timetable base its source answers (the
// base-file manager's); tests replace what they need.
//
//   TContexteAdministrationUtilisateurs c = TContexteAdministrationUtilisateurs::Programme(baseOuverte);
//   c.ConfirmerMotDePasse = [](const QString&, const QString&) { return numero; };

#include "core/objet/IPtr.h"
#include "core/objet/TypeVersion.h"
#include "data/fichier/FichierReseau.h"
#include "platform/rtl/Statut.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace orv {

struct IGestionUtilisateurConnecte;
class TBaseXiOV;
class TBaseXiUtilisateursOV;
class TListeProxiesServicesInvocables;

struct TContexteAdministrationUtilisateurs
{
    // The users base the screens read and change; none without one.
    std::function<TBaseXiUtilisateursOV*()> BaseUtilisateurs;
    // How this instance holds the users file open.
    std::function<TypeModeOuvertureFichier()> ModeOuvertureFichierUtilisateurs;
    // Replaces the users file by AFichier (read, saved under the users file's name, reloaded);
    // the failure says why (AFichier could not be read, the copy failed), for the screen to tell.
    std::function<TStatut(const QString& AFichier)> RemplacerFichierUtilisateurs;
    // Asks the password of the user of that login (the login cannot be changed); the accepted
    // user's number, 0 when nobody was accepted.
    std::function<uint32_t(const QString& ATitre, const QString& ALogin)> ConfirmerMotDePasse;
    // The file dialog that picks an existing users file; AFichier holds the proposed file and
    // receives the chosen one. False when cancelled.
    std::function<bool(QString& AFichier, const QString& AFiltre, const QString& ATitre)> ChoisirFichier;
    // The folder where older versions were installed (a setting; the home folder by default).
    std::function<QString()> DossierAnciennesVersions;
    // The service list of the open and loaded timetable base; none without one.
    std::function<TListeProxiesServicesInvocables*()> ServicesBaseOuverte;
    // The open and loaded timetable base; none without one.
    std::function<TBaseXiOV*()> BaseOuverte;
    // The name of a user's settings file (AImpression: his print-settings file) of the open
    // base, empty when none.
    std::function<QString(bool AImpression, uint32_t AIdentUtilisateur)> NomFichierParametres;
    // Shows a folder in the desktop's file manager; false when it could not be opened.
    std::function<bool(const QString& ADossier)> OuvrirDossier;
    std::function<TypeVersion()> VersionProgramme;
    std::function<QString()> NomProgramme;
    // The program still has a connected user; when not, the main window is closed.
    std::function<bool()> Connecte;
    // The connected user's manager, whose login the password confirmation asks (empty or null:
    // nobody is connected). The start-up hands the session's in.
    std::function<IPtr<IGestionUtilisateurConnecte>()> UtilisateurConnecte;
    std::function<void()> FermerFenetrePrincipale;

    // The program's collaborators.
    // ABaseOuverte answers the open and loaded timetable base (empty or null: none).
    static TContexteAdministrationUtilisateurs Programme(std::function<TBaseXiOV*()> ABaseOuverte = {});

    // Where the folder of the older versions is set, in the settings store.
    static inline const QString CleReglages = QStringLiteral("Software\\Sarvex\\Orvanel\\Utilisateurs");
    static inline const QString NomDossierAnciennesVersions = QStringLiteral("DossierAnciennesVersions");
};

} // namespace orv
