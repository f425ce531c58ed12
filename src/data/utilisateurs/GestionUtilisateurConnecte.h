#pragma once
// TGestionUtilisateurConnecte: the connected user: his login in the enciphered stored form of
// the users base (compared as stored forms, never shown), his ident in the users table, his kind
// and connection kind, the checks of a login and password against the users base, and whether he
// is a super user or an administrator of a server profile.
//
//   auto u = CreerPartage<TGestionUtilisateurConnecte>(gestionBaseUtilisateurs);
//   uint8_t cause = 0; uint32_t numero = 0;
//   if (!u->VerifierUtilisateurPourConnexion(login, motDePasse, cause, numero)) ...   // 3, 4
//
// Threads: the user-interface thread only.

#include "core/objet/ObjetInterfacable.h"
#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "values/numerique/LoginCrypte.h"
#include "values/numerique/MotDePasseCrypte.h"

#include <cstdint>

namespace orv {

struct IGestionBaseUtilisateurs;

// Causes of a refused connection.
enum : uint8_t
{
    CauseConnexionAcceptee = 0,
    CauseMotDePasseIncorrect = 3,
    CauseUtilisateurInconnu = 4,
};

class TGestionUtilisateurConnecte : public TObjetInterfacable, public virtual IGestionUtilisateurConnecte
{
public:
    explicit TGestionUtilisateurConnecte(const IPtr<IGestionBaseUtilisateurs>& AGestionBaseUtilisateurs);
    ORV_INTERFACES(TObjetInterfacable, IGestionUtilisateurConnecte)

    uint8_t GetGenre() override { return FGenre; }
    TypeLoginCrypte GetLogin() override { return FLogin; }
    uint32_t GetIdent() override { return FIdent; }
    void SetIdentSiNecessaire() override;
    uint32_t GetNumero() override;
    uint8_t GetGenreConnexion() override { return FGenreConnexion; }
    void SetGenreConnexion(uint8_t AGenre) override { FGenreConnexion = AGenre; }
    void SetLogin(const TypeLoginCrypte& ALogin) override;
    void SetValeurLogin(const QString& ALogin) override;
    void Reset() override;
    // Raises when the login of the user of FIdent is not FLogin (an internal check).
    void TestSynchroLoginIdent() override;
    bool EstSuperUtilisateur() override;
    bool EstAdministrateurDuProfil(uint32_t ANoProfil) override;
    // The user of the login: none gives cause 4; then the passwords compared in their
    // comparable forms: equal gives cause 0 and true, different cause 3.
    bool VerifierUtilisateurPourConnexion(const TypeLoginCrypte& ALogin, const TypeMotDePasseCrypte& AMotDePasse,
                                          uint8_t& ACause, uint32_t& ANumero) override;

private:
    IPtr<IGestionBaseUtilisateurs> FGestionBaseUtilisateurs;
    uint8_t FGenre = 0;
    uint32_t FIdent = 0;
    TypeLoginCrypte FLogin;
    uint8_t FGenreConnexion = 0;
};

} // namespace orv
