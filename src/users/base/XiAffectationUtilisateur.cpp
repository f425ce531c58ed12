/*
 * Answers which group a user has for a server profile, and from that what he may do there. The
 * answers combine the users, groups and profiles tables, held as plain pointers, with this table's
 * three indexes. Most role tests first settle the super user, who has no need of an assignment,
 * then look up the pair of profile and user and read the kind of the group found. Missing articles
 * lead to 0, false or GA_Consult.
 */
#include "users/base/XiAffectationUtilisateur.h"

#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiProfilServeur.h"
#include "users/base/XiUtilisateur.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeAffectationUtilisateur::TypeInfo()
{
    using T = TypeAffectationUtilisateur;
    // 17 equals the sum of the field sizes, four numbers of 4 bytes and a boolean of 1, without
    // the padding C++ may add to the struct. A new field changes both the list and this size.
    static const TTypeInfo ti = ORV_RECORD(
        TypeAffectationUtilisateur, 17, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
        ORV_CHAMP(T, NumeroProfilServeur, TypeInfoCardinal()), ORV_CHAMP(T, NumeroGroupeUtilisateurs, TypeInfoCardinal()),
        ORV_CHAMP(T, NumeroUtilisateur, TypeInfoCardinal()), ORV_CHAMP(T, Synchronise, TypeInfoBoolean()));
    return &ti;
}

// The three tables are kept by address and used by nearly every test below, so they must outlive
// this one.
TXiAffectationUtilisateur::TXiAffectationUtilisateur(TXiGroupeUtilisateurs* AGroupes, TXiUtilisateur* AUtilisateurs,
                                                     TXiProfilServeur* AProfils)
    : FGroupes(AGroupes), FUtilisateurs(AUtilisateurs), FProfils(AProfils)
{
}

void TXiAffectationUtilisateur::InitialiserReferencement()
{
    // The fields are designated by name: these texts must match the names described in TypeInfo,
    // and renaming a field means changing both.
    DeclarerReference(QStringLiteral("NumeroProfilServeur"), FProfils, false);
    DeclarerReference(QStringLiteral("NumeroUtilisateur"), FUtilisateurs, false);
    DeclarerReference(QStringLiteral("NumeroGroupeUtilisateurs"), FGroupes, false);
}

std::vector<uint32_t> TXiAffectationUtilisateur::NumerosArticlesDUtilisateurNumero(uint32_t AUtilisateur)
{
    // The mask is a blank record in which only the index's key field counts; the others keep their
    // defaults.
    TypeAffectationUtilisateur masque;
    masque.NumeroUtilisateur = AUtilisateur;
    return FIndexParUtilisateur->TrouverNumeros(masque);
}

std::vector<uint32_t> TXiAffectationUtilisateur::NumerosArticlesDeGroupeUtilisateurNumero(uint32_t AGroupe)
{
    TypeAffectationUtilisateur masque;
    masque.NumeroGroupeUtilisateurs = AGroupe;
    return FIndexParGroupe->TrouverNumeros(masque);
}

