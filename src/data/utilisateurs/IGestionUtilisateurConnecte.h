#pragma once
// IGestionUtilisateurConnecte: the connected user as every layer above the users base sees him
// (his number in the users file, his login in its stored form, his kind, his rights). The users
// layer implements it (TGestionUtilisateurConnecte) and registers it in the extension
// dictionary; the tables of a base hold it counted.

#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "values/numerique/LoginCrypte.h"
#include "values/numerique/MotDePasseCrypte.h"

#include <QString>

#include <cstdint>

namespace orv {

struct IGestionUtilisateurConnecte : virtual IInterface
{
    ORV_INTERFACE("{67DCD5DF-C569-45F7-A1B5-102C96758BC6}")
    virtual uint8_t GetGenre() = 0;
    virtual TypeLoginCrypte GetLogin() = 0;
    virtual uint32_t GetIdent() = 0;
    virtual void SetIdentSiNecessaire() = 0;
    virtual uint32_t GetNumero() = 0;
    virtual uint8_t GetGenreConnexion() = 0;
    virtual void SetGenreConnexion(uint8_t AGenre) = 0;
    virtual void SetLogin(const TypeLoginCrypte& ALogin) = 0;
    virtual void SetValeurLogin(const QString& ALogin) = 0;
    virtual void Reset() = 0;
    virtual void TestSynchroLoginIdent() = 0;
    virtual bool EstSuperUtilisateur() = 0;
    virtual bool EstAdministrateurDuProfil(uint32_t ANoProfil) = 0;
    [[nodiscard]] virtual bool VerifierUtilisateurPourConnexion(const TypeLoginCrypte& ALogin,
                                                                const TypeMotDePasseCrypte& AMotDePasse,
                                                                uint8_t& ACause, uint32_t& ANumero) = 0;
};

// The connected-user manager registered in the extension dictionary; nothing when none is.
inline IPtr<IGestionUtilisateurConnecte> DonnerGestionUtilisateurConnecte()
{
    return DonnerExtension<IGestionUtilisateurConnecte>();
}

} // namespace orv
