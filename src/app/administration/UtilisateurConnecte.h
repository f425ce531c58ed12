#pragma once
// IUtilisateurConnecte: what the user administration window tells the screens embedded in it of
// the administering user (the one who confirmed his password when the window opened). A screen
// finds it among its ancestors once it is placed.
//
//   if (IUtilisateurConnecte* fenetre = TrouverUtilisateurConnecte(this)) ...

#include "values/numerique/LoginCrypte.h"

#include <cstdint>

class QWidget;

namespace orv {

class IUtilisateurConnecte
{
public:
    virtual ~IUtilisateurConnecte() = default;
    // The administering user's number in the users table, 0 when none.
    virtual uint32_t GetNumeroUtilisateur() = 0;
    // Keeps that user (by ident, so that a reload of the users file keeps him); 0 clears it.
    virtual void SetNumeroUtilisateur(uint32_t ANumero) = 0;
    // The administering user's scrambled login, the empty one when none.
    virtual void GetLoginUtilisateur(TypeLoginCrypte& ALogin) = 0;
};

// The nearest ancestor of AControle (itself excluded) that implements the interface; none when
// the control is not inside the administration window.
IUtilisateurConnecte* TrouverUtilisateurConnecte(const QWidget* AControle);

} // namespace orv