std::vector<uint32_t> TXiAffectationUtilisateur::NumerosArticlesDeProfilServeurNumero(uint32_t AProfil)
{
    TypeAffectationUtilisateur masque;
    masque.NumeroProfilServeur = AProfil;
    // The index is ordered by profile, then user; the 1 restricts the comparison to the first
    // field. Without it the mask's user 0 would take part in the search.
    return FIndexParProfilEtUtilisateur->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiAffectationUtilisateur::NumerosUtilisateursDeGroupeEtDeProfilNumero(uint32_t AGroupe,
                                                                                            uint32_t AProfil)
{
    std::vector<uint32_t> r;
    for (uint32_t n : NumerosArticlesDeGroupeUtilisateurNumero(AGroupe)) {
        TypeAffectationUtilisateur a;
        // The group index knows nothing of the profile, so each assignment is read and filtered
        // here.
        if (TryGet(n, a) && a.NumeroProfilServeur == AProfil)
            r.push_back(a.NumeroUtilisateur);
    }
    return r;
}

uint32_t TXiAffectationUtilisateur::TrouverAffectationDeLUtilisateurPourLeProfil(
    uint32_t AUtilisateur, uint32_t AProfil, TypeAffectationUtilisateur& AAffectation)
{
    TypeAffectationUtilisateur masque;
    masque.NumeroProfilServeur = AProfil;
    masque.NumeroUtilisateur = AUtilisateur;
    // The index is unique on this pair, so there is at most one assignment to find. When there is
    // none, AAffectation is left as the caller passed it.
    const uint32_t n = FIndexParProfilEtUtilisateur->TrouverNumero(masque);
    if (n != 0)
        TryGet(n, AAffectation);
    return n;
}

uint32_t TXiAffectationUtilisateur::NumeroGroupeDeLUtilisateurPourLeProfil(uint32_t AUtilisateur, uint32_t AProfil)
{
    TypeUtilisateur u;
    // Tested before the index, so an assignment naming the supervisor would have no effect here.
    // The number is 0 once the base has been emptied.
    if (FUtilisateurs->TryGet(AUtilisateur, u) && TXiUtilisateur::EstSuperUtilisateur(u))
        return FGroupes->FNumeroGroupeAdministration;
    TypeAffectationUtilisateur a;
    return TrouverAffectationDeLUtilisateurPourLeProfil(AUtilisateur, AProfil, a) != 0 ? a.NumeroGroupeUtilisateurs : 0;
}

uint32_t TXiAffectationUtilisateur::GroupeDeLUtilisateurPourLeProfil(uint32_t AUtilisateur, uint32_t AProfil,
                                                                     TypeGroupeUtilisateurs& AGroupe)
{
    const uint32_t n = NumeroGroupeDeLUtilisateurPourLeProfil(AUtilisateur, AProfil);
    // AGroupe is not touched when the user has no group, so the returned number must be tested
    // before the record is used.
    if (n != 0)
        FGroupes->TryGet(n, AGroupe);
    return n;
}

bool TXiAffectationUtilisateur::GroupeUtilisateurEstLibre(uint32_t AGroupe)
{
    // Looks at assignments only: the administration group can be free although the supervisor
    // belongs to it.
    return NumerosArticlesDeGroupeUtilisateurNumero(AGroupe).empty();
}

// Does not know about the supervisor, so callers must settle his case first. AGenre is written
// only when the answer is true.
bool TXiAffectationUtilisateur::AutorisationsDuGroupe(uint32_t AUtilisateur, uint32_t AProfil,
                                                      TypeGenreAutorisation& AGenre)
{
    TypeAffectationUtilisateur a;
    TypeGroupeUtilisateurs g;
    if (TrouverAffectationDeLUtilisateurPourLeProfil(AUtilisateur, AProfil, a) == 0 ||
        !FGroupes->TryGet(a.NumeroGroupeUtilisateurs, g))
        return false;
    AGenre = g.Autorisations;
    return true;
}

TypeGenreAutorisation TXiAffectationUtilisateur::AutorisationsDeLUtilisateurPourLeProfil(uint32_t AUtilisateur,
                                                                                         uint32_t AProfil)
{
    TypeUtilisateur u;
    if (!FUtilisateurs->TryGet(AUtilisateur, u))
        return TypeGenreAutorisation::GA_Consult;
    if (TXiUtilisateur::EstSuperUtilisateur(u)) {
        TypeGroupeUtilisateurs g;
        return FGroupes->TryGet(FGroupes->FNumeroGroupeAdministration, g) ? g.Autorisations
                                                                          : TypeGenreAutorisation::GA_Consult;
    }
    // The initial value is the answer when no group is found, which is why the result of the next
    // call is not looked at.
    TypeGenreAutorisation genre = TypeGenreAutorisation::GA_Consult;
    AutorisationsDuGroupe(AUtilisateur, AProfil, genre);
    return genre;
}

bool TXiAffectationUtilisateur::UtilisateurEstAdministrateurDAuMoinsUnServeur(uint32_t AUtilisateur)
{
    TypeUtilisateur u;
    if (FUtilisateurs->TryGet(AUtilisateur, u) && TXiUtilisateur::EstSuperUtilisateur(u))
        return true;
    // One lookup per profile, stopping at the first where his group is GA_Admin; a group of
    // another kind in one profile does not end the search.
    for (uint32_t profil : FProfils->FIndexParNom->NumerosArticles()) {
        TypeGenreAutorisation genre{};
        if (AutorisationsDuGroupe(AUtilisateur, profil, genre) && genre == TypeGenreAutorisation::GA_Admin)
            return true;
    }
    return false;
}

bool TXiAffectationUtilisateur::LUtilisateurEstAdministrateurDuProfilServeur(uint32_t AUtilisateur, uint32_t AProfil)
{
    TypeUtilisateur u;
    const bool existe = FUtilisateurs->TryGet(AUtilisateur, u);
    // The guest is refused before his group is read, so even an assignment to a GA_Admin group
    // would not make him an administrator.
    if (existe && u.GenreUtilisateur == TypeGenreUtilisateur::GU_Invite)
        return false;
    if (existe && TXiUtilisateur::EstSuperUtilisateur(u))
        return true;
    TypeGenreAutorisation genre{};
    return AutorisationsDuGroupe(AUtilisateur, AProfil, genre) && genre == TypeGenreAutorisation::GA_Admin;
}

bool TXiAffectationUtilisateur::LUtilisateurEstModifiantDuProfilServeur(uint32_t AUtilisateur, uint32_t AProfil)
{
    TypeUtilisateur u;
    if (FUtilisateurs->TryGet(AUtilisateur, u) && TXiUtilisateur::EstSuperUtilisateur(u))
        return true;
    TypeGenreAutorisation genre{};
    // GA_Admin counts as modifier too, since only GA_Consult is excluded. The guest has no special
    // case here: his group decides, and without one the answer is false.
    return AutorisationsDuGroupe(AUtilisateur, AProfil, genre) && genre != TypeGenreAutorisation::GA_Consult;
}

bool TXiAffectationUtilisateur::LUtilisateurEstConnuDuProfilServeur(uint32_t AUtilisateur, uint32_t AProfil)
{
    TypeUtilisateur u;
    TypeProfilServeur p;
    // The profile must exist as well, and this comes first: even the supervisor is unknown to a
    // missing profile.
    if (!FUtilisateurs->TryGet(AUtilisateur, u) || !FProfils->TryGet(AProfil, p))
        return false;
    if (TXiUtilisateur::EstSuperUtilisateur(u) || u.GenreUtilisateur == TypeGenreUtilisateur::GU_Invite)
        return true;
    // The super user has already been answered, so a number other than 0 here comes from an
    // assignment.
    return NumeroGroupeDeLUtilisateurPourLeProfil(AUtilisateur, AProfil) != 0;
}

bool TXiAffectationUtilisateur::LUtilisateurEstAffecte(uint32_t AUtilisateur)
{
    TypeUtilisateur u;
    if (!FUtilisateurs->TryGet(AUtilisateur, u))
        return false;
    // Any profile will do, unlike the tests above; the guest gets no exception and needs an
    // assignment to count.
    return TXiUtilisateur::EstSuperUtilisateur(u) || !NumerosArticlesDUtilisateurNumero(AUtilisateur).empty();
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeAffectationUtilisateur, TXiClientServeur_>;
// The header declares both instances extern, so other units that include it rely on these
// definitions when linking.
template class TXiClientServeur<TypeAffectationUtilisateur>;
ORV_TABLE_XI_DEFINIE(TXiAffectationUtilisateur_Base, TXiClientServeur<TypeAffectationUtilisateur>)
ORV_TABLE_XI_DEFINIE(TXiAffectationUtilisateur, TXiAffectationUtilisateur_Base)

} // namespace orv
