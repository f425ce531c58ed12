/*
 * Makes sure the users base has the articles it relies on, and keeps their numbers in its tables.
 * Each manager looks for its article first, then creates it through the table's service unless
 * only a search is asked. Assignments refer to the profile, the users and the administration
 * group, so their manager can do its work only once the others have run. A failed creation becomes
 * 0, the same value as an article not found, so the later steps treat both alike.
 */
#include "users/locaux/GestionnairesArticlesInitiauxUTI.h"

#include "data/acces/ServicesOV.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/DroitsFonctionnels.h"
#include "users/base/XiAffectationUtilisateur.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiProfilServeur.h"
#include "users/base/XiUtilisateur.h"
#include "users/locaux/Messages.h"

namespace orv {

namespace {

namespace msgl = utilisateurslocaux;

// A creation that fails leaves the article missing: the next opening tries again.
template <class F>
uint32_t CreerSansEchec(F ACreation)
{
    try {
        return ACreation();
    } catch (...) {
        return 0;
    }
}

// Returns the first match in the table's order, or 0. Searching by kind still finds a user who has
// been renamed.
uint32_t UtilisateurDuGenre(TXiUtilisateur* AUtilisateurs, TypeGenreUtilisateur AGenre)
{
    for (uint32_t n : AUtilisateurs->NumerosArticles())
        if (AUtilisateurs->Get(n).GenreUtilisateur == AGenre)
            return n;
    return 0;
}

} // namespace

void TGestionnaireProfilsServeursInitiauxMonoProfil::GererArticlesPreExistants(bool ARechercheSeule)
{
    TXiProfilServeur* t = FBaseXiUTI->FXiProfilServeur;
    const uint32_t ident = t->NumeroDeNom(msgl::NomMonoProfil());
    // The name lookup's result is taken as an ident here, and converted to the number that the
    // base keeps.
    uint32_t n = ident ? t->IdentEnNumero(ident) : 0;
    if (n == 0 && !ARechercheSeule)
        n = CreerSansEchec([&] {
            uint32_t cree = 0;
            DonnerServiceProfilServeur(FBaseXiUTI->ListeProxies())->Creer(msgl::NomMonoProfil(), FPort, cree);
            return cree;
        });
    // Assigned even when 0, so a number kept from an earlier run can't outlive its article.
    t->FNumeroMonoProfil = n;
}

void TGestionnaireUtilisateursInitiaux::GererArticlesPreExistants(bool ARechercheSeule)
{
    TXiUtilisateur* t = FBaseXiUTI->FXiUtilisateur;
    // Shared by both users: search by kind, create if allowed, then mark as pre-existing whether
    // the user was found or just made.
    const auto trouverOuCreer = [&](TypeGenreUtilisateur AGenre, const QString& ANom, const QString& ALogin) {
        uint32_t n = UtilisateurDuGenre(t, AGenre);
        if (n == 0 && !ARechercheSeule)
            n = CreerSansEchec([&] {
                TypeLoginCrypte login;
                login.Affecter(ALogin);
                uint32_t cree = 0;
                DonnerServiceUtilisateur(FBaseXiUTI->ListeProxies())->Creer(ANom, login, AGenre, cree);
                // The service's Creer takes no password, so the supervisor's is written in a
                // second step on the stored record. The guest skips this, and an existing
                // supervisor never reaches it, so a password changed since is kept.
                if (cree != 0 && AGenre == TypeGenreUtilisateur::GU_SuperUtilisateur) {
                    // The first password, enciphered as the settings keep it.
                    TypeUtilisateur u = t->Get(cree);
                    u.MotDePasse = FMotDePasseSuperviseur;
                    t->ModifierCS(cree, u);
                }
                return cree;
            });
        if (n != 0)
            t->AjouterPreExistant(n);
        return n;
    };
    t->FNumeroSuperUtilisateur =
        trouverOuCreer(TypeGenreUtilisateur::GU_SuperUtilisateur, msgl::NomUtilisateurSuperviseur(), QStringLiteral("ZIR"));
    t->FNumeroInvite = trouverOuCreer(TypeGenreUtilisateur::GU_Invite, msgl::NomUtilisateurInvite(), QStringLiteral("INV"));
}

std::vector<uint8_t> TGestionnaireGroupesUtilisateursInitiauxOV::DonnerDroitsInitiaux(TypeGenreAutorisation AGenre)
{
    if (AGenre != TypeGenreAutorisation::GA_Admin)
        return EnsembleDroitsEnTableau(DonnerEnsembleDroitsParDefaut(AGenre));
    TypeEnsembleDroits e{};
    // The set starts empty and the loop stops at 255, so 255 rights are given and bit 0 stays
    // clear.
    for (int b = 1; b < 256; ++b)
        AjouterDroit(e, b);
    return EnsembleDroitsEnTableau(e);
}

uint32_t TGestionnaireGroupesUtilisateursInitiauxOV::TrouverOuCreer(const QString& ANom, TypeGenreAutorisation AGenre,
                                                                    bool ARechercheSeule)
{
    // Only the name is compared: an existing group is returned with the kind and rights it has,
    // and AGenre serves for a creation alone.
    uint32_t n = FBaseXiUTI->FXiGroupeUtilisateurs->NumeroDeNom(ANom);
    if (n == 0 && !ARechercheSeule)
        n = CreerSansEchec([&] {
            uint32_t cree = 0;
            DonnerServiceGroupeUtilisateurs(FBaseXiUTI->ListeProxies())->Creer(ANom, AGenre, DonnerDroitsInitiaux(AGenre), cree);
            return cree;
        });
    return n;
}

void TGestionnaireGroupesUtilisateursInitiauxOV::GererArticlesPreExistants(bool ARechercheSeule)
{
    TXiGroupeUtilisateurs* t = FBaseXiUTI->FXiGroupeUtilisateurs;
    uint32_t n = 0;
    // The kind is tried before the name, so a renamed administration group is reused instead of a
    // second one being made.
    for (uint32_t g : t->NumerosArticles())
        if (t->Get(g).Autorisations == TypeGenreAutorisation::GA_Admin) {
            n = g;
            break;
        }
    if (n == 0)
        n = TrouverOuCreer(msgl::NomGroupeAdministration(), TypeGenreAutorisation::GA_Admin, ARechercheSeule);
    if (n != 0)
        t->AjouterPreExistant(n);
    t->FNumeroGroupeAdministration = n;
}

void TGestionnaireGroupesUtilisateursInitiauxOV::GererArticlesExemples(uint32_t ANombreArticlesAvant)
{
    // The examples are for a table that had no articles. With even one group before, nothing is
    // added, so an example deleted by a user doesn't come back at the next opening.
    if (ANombreArticlesAvant != 0)
        return;
    (void)TrouverOuCreer(msgl::NomGroupeModification(), TypeGenreAutorisation::GA_Modif, false);
    (void)TrouverOuCreer(msgl::NomGroupeConsultation(), TypeGenreAutorisation::GA_Consult, false);
}

void TGestionnaireAffectationsUtilisateursInitiauxMonoProfil::GererArticlesPreExistants(bool ARechercheSeule)
{
    const uint32_t profil = FBaseXiUTI->FXiProfilServeur->NumeroMonoProfil();
    const uint32_t groupe = FBaseXiUTI->FXiGroupeUtilisateurs->NumeroDeNom(msgl::NomGroupeAdministration());
    // Nothing is kept from a search here, so a search-only run has no work. Without the profile or
    // the group no assignment can be made, and a later run tries again.
    if (ARechercheSeule || profil == 0 || groupe == 0)
        return;
    for (const QString& nom : {msgl::NomUtilisateurSuperviseur(), msgl::NomUtilisateurInvite()}) {
        const uint32_t utilisateur = FBaseXiUTI->FXiUtilisateur->NumeroDeNom(nom);
        TypeAffectationUtilisateur a;
        // The test is on user and profile, not on the group: a user already assigned to another
        // group on this profile keeps that group. A missing user is skipped without stopping the
        // other one.
        if (utilisateur == 0
            || FBaseXiUTI->FXiAffectationUtilisateur->TrouverAffectationDeLUtilisateurPourLeProfil(utilisateur, profil, a) != 0)
            continue;
        (void)CreerSansEchec([&] {
            uint32_t cree = 0;
            DonnerServiceAffectationUtilisateur(FBaseXiUTI->ListeProxies())->Creer(profil, utilisateur, groupe, cree);
            return cree;
        });
    }
}

} // namespace orv
