/*
 * Applies each source line to the users base as soon as it is validated: ValiderTuple finds or
 * creates the user, then writes the fields that differ, through the users service.
 * CommencerModifications opens a transaction that ValiderModifications commits or
 * AnnulerModifications rolls back, which is why nothing is left to transfer at the end.
 * BaseImportee gives the same base to the transaction and to the lines, so SetBaseUtilisateurs
 * must not be called between the two.
 */
#include "exchange/genres/utilisateurs/ImportUtilisateurs.h"

#include "data/acces/ServicesOV.h"
#include "exchange/champs/ChampImportString.h"
#include "exchange/moteur/ExceptionsImportExport.h"
#include "exchange/genres/utilisateurs/Messages.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/XiUtilisateur.h"
#include "users/services/ClientServiceUtilisateur.h"
#include "users/services/Messages.h"

#include <functional>

namespace orv {

ORV_META_CLASSE_DEFINIE(TImportUtilisateurs, TImportAvecRapport)

namespace {

// The key under which InitialiserTexteRapport declares the report's texts and ValiderTuple counts
// creations and changes; both must use the same string.
QString EntiteUtilisateurs() { return QStringLiteral("Utilisateurs"); }

} // namespace

TImportUtilisateurs::TImportUtilisateurs() = default;

TImportUtilisateurs::~TImportUtilisateurs() = default;

void TImportUtilisateurs::DeclarerChamps()
{
    FIdentLDAP = AjouterChampType(Creer<TChampImportString>(QStringLiteral("IDLDAP"), false));
    FNom = AjouterChampType(Creer<TChampImportString>(QStringLiteral("Nom"), true));
    FLogin = AjouterChampType(Creer<TChampImportString>(QStringLiteral("Login"), true));
    FPwd = AjouterChampType(Creer<TChampImportString>(QStringLiteral("Pwd"), false));
    FEmail = AjouterChampType(Creer<TChampImportString>(QStringLiteral("Mail"), false));
}

void TImportUtilisateurs::InitialiserImport(TCorrespondanceImport& ACorrespondance)
{
    TImportAvecRapport::InitialiserImport(ACorrespondance);
    InitialiserTexteRapport({{EntiteUtilisateurs(), &GenresUtilisateurs_RS_UnCree, &GenresUtilisateurs_RS_PlusieursCrees,
                              &GenresUtilisateurs_RS_UnModifie, &GenresUtilisateurs_RS_PlusieursModifies}});
}

void TImportUtilisateurs::ValiderEtTransfererImport(TCorrespondanceImport&, const TypeHandlerImportExport&) {}

void TImportUtilisateurs::CommencerModifications()
{
    // FTransaction is opened on the same base that ValiderTuple changes; a preview opens none
    // because its lines write nothing.
    if (!EnSimulation())
        FTransaction.Ouvrir(BaseImportee());
}

void TImportUtilisateurs::ValiderModifications()
{
    FTransaction.Valider();
}

void TImportUtilisateurs::AnnulerModifications() noexcept
{
    FTransaction.Annuler();
}

TBaseXiUtilisateursOV* TImportUtilisateurs::BaseImportee() const { return FBase ? FBase : DonnerBaseUtilisateurs(); }

QString TImportUtilisateurs::Valeur(const TChampImportString* AChamp, const TCorrespondanceImport& ACorrespondance) const
{
    return ACorrespondance.ConcerneChamp(AChamp) && AChamp->ValeurEstRenseignee() ? AChamp->Val() : QString();
}

// Answers false in every case, so that ValiderTuple can refuse a line with a single return. The
// error code is set even without a handler. The exception passed to the handler is a local object,
// gone once Refuser returns: a handler that needs the text later must copy it.
bool TImportUtilisateurs::Refuser(const QString& ANom, const QString& ARaison, int32_t ANumeroLigne,
                                  const TypeHandlerImportExport& AHandler)
{
    SetCodeErreur(CodeImportUtilisateurRefuse);
    if (AHandler) {
        const EExceptionImportExport raison(LoadResString(GenresUtilisateurs_RS_Refuse).arg(ANom, ARaison));
        AHandler(CodeImportUtilisateurRefuse, this, &raison, ANumeroLigne);
    }
    return false;
}

bool TImportUtilisateurs::ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport& ACorrespondance,
                                       const TypeHandlerImportExport& AHandlerErreur)
{
    // Leaves before any lookup, so a preview neither counts creations or changes nor meets the
    // refusals of the service.
    if (EnSimulation())
        return true;
    TBaseXiUtilisateursOV* base = BaseImportee();
    if (!base || !base->FXiUtilisateur)
        return Refuser(QString(), servicesutilisateurs::MsgServiceUtilisateurAbsent(), ANumeroLigne, AHandlerErreur);
    TXiUtilisateur& table = *base->FXiUtilisateur;
    const QString nom = Valeur(FNom, ACorrespondance);
    const QString login = Valeur(FLogin, ACorrespondance);
    const QString designation = nom.isEmpty() ? login : nom;

    // Found by name, then by login; created otherwise.
    uint32_t numero = nom.isEmpty() ? 0 : table.NumeroDeNom(nom);
    // The lookup by login compares scrambled forms, so the text is converted first; the same value
    // then serves for the creation.
    TypeLoginCrypte loginCrypte;
    loginCrypte.Affecter(login);
    if (numero == 0 && !login.isEmpty())
        numero = table.NumeroDeLogin(loginCrypte);
    // Remembered now because the creation below fills numero; afterwards a new user could not be
    // told from one that was found.
    const bool cree = numero == 0;
    if (cree) {
        if (TStatut s = StatutAppelServiceUtilisateur(base, [&](IServiceUtilisateur& S) {
                S.Creer(nom, loginCrypte, TypeGenreUtilisateur::GU_Standard, numero);
            });
            !s)
            return Refuser(designation, s.Message(), ANumeroLigne, AHandlerErreur);
        if (numero == 0)
            return false;
        // A refusal here rejects the line before the creation is counted, but does not itself undo
        // the creation.
        if (TStatut s = StatutAppelServiceUtilisateur(base, [&](IServiceUtilisateur& S) { S.ModifierAdminPotentiel(numero, false); });
            !s)
            return Refuser(designation, s.Message(), ANumeroLigne, AHandlerErreur);
        AjouterCreationEntite(EntiteUtilisateurs(), true);
    }

    TypeUtilisateur stocke;
    // Read after a possible creation, so that the comparisons below use what the base holds for a
    // new user as well.
    if (!table.TryGet(numero, stocke))
        return false;
    bool modifie = false;
    // Notes a change when the service accepts it, and hands the status back. Each later step tests
    // that status first, so the first refusal skips the remaining fields: a refused password means
    // the e-mail is not tried.
    const auto changer = [&](const std::function<void(IServiceUtilisateur&)>& AAppel) {
        TStatut s = StatutAppelServiceUtilisateur(base, AAppel);
        if (s)
            modifie = true;
        return s;
    };
    TStatut statut;
    const QString identLDAP = Valeur(FIdentLDAP, ACorrespondance);
    if (statut && !identLDAP.isEmpty() && identLDAP != stocke.IdentifiantLDAP)
        statut = changer([&](IServiceUtilisateur& S) { S.ModifierIdentifiantLDAP(numero, identLDAP); });
    const QString pwd = Valeur(FPwd, ACorrespondance);
    TypeMotDePasseCrypte mdp;
    mdp.Affecter(pwd);
    // Compared as stored: the scrambled form keeps a normalised text.
    if (statut && !pwd.isEmpty() && mdp.EnChaine() != stocke.MotDePasse.EnChaine()) {
        statut = changer([&](IServiceUtilisateur& S) { S.ModifierMotDePasse(numero, mdp); });
    }
    const QString mail = Valeur(FEmail, ACorrespondance);
    if (statut && !mail.isEmpty() && mail != stocke.Email)
        statut = changer([&](IServiceUtilisateur& S) { S.ModifierEmail(numero, mail); });
    // Counted once per line however many fields changed, and before the refusal is tested: if the
    // LDAP identifier was written and the password then refused, the line counts as a modification
    // and is also reported. A new user counts as a creation alone.
    if (!cree && modifie)
        AjouterModificationEntite(EntiteUtilisateurs(), true);
    if (!statut)
        return Refuser(designation, statut.Message(), ANumeroLigne, AHandlerErreur);
    return true;
}

} // namespace orv
