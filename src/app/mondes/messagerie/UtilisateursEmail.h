#pragma once
// The users behind the base's user copies, as the e-mail reads them: a copy stands for the user of
// the users base whose number it keeps (NoOriginal); that user's name and address are the users
// base's, which the program opened and hands in (TTableUtilisateursEmail), never read here from a
// process-wide current base.
//
//   const TUtilisateurEmail u = UtilisateurDeCopie(base, utilisateurs(), copie);
//   if (u.Existe && !u.Email.trimmed().isEmpty()) ...
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>
#include <functional>

namespace orv {

class TBaseXiOV;
class TXiUtilisateur;

// The users table of the open users base; may answer null (no users base: users have no address).
using TTableUtilisateursEmail = std::function<const TXiUtilisateur*()>;

struct TUtilisateurEmail
{
    // The copy exists.
    bool Existe = false;
    // The user's name in the users base, the copy's own while the user is gone.
    QString Nom;
    // Empty while the copy stands for nobody of the users base or without a users base.
    QString Email;
};

TUtilisateurEmail UtilisateurDeCopie(const TBaseXiOV& ABase, const TXiUtilisateur* AUtilisateurs, uint32_t ACopie);

} // namespace orv
