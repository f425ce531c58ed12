#include "data/utilisateurs/GestionUtilisateurConnecte.h"

#include "data/utilisateurs/BaseUtilisateurs.h"
#include "data/utilisateurs/GestionBaseUtilisateurs.h"
#include "data/utilisateurs/Messages.h"
#include "platform/rtl/Exception.h"

namespace orv {

namespace {

TBaseXiUtilisateurs* BaseUtilisateursDe(IGestionBaseUtilisateurs* AGestion)
{
    return AGestion ? AGestion->GetBaseXiUTI() : nullptr;
}

} // namespace

TGestionUtilisateurConnecte::TGestionUtilisateurConnecte(const IPtr<IGestionBaseUtilisateurs>& AGestionBaseUtilisateurs)
    : FGestionBaseUtilisateurs(AGestionBaseUtilisateurs)
{
    Reset();
}

void TGestionUtilisateurConnecte::Reset()
{
    FLogin.Affecter(QString());
    FIdent = 0;
    FGenre = 0;
}

void TGestionUtilisateurConnecte::SetLogin(const TypeLoginCrypte& ALogin)
{
    FLogin = ALogin;
    TBaseXiUtilisateurs* base = BaseUtilisateursDe(FGestionBaseUtilisateurs.get());
    FIdent = base && base->ContientUtilisateurs() ? base->IdentDeLogin(FLogin) : 0;
}

void TGestionUtilisateurConnecte::SetValeurLogin(const QString& ALogin)
{
    TypeLoginCrypte login;
    login.Affecter(ALogin);
    SetLogin(login);
}

void TGestionUtilisateurConnecte::SetIdentSiNecessaire()
{
    if (FIdent != 0)
        return;
    if (TBaseXiUtilisateurs* base = BaseUtilisateursDe(FGestionBaseUtilisateurs.get()))
        FIdent = base->IdentDeLogin(FLogin);
}

uint32_t TGestionUtilisateurConnecte::GetNumero()
{
    TBaseXiUtilisateurs* base = BaseUtilisateursDe(FGestionBaseUtilisateurs.get());
    return base && FIdent ? base->NumeroDIdent(FIdent) : 0;
}

void TGestionUtilisateurConnecte::TestSynchroLoginIdent()
{
    TBaseXiUtilisateurs* base = BaseUtilisateursDe(FGestionBaseUtilisateurs.get());
    if (FIdent == 0 || !base)
        return;
    TypeLoginCrypte login;
    if (!base->LoginDIdent(FIdent, login) || !TypeLoginCrypte::Egal(login, FLogin))
        throw Exception(utilisateurs::MsgLoginIdentDesynchronises);
}

bool TGestionUtilisateurConnecte::EstSuperUtilisateur()
{
    TBaseXiUtilisateurs* base = BaseUtilisateursDe(FGestionBaseUtilisateurs.get());
    const uint32_t numero = GetNumero();
    TypeGenreUtilisateur genre{};
    return base && numero && base->GenreUtilisateur(numero, genre) && genre == TypeGenreUtilisateur::GU_SuperUtilisateur;
}

bool TGestionUtilisateurConnecte::EstAdministrateurDuProfil(uint32_t ANoProfil)
{
    TBaseXiUtilisateurs* base = BaseUtilisateursDe(FGestionBaseUtilisateurs.get());
    const uint32_t numero = GetNumero();
    return base && numero && base->AdministreProfil(numero, ANoProfil);
}

bool TGestionUtilisateurConnecte::VerifierUtilisateurPourConnexion(const TypeLoginCrypte& ALogin,
                                                                   const TypeMotDePasseCrypte& AMotDePasse,
                                                                   uint8_t& ACause, uint32_t& ANumero)
{
    TBaseXiUtilisateurs* base = BaseUtilisateursDe(FGestionBaseUtilisateurs.get());
    ANumero = base ? base->NumeroDeLogin(ALogin) : 0;
    TypeMotDePasseCrypte stocke;
    if (ANumero == 0 || !base->MotDePasseStocke(ANumero, stocke)) {
        ANumero = 0;
        ACause = CauseUtilisateurInconnu;
        return false;
    }
    if (!TypeMotDePasseCrypte::Egal(stocke, AMotDePasse)) {
        ACause = CauseMotDePasseIncorrect;
        return false;
    }
    ACause = CauseConnexionAcceptee;
    return true;
}

} // namespace orv
