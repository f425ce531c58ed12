/*
 * Builds the four tables of the users base, merges another base into them and answers questions
 * about users by lookups in them. The merge relies on the Synchronise flag of the records: it is
 * cleared everywhere, set again on what the other base brings, and what still lacks it is deleted.
 * Article numbers belong to one base, while idents are common to both, so records are matched by
 * ident and the references inside assignments are renumbered. The single-user questions answer
 * false or 0 when the user is not found.
 */
#include "users/base/BaseXiUtilisateursOV.h"

#include "platform/rtl/Possede.h"
#include "users/base/XiAffectationUtilisateur.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiProfilServeur.h"
#include "users/base/XiUtilisateur.h"

namespace orv {

namespace {

// Get gives a record to work on, so the changed flag has to be written back through
// ModifierArticle. Records that already have the wanted value are not written at all.
template <class T>
void MarquerSynchronise(TXiClientServeur<T>* ATable, bool AValeur)
{
    for (uint32_t n : ATable->NumerosArticles()) {
        T a = ATable->Get(n);
        if (a.Synchronise != AValeur) {
            a.Synchronise = AValeur;
            ATable->ModifierArticle(n, a);
        }
    }
}

// Deletes by the flag alone. Run without a merge after the flags were cleared, it would try to
// delete every article of the table.
template <class T>
void SupprimerNonSynchronises(TXiClientServeur<T>* ATable)
{
    for (uint32_t n : ATable->NumerosArticles())
        if (!ATable->Get(n).Synchronise)
            ATable->DetruireCS(n);
}

// The other table's articles in number order, each modifying the article of the same ident here
// or created with its ident; ATraduire adapts a record before (the assignments' numbers).
template <class T, class F>
void Fusionner(TXiClientServeur<T>* AIci, TXiClientServeur<T>* AAutre, F ATraduire)
{
    for (uint32_t n : AAutre->NumerosArticles()) {
        T a = AAutre->Get(n);
        // The translation comes before the record is stored, while its numbers still refer to the
        // other base.
        ATraduire(a);
        // This flag is what spares the article when SupprimerNonSynchronises runs, for a modified
        // article as for a new one.
        a.Synchronise = true;
        // Number 0 means that no article here has this ident, so the record is created; any other
        // number is the article to modify.
        if (const uint32_t ici = AIci->IdentEnNumero(a.Ident))
            AIci->ModifierCS(ici, a);
        else
            AIci->CreerArticle(a);
    }
}

// For example, number 3 in the other base may carry ident 812, and ident 812 may be number 5 here:
// the answer is 5. Number 0, no reference, stays 0 without any lookup.
uint32_t TraduireNumero(const TXiClientServeur_* AAutre, const TXiClientServeur_* AIci, uint32_t ANumero)
{
    return ANumero != 0 ? AIci->IdentEnNumero(AAutre->NumeroEnIdent(ANumero)) : 0;
}

} // namespace

void TBaseXiUtilisateursOV::InstancierTables()
{
    FXiUtilisateur = AjouterTable(FairePossede<TXiUtilisateur>());
    FXiGroupeUtilisateurs = AjouterTable(FairePossede<TXiGroupeUtilisateurs>());
    FXiProfilServeur = AjouterTable(FairePossede<TXiProfilServeur>());
    // The assignments table receives the three other pointers at construction, so it has to be
    // made last; earlier, they would still be null.
    FXiAffectationUtilisateur = AjouterTable(
        FairePossede<TXiAffectationUtilisateur>(FXiGroupeUtilisateurs, FXiUtilisateur, FXiProfilServeur));
}

void TBaseXiUtilisateursOV::Desynchroniser()
{
    MarquerSynchronise(FXiUtilisateur, false);
    MarquerSynchronise(FXiGroupeUtilisateurs, false);
    MarquerSynchronise(FXiProfilServeur, false);
    MarquerSynchronise(FXiAffectationUtilisateur, false);
}

void TBaseXiUtilisateursOV::FusionnerAvec(TBaseXiUtilisateurs* AAutre)
{
    auto* autre = dynamic_cast<TBaseXiUtilisateursOV*>(AAutre);
    // Null or a base of another class merges nothing, and no flag is set here.
    if (!autre)
        return;
    const auto rien = [](auto&) {};
    Fusionner(FXiUtilisateur, autre->FXiUtilisateur, rien);
    Fusionner(FXiGroupeUtilisateurs, autre->FXiGroupeUtilisateurs, rien);
    Fusionner(FXiProfilServeur, autre->FXiProfilServeur, rien);
    // Assignments go last because their numbers are looked up in the tables here. A group that
    // exists only in the other base gets its number here from the merge above; translated before
    // that, the reference would find no article.
    Fusionner(FXiAffectationUtilisateur, autre->FXiAffectationUtilisateur, [&](TypeAffectationUtilisateur& a) {
        a.NumeroProfilServeur = TraduireNumero(autre->FXiProfilServeur, FXiProfilServeur, a.NumeroProfilServeur);
        a.NumeroGroupeUtilisateurs =
            TraduireNumero(autre->FXiGroupeUtilisateurs, FXiGroupeUtilisateurs, a.NumeroGroupeUtilisateurs);
        a.NumeroUtilisateur = TraduireNumero(autre->FXiUtilisateur, FXiUtilisateur, a.NumeroUtilisateur);
    });
}

void TBaseXiUtilisateursOV::Synchroniser()
{
    SupprimerNonSynchronises(FXiAffectationUtilisateur);
    SupprimerNonSynchronises(FXiUtilisateur);
    SupprimerNonSynchronises(FXiGroupeUtilisateurs);
    SupprimerNonSynchronises(FXiProfilServeur);
}

bool TBaseXiUtilisateursOV::ContientUtilisateurs() const
{
    return FXiUtilisateur->NombreArticles() > 0;
}

uint32_t TBaseXiUtilisateursOV::IdentDeLogin(const TypeLoginCrypte& ALogin) const
{
    return FXiUtilisateur->IdentUtilisateurDeLogin(ALogin);
}

uint32_t TBaseXiUtilisateursOV::NumeroDeLogin(const TypeLoginCrypte& ALogin) const
{
    return FXiUtilisateur->NumeroDeLogin(ALogin);
}

uint32_t TBaseXiUtilisateursOV::NumeroDIdent(uint32_t AIdent) const
{
    // Ident 0 stands for no user and is answered without searching the table.
    return AIdent != 0 ? FXiUtilisateur->IdentEnNumero(AIdent) : 0;
}

bool TBaseXiUtilisateursOV::LoginDIdent(uint32_t AIdent, TypeLoginCrypte& ALogin) const
{
    TypeUtilisateur u;
    // ALogin is written on success only, so a caller must test the result before using it.
    // GenreUtilisateur and MotDePasseStocke treat their output the same way.
    if (!FXiUtilisateur->TryGet(NumeroDIdent(AIdent), u))
        return false;
    ALogin = u.LoginUtilisateur;
    return true;
}

bool TBaseXiUtilisateursOV::GenreUtilisateur(uint32_t ANumero, TypeGenreUtilisateur& AGenre) const
{
    TypeUtilisateur u;
    if (!FXiUtilisateur->TryGet(ANumero, u))
        return false;
    AGenre = u.GenreUtilisateur;
    return true;
}

bool TBaseXiUtilisateursOV::MotDePasseStocke(uint32_t ANumero, TypeMotDePasseCrypte& AMotDePasse) const
{
    TypeUtilisateur u;
    if (!FXiUtilisateur->TryGet(ANumero, u))
        return false;
    AMotDePasse = u.MotDePasse;
    return true;
}

bool TBaseXiUtilisateursOV::AdministreProfil(uint32_t ANumeroUtilisateur, uint32_t ANoProfil) const
{
    return FXiAffectationUtilisateur->LUtilisateurEstAdministrateurDuProfilServeur(ANumeroUtilisateur, ANoProfil);
}

int32_t TBaseXiUtilisateursOV::NiveauAutorisation(uint32_t ANumeroUtilisateur, uint32_t ANoProfil) const
{
    return int32_t(FXiAffectationUtilisateur->AutorisationsDeLUtilisateurPourLeProfil(ANumeroUtilisateur, ANoProfil));
}

} // namespace orv
