#pragma once
// The login: the dialog's three attempts against the users base (LoginDialog), the start-up login
// with the command-line options "u", "p" and "autologin" (SaisirLeLogin), the confirmation of an
// administrator's password (LoginDialogAdministrateur), the silent reconnection (ReconnecterLogin)
// and the connection made effective (AppliquerConnexion).
//
//   if (!SaisirLeLogin(QString(), false) || !EstConnecte()) ...   // nobody connected: stop
//
// Passwords are never kept, logged or shown: they go from the field to their enciphered form.
// Threads: the user-interface thread only.
//
// The connected user's settings:
// The login (`users/ecrans`) checks the pair through the connected-user manager, never keeps a
// password beyond the dialog's field and never logs or shows one. With "autologin" the dialog is
// not shown, so an empty login (no "u" and no login remembered) ends the login at once with nobody
// connected instead of asking again for ever. The two connection hooks (the access mode put back
// before, set and announced after) are handed in by start-up (`DefinirCrochetsConnexion`); the
// process-wide state of the login (last login, connected flag, modification allowed) is reset by
// tests with `ReinitialiserEtatLogin`.

#include "values/numerique/LoginCrypte.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace orv {

// Kinds of connection given to the connected user.
enum : uint8_t
{
    GenreConnexionModification = 0,
    GenreConnexionConsultation = 2,
};

enum class TypeGenreLoginAdmin : uint8_t
{
    GLA_ZIR,            // the supervisor's password
    GLA_Admin,          // an administrator of the given profile
    GLA_AdminPotentiel, // a user allowed to administer a planning
};

// What happens around a connection: before it (the previous access mode put back) and after it
// (the access mode of the kind of connection set and announced). Start-up hands them in.
struct TCrochetsConnexion
{
    std::function<void()> AvantConnexion;
    std::function<void(bool AModificationAutorisee)> ApresConnexion;
};
void DefinirCrochetsConnexion(TCrochetsConnexion ACrochets);

// The last login entered (offered by the next dialog) and whether the last login connected
// somebody; both last as long as the program. Tests reset them.
TypeLoginCrypte DernierLoginSaisi();
bool EstConnecte();
bool ModificationAutorisee();
void ReinitialiserEtatLogin();

// Up to three attempts; the connected user's ident, 0 when nobody was accepted. ANumero keeps
// the last number the check gave.
uint32_t LoginDialog(const QString& ATitre, const QString& ALogin, bool AIgnorerProfil, bool AMemoriserLogin,
                     bool AUniquementPourMotDePasse, uint32_t& ANumero, const QString& AMotDePasse);
// The start-up login; AConsultation forces a consultation connection. True when somebody is
// connected.
bool SaisirLeLogin(const QString& ATitre, bool AConsultation);
bool LoginDialogAdministrateur(uint32_t AIdentProfil, TypeGenreLoginAdmin AGenre, bool AMemoriserLogin,
                               uint32_t& ANumero);
bool ReconnecterLogin(const TypeLoginCrypte& ALogin, bool AConsultation);
void AppliquerConnexion(uint32_t ANumeroUtilisateur);

} // namespace orv
