/*
 * Carries out the creation, change and deletion of users on the base's user table and announces
 * them on the shared change lists. The single-field setters go through Modifier, which loads a
 * copy of the record, lets a lambda edit or refuse it, writes it back and then notifies, so a
 * lambda that throws leaves table and listeners untouched. Creer and Supprimer have their own
 * sequence, the latter calling the assignment service found in the proxies list. Operations take
 * article numbers, while notices carry the user's Ident.
 */
#include "users/services/ServiceUtilisateur.h"

#include "core/objet/DictionnaireExtensions.h"
#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "platform/rtl/Exception.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/XiAffectationUtilisateur.h"
#include "users/base/XiUtilisateur.h"
#include "users/services/ChangementsBaseUtilisateurs.h"
#include "users/services/Messages.h"

namespace orv {

namespace {

namespace msgu = servicesutilisateurs;

} // namespace

template <class F>
void TServiceUtilisateur::Modifier(uint32_t ANumero, F AChangement)
{
    TXiUtilisateur* t = FBaseXiUTI->FXiUtilisateur;
    TypeUtilisateur u = t->Get(ANumero);
    AChangement(u);
    t->ModifierCS(ANumero, u);
    FChangements->Utilisateurs.Notifier(TypeChangementArticle::Modification, u.Ident, t);
}

void TServiceUtilisateur::Creer(const QString& ANom, const TypeLoginCrypte& ALogin, TypeGenreUtilisateur AGenre,
                                uint32_t& ANumeroCree)
{
    TXiUtilisateur* t = FBaseXiUTI->FXiUtilisateur;
    // Several standard users may exist, so the scan is skipped for that kind; for another kind one
    // existing holder is enough to raise, before anything is written.
    if (AGenre != TypeGenreUtilisateur::GU_Standard)
        for (uint32_t n : t->NumerosArticles())
            if (t->Get(n).GenreUtilisateur == AGenre)
                throw Exception(msgu::MsgGenreUniqueExistant());
    TypeUtilisateur u;
    u.NomUtilisateur = ANom;
    u.LoginUtilisateur = ALogin;
    u.GenreUtilisateur = AGenre;
    u.MDPModifiable = ALogin.EnChaine() == QStringLiteral("ZIR");
    ANumeroCree = t->CreerCS(u);
    // The record is read back because the notice needs the Ident held by the table; if the read
    // fails, the creation stands without a notice.
    TypeUtilisateur cree;
    if (t->TryGet(ANumeroCree, cree))
        FChangements->Utilisateurs.Notifier(TypeChangementArticle::Creation, cree.Ident, t);
}

void TServiceUtilisateur::ModifierNom(uint32_t ANumeroUtilisateur, const QString& ANom)
{
    Modifier(ANumeroUtilisateur, [&](TypeUtilisateur& U) { U.NomUtilisateur = ANom; });
}

void TServiceUtilisateur::ModifierLogin(uint32_t ANumeroUtilisateur, const TypeLoginCrypte& ALogin)
{
    Modifier(ANumeroUtilisateur, [&](TypeUtilisateur& U) { U.LoginUtilisateur = ALogin; });
}

void TServiceUtilisateur::ModifierMotDePasse(uint32_t ANumeroUtilisateur, const TypeMotDePasseCrypte& AMotDePasse)
{
    Modifier(ANumeroUtilisateur, [&](TypeUtilisateur& U) {
        // The check sits in the lambda because it needs the loaded record. With no connected-user
        // extension, both halves are false and the change is refused.
        IPtr<IGestionUtilisateurConnecte> connecte = DonnerExtension<IGestionUtilisateurConnecte>();
        const bool superviseur = connecte && connecte->EstSuperUtilisateur();
        if (!superviseur && !(connecte && connecte->GetIdent() == U.Ident && U.MDPModifiable))
            throw Exception(msgu::MsgModificationMotDePasseRefusee());
        U.MotDePasse = AMotDePasse;
    });
}

void TServiceUtilisateur::ModifierAdminPotentiel(uint32_t ANumeroUtilisateur, bool AAdminPotentiel)
{
    Modifier(ANumeroUtilisateur, [&](TypeUtilisateur& U) { U.AdminPotentiel = AAdminPotentiel; });
}

void TServiceUtilisateur::ModifierMDPModifiable(uint32_t ANumeroUtilisateur, bool AMDPModifiable)
{
    Modifier(ANumeroUtilisateur, [&](TypeUtilisateur& U) { U.MDPModifiable = AMDPModifiable; });
}

void TServiceUtilisateur::ModifierEmail(uint32_t ANumeroUtilisateur, const QString& AEmail)
{
    Modifier(ANumeroUtilisateur, [&](TypeUtilisateur& U) { U.Email = AEmail; });
}

void TServiceUtilisateur::ModifierIdentifiantLDAP(uint32_t ANumeroUtilisateur, const QString& AIdentifiantLDAP)
{
    Modifier(ANumeroUtilisateur, [&](TypeUtilisateur& U) { U.IdentifiantLDAP = AIdentifiantLDAP; });
}

void TServiceUtilisateur::Supprimer(uint32_t ANumeroUtilisateur)
{
    TXiUtilisateur* t = FBaseXiUTI->FXiUtilisateur;
    VerifierSupprimable(t, ANumeroUtilisateur);
    DansTransaction([&] {
        for (uint32_t a : FBaseXiUTI->FXiAffectationUtilisateur->NumerosArticlesDUtilisateurNumero(ANumeroUtilisateur))
            DonnerServiceAffectationUtilisateur(FListeProxies)->Supprimer(a);
        // Read after the assignments are gone but before the destruction, since the notice still
        // needs the Ident once the record no longer exists.
        const TypeUtilisateur u = t->Get(ANumeroUtilisateur);
        t->DetruireCS(ANumeroUtilisateur);
        FChangements->Utilisateurs.Notifier(TypeChangementArticle::Suppression, u.Ident, t);
    });
}

} // namespace orv
