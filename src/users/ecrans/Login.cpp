/*
 * Runs the login dialog, checks what was typed and turns an accepted user into the connected one.
 * LoginDialog only finds out who the user is; SaisirLeLogin and ReconnecterLogin then look up the
 * kind of connection and pass through Connecter to AppliquerConnexion, which sets the login and
 * runs the hooks. One process-wide state, reached through Etat(), links these steps. Its Connecte
 * flag has to be set before AppliquerConnexion runs, because that function reads it to choose
 * between connecting and emptying the login. LoginDialogAdministrateur uses the same dialog but
 * leaves the flag alone.
 */
#include "users/ecrans/Login.h"

#include "controls/socle/MessageOzm.h"
#include "core/objet/InformationApplication.h"
#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "runtime/application/CmdLine.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/XiAffectationUtilisateur.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiProfilServeur.h"
#include "users/base/XiUtilisateur.h"
#include "users/ecrans/Messages.h"
#include "users/ecrans/PasswordDlgSkinee.h"
#include "values/numerique/MotDePasseCrypte.h"

#include <QLineEdit>

namespace orv {

namespace {

// Counts refusals, not showings: a blank login goes round the loop again without using one.
constexpr int NombreEssais = 3;
// LoginDialog sets this cause itself when the pair is right but the profile does not know the
// user; it selects the message shown.
constexpr uint8_t CauseAucunProfil = 8;

struct TEtatLogin
{
    TypeLoginCrypte DernierLogin;
    bool Connecte = false;
    bool ModificationAutorisee = false;
    TCrochetsConnexion Crochets;
};

// The state is built on first use, so callers need no start-up order between source files.
TEtatLogin& Etat()
{
    static TEtatLogin etat;
    return etat;
}

void AfficherRefus(const QString& AMessage)
{
    OzmMessage(true, AMessage, QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
}

QString TitreParDefaut()
{
    IPtr<IInformationApplication> infos = DonnerInformationApplication();
    if (!infos)
        return login::TitreIdentification();
    const TypeVersion v = infos->GetVersion();
    return login::TitreConnexionApplication()
        .arg(infos->GetNomApplication())
        .arg(v.NoVersion)
        .arg(v.NoSousVersion)
        .arg(v.NoRelease)
        .arg(v.NoSousRelease);
}

// The user's group for the current profile: modification below GA_Consult, consultation from
// it; without a group, modification. False when the user has no group for the profile.
bool GenreConnexionDeLUtilisateur(uint32_t ANumero, bool AConsultation, uint8_t& AGenre)
{
    AGenre = GenreConnexionModification;
    TXiAffectationUtilisateur* affectations = DonnerTableAffectationsUtilisateurs();
    TypeGroupeUtilisateurs groupe;
    // The short circuit keeps groupe from being read unless a group was found.
    const bool avecGroupe = affectations &&
        affectations->GroupeDeLUtilisateurPourLeProfil(ANumero, DonnerNumeroProfilServeurCourant(), groupe) != 0;
    if (avecGroupe && groupe.Autorisations >= TypeGenreAutorisation::GA_Consult)
        AGenre = GenreConnexionConsultation;
    // The caller can only restrict: asking for consultation overrides a group that allows
    // modification, but false never lifts a consultation group.
    if (AConsultation)
        AGenre = GenreConnexionConsultation;
    return avecGroupe;
}

void Connecter(uint32_t ANumero, uint8_t AGenre)
{
    // The kind of connection goes in first, because AppliquerConnexion reads it back from the
    // manager to work out ModificationAutorisee.
    if (IPtr<IGestionUtilisateurConnecte> connecte = DonnerGestionUtilisateurConnecte())
        connecte->SetGenreConnexion(AGenre);
    AppliquerConnexion(ANumero);
}

} // namespace

void DefinirCrochetsConnexion(TCrochetsConnexion ACrochets)
{
    Etat().Crochets = std::move(ACrochets);
}

TypeLoginCrypte DernierLoginSaisi()
{
    return Etat().DernierLogin;
}

bool EstConnecte()
{
    return Etat().Connecte;
}

bool ModificationAutorisee()
{
    return Etat().ModificationAutorisee;
}

// Replaces the whole state, hooks included, so hooks have to be defined again after a reset.
void ReinitialiserEtatLogin()
{
    Etat() = TEtatLogin();
}

// Loops until a user is accepted, the dialog is cancelled or three pairs have been refused. The
// result is the user's ident, whereas ANumero receives his number in the table; the other
// functions here work with the number.
uint32_t LoginDialog(const QString& ATitre, const QString& ALogin, bool AIgnorerProfil, bool AMemoriserLogin,
                     bool AUniquementPourMotDePasse, uint32_t& ANumero, const QString& AMotDePasse)
{
    IPtr<IGestionUtilisateurConnecte> connecte = DonnerGestionUtilisateurConnecte();
    TXiUtilisateur* utilisateurs = DonnerTableUtilisateurs();
    if (!connecte || !utilisateurs)
        return 0;

    TPasswordDlgSkinee dlg;
    dlg.FUniquementPourMotDePasse = AUniquementPourMotDePasse;
    dlg.SetCaption(ATitre.isEmpty() ? TitreParDefaut() : ATitre);
    // Without a login from the caller, the last remembered one is offered.
    dlg.EditLogin->setText(ALogin.isEmpty() ? Etat().DernierLogin.EnChaine() : ALogin);
    dlg.EditMotDePasse->setText(AMotDePasse);
    dlg.EditLogin->setEnabled(!AUniquementPourMotDePasse);
    if (AUniquementPourMotDePasse)
        dlg.EditMotDePasse->setFocus();
    else
        dlg.EditLogin->setFocus();

    // With autologin the fields never change between rounds, so a wrong pair is checked and
    // refused three times, with three messages, before the loop ends.
    const bool automatique = TCmdLine::Present(QStringLiteral("autologin"));
    uint32_t resultat = 0;
    int essais = 0;
    while (resultat == 0 && essais < NombreEssais) {
        if (!automatique && !dlg.Executer())
            return 0;
        if (dlg.EditLogin->text().trimmed().isEmpty()) {
            // Without the dialog nobody can type a login: end instead of asking for ever.
            if (automatique)
                return 0;
            continue;
        }
        TypeLoginCrypte login;
        login.Affecter(dlg.EditLogin->text());
        TypeMotDePasseCrypte motDePasse;
        motDePasse.Affecter(dlg.EditMotDePasse->text());
        uint8_t cause = 0;
        uint32_t numero = 0;
        bool accepte = connecte->VerifierUtilisateurPourConnexion(login, motDePasse, cause, numero);
        // Written before the verdict, so a non-zero ANumero does not prove success; callers test
        // the returned ident first.
        ANumero = numero;
        TypeUtilisateur utilisateur;
        if (accepte) {
            utilisateur = utilisateurs->Get(numero);
            const uint32_t profil = DonnerNumeroProfilServeurCourant();
            TXiAffectationUtilisateur* affectations = DonnerTableAffectationsUtilisateurs();
            // The profile is checked only when the caller asks for it and a current profile
            // exists. A missing assignments table then counts as a refusal.
            if (!AIgnorerProfil && DonnerIdentProfilServeurCourant() != 0 &&
                !(affectations && affectations->LUtilisateurEstConnuDuProfilServeur(numero, profil))) {
                accepte = false;
                cause = CauseAucunProfil;
            }
        }
        if (accepte) {
            if (AMemoriserLogin) {
                // Keeps the login as stored in the table, not as typed: after "dupont" the next
                // dialog offers "DUPONT".
                Etat().DernierLogin = utilisateur.LoginUtilisateur;
                connecte->SetLogin(utilisateur.LoginUtilisateur);
            }
            resultat = utilisateur.Ident;
        } else {
            AfficherRefus(cause == CauseAucunProfil ? login::MsgAucunProfil() : login::MsgLoginIncorrect());
            ++essais;
        }
    }
    return resultat;
}

bool SaisirLeLogin(const QString& ATitre, bool AConsultation)
{
    QString login;
    QString motDePasse;
    (void)TCmdLine::ValeurParam(QStringLiteral("u"), login);
    (void)TCmdLine::ValeurParam(QStringLiteral("p"), motDePasse);
    uint32_t numero = 0;
    // An accepted pair is not yet a connection: the flag is set here, then replaced below by
    // whether the user has a group for the profile.
    Etat().Connecte = LoginDialog(ATitre, login, false, true, false, numero, motDePasse) != 0;
    if (!Etat().Connecte)
        return false;
    uint8_t genre = GenreConnexionModification;
    Etat().Connecte = GenreConnexionDeLUtilisateur(numero, AConsultation, genre);
    // Called even when no group was found: the flag is then false and AppliquerConnexion empties
    // the login that LoginDialog had just set.
    Connecter(numero, genre);
    return Etat().Connecte;
}

void AppliquerConnexion(uint32_t ANumeroUtilisateur)
{
    // The first hook runs on every call, even when nobody ends up connected; the second runs only
    // once the login is set and ModificationAutorisee is up to date, since it receives that value.
    TEtatLogin& etat = Etat();
    if (etat.Crochets.AvantConnexion)
        etat.Crochets.AvantConnexion();
    IPtr<IGestionUtilisateurConnecte> connecte = DonnerGestionUtilisateurConnecte();
    if (!connecte)
        return;
    TXiUtilisateur* utilisateurs = DonnerTableUtilisateurs();
    if (etat.Connecte && utilisateurs && utilisateurs->Existe(ANumeroUtilisateur)) {
        connecte->SetLogin(utilisateurs->Get(ANumeroUtilisateur).LoginUtilisateur);
        etat.ModificationAutorisee = connecte->GetGenreConnexion() == GenreConnexionModification;
        if (etat.Crochets.ApresConnexion)
            etat.Crochets.ApresConnexion(etat.ModificationAutorisee);
    } else {
        connecte->SetValeurLogin(QString());
    }
}

// Needs no password: the login alone is looked up, and number 0 means it is unknown. On failure it
// returns before Connecter, so no hook runs and the manager keeps its login.
bool ReconnecterLogin(const TypeLoginCrypte& ALogin, bool AConsultation)
{
    TXiUtilisateur* utilisateurs = DonnerTableUtilisateurs();
    const uint32_t numero = utilisateurs ? utilisateurs->NumeroDeLogin(ALogin) : 0;
    uint8_t genre = GenreConnexionModification;
    Etat().Connecte = numero != 0 && GenreConnexionDeLUtilisateur(numero, AConsultation, genre);
    if (!Etat().Connecte)
        return false;
    Connecter(numero, genre);
    return true;
}

bool LoginDialogAdministrateur(uint32_t AIdentProfil, TypeGenreLoginAdmin AGenre, bool AMemoriserLogin,
                               uint32_t& ANumero)
{
    const bool zir = AGenre == TypeGenreLoginAdmin::GLA_ZIR;
    const QString loginZir = QStringLiteral("ZIR");
    // The profile check is skipped here, so a user without a group gets past the dialog and is
    // judged by the rules below. For GLA_ZIR the login is filled in and locked, leaving only the
    // password to type.
    if (LoginDialog(login::TitreConfirmationMotDePasse(), zir ? loginZir : QString(), true, AMemoriserLogin, zir,
                    ANumero, QString()) == 0)
        return false;
    TXiUtilisateur* utilisateurs = DonnerTableUtilisateurs();
    if (!utilisateurs || !utilisateurs->Existe(ANumero))
        return false;
    const TypeUtilisateur utilisateur = utilisateurs->Get(ANumero);
    TypeLoginCrypte superviseur;
    superviseur.Affecter(loginZir);
    // The supervisor passes for each kind of request, before any group or flag is looked at.
    if (TypeLoginCrypte::Egal(utilisateur.LoginUtilisateur, superviseur))
        return true;
    switch (AGenre) {
    case TypeGenreLoginAdmin::GLA_Admin: {
        TXiAffectationUtilisateur* affectations = DonnerTableAffectationsUtilisateurs();
        TXiProfilServeur* profils = DonnerTableProfilsServeur();
        TypeGroupeUtilisateurs groupe;
        // The caller gives an ident while the assignments are searched by number, hence the
        // conversion. The group is the one for that profile, which need not be the current one.
        const uint32_t profil = profils ? profils->IdentEnNumero(AIdentProfil) : 0;
        if (!affectations || affectations->GroupeDeLUtilisateurPourLeProfil(ANumero, profil, groupe) == 0) {
            AfficherRefus(login::MsgAucuneAutorisation());
            return false;
        }
        if (groupe.Autorisations != TypeGenreAutorisation::GA_Admin) {
            AfficherRefus(login::MsgAutorisationsInsuffisantes());
            return false;
        }
        return true;
    }
    case TypeGenreLoginAdmin::GLA_AdminPotentiel:
        if (!utilisateur.AdminPotentiel)
            AfficherRefus(login::MsgPasAdminPotentiel());
        return utilisateur.AdminPotentiel;
    // Reached only when the accepted user is not the supervisor, so the answer is no.
    case TypeGenreLoginAdmin::GLA_ZIR:
        break;
    }
    return false;
}

} // namespace orv
