// The visibility preferences and the owner rule.

#include "users/visibilite/PreferencesVisibilite.h"

#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "domain/cours/Administre.h"
#include "platform/rtl/Locale.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/XiAffectationUtilisateur.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiUtilisateur.h"

#include <algorithm>

namespace orv {

// The group depends on the current server profile, so the same user may have another group under
// another profile. 0 also covers an assignment table that is not available.
uint32_t GroupeDeLUtilisateurPourLeProfilCourant(uint32_t AUtilisateur)
{
    TXiAffectationUtilisateur* affectations = DonnerTableAffectationsUtilisateurs();
    if (affectations == nullptr || AUtilisateur == 0)
        return 0;
    return affectations->NumeroGroupeDeLUtilisateurPourLeProfil(AUtilisateur, DonnerNumeroProfilServeurCourant());
}

// Turns a number into the ident used in the record keys. Existence is checked before the
// conversion, and 0 stands for an unknown number or a table that is not available. A genre other
// than Grp is looked up among the users.
uint32_t TPreferencesVisibilite::IdentAdministre(TypeGenreAdministre AGenre, uint32_t ANumero)
{
    if (ANumero == 0)
        return 0;
    if (AGenre == TypeGenreAdministre::Grp) {
        TXiGroupeUtilisateurs* groupes = DonnerTableGroupesUtilisateurs();
        return groupes != nullptr && groupes->Existe(ANumero) ? groupes->NumeroEnIdent(ANumero) : 0;
    }
    TXiUtilisateur* utilisateurs = DonnerTableUtilisateurs();
    return utilisateurs != nullptr && utilisateurs->Existe(ANumero) ? utilisateurs->NumeroEnIdent(ANumero) : 0;
}

// 0 has several causes: no users table, nobody connected, the supervisor, or no group for the
// profile. Callers read it as no restriction to one group, so new group records then start at
// true.
uint32_t TPreferencesVisibilite::GroupeDuConnecte(const TBaseXiOV& ABase, bool& AEstSuperviseur)
{
    AEstSuperviseur = false;
    TXiUtilisateur* utilisateurs = DonnerTableUtilisateurs();
    IGestionUtilisateurConnecte* connecte = ABase.InfosUtilisateurConnecte();
    if (utilisateurs == nullptr || connecte == nullptr)
        return 0;
    const uint32_t utilisateur = utilisateurs->IdentEnNumero(connecte->GetIdent());
    // The test against 0 keeps a connected user unknown to the users base from matching a
    // supervisor number that is itself 0.
    AEstSuperviseur = utilisateur != 0 && utilisateur == utilisateurs->FNumeroSuperUtilisateur;
    return AEstSuperviseur ? 0 : GroupeDeLUtilisateurPourLeProfilCourant(utilisateur);
}

std::optional<bool> TPreferencesVisibilite::Preference(TypeGenreAdministre AGenre, uint32_t ANumero) const
{
    const uint32_t ident = IdentAdministre(AGenre, ANumero);
    if (ident == 0)
        return std::nullopt;
    const auto it = FPreferences.find({uint8_t(AGenre), ident});
    if (it == FPreferences.end())
        return std::nullopt;
    return it->second;
}

bool TPreferencesVisibilite::ExistePreference(TypeGenreAdministre AGenre, uint32_t ANumero) const
{
    return Preference(AGenre, ANumero).has_value();
}

bool TPreferencesVisibilite::CreerPreference(TypeGenreAdministre AGenre, uint32_t ANumero, bool AEstInteressant)
{
    const uint32_t ident = IdentAdministre(AGenre, ANumero);
    if (ident == 0)
        return false;
    // emplace leaves a record already there as it is and answers false, so an earlier choice is
    // not overwritten.
    return FPreferences.emplace(TCle{uint8_t(AGenre), ident}, AEstInteressant).second;
}

bool TPreferencesVisibilite::ModifierPreference(TypeGenreAdministre AGenre, uint32_t ANumero, bool AEstInteressant)
{
    const auto it = FPreferences.find({uint8_t(AGenre), IdentAdministre(AGenre, ANumero)});
    if (it == FPreferences.end())
        return false;
    it->second = AEstInteressant;
    return true;
}

void TPreferencesVisibilite::SupprimerPreference(TypeGenreAdministre AGenre, uint32_t ANumero)
{
    // The ident is looked up in the users base, so this must run while the group or user still
    // exists there; afterwards the key would hold ident 0 and the record would stay.
    FPreferences.erase({uint8_t(AGenre), IdentAdministre(AGenre, ANumero)});
}

// Records from a file have to be read before this: AjouterEnregistrementLu and this method both
// keep the first record of a key, so defaults added earlier would make the file's own be dropped.
void TPreferencesVisibilite::InitialiserPreferences(const TBaseXiOV& ABase)
{
    bool superviseur = false;
    const uint32_t groupeConnecte = GroupeDuConnecte(ABase, superviseur);
    const uint32_t identGroupeConnecte = IdentAdministre(TypeGenreAdministre::Grp, groupeConnecte);
    if (TXiGroupeUtilisateurs* groupes = DonnerTableGroupesUtilisateurs()) {
        // In name order, as the preferences are listed to the user.
        std::vector<uint32_t> numeros = groupes->NumerosArticles();
        std::stable_sort(numeros.begin(), numeros.end(), [&](uint32_t a, uint32_t b) {
            return CompareTextFr(groupes->Get(a).Nom, groupes->Get(b).Nom) < 0;
        });
        for (uint32_t g : numeros) {
            const uint32_t ident = groupes->NumeroEnIdent(g);
            // For a connected user whose group has ident 12, a new record for group 12 starts at
            // true and one for group 15 at false; when identGroupeConnecte is 0 they all start at
            // true.
            FPreferences.emplace(TCle{uint8_t(TypeGenreAdministre::Grp), ident},
                                 identGroupeConnecte == 0 || identGroupeConnecte == ident);
        }
    }
    if (TXiUtilisateur* utilisateurs = DonnerTableUtilisateurs(); utilisateurs != nullptr)
        (void)CreerPreference(TypeGenreAdministre::User, utilisateurs->FNumeroSuperUtilisateur, true);
}

void TPreferencesVisibilite::SurCreationGroupeUtilisateurs(const TBaseXiOV& ABase, uint32_t AGroupe)
{
    bool superviseur = false;
    const uint32_t groupeConnecte = GroupeDuConnecte(ABase, superviseur);
    (void)CreerPreference(TypeGenreAdministre::Grp, AGroupe, groupeConnecte == 0 || groupeConnecte == AGroupe);
}

void TPreferencesVisibilite::SurSuppressionGroupeUtilisateurs(uint32_t AGroupe)
{
    SupprimerPreference(TypeGenreAdministre::Grp, AGroupe);
}

bool TPreferencesVisibilite::PreferenceDuProprietaire(uint32_t ANoOriginal) const
{
    TXiUtilisateur* utilisateurs = DonnerTableUtilisateurs();
    if (utilisateurs == nullptr || ANoOriginal == 0 || !utilisateurs->Existe(ANoOriginal))
        return true;
    // Tested before the group, since the supervisor's record is kept under User, not under a
    // group.
    if (ANoOriginal == utilisateurs->FNumeroSuperUtilisateur)
        return Preference(TypeGenreAdministre::User, ANoOriginal).value_or(false);
    const uint32_t groupe = GroupeDeLUtilisateurPourLeProfilCourant(ANoOriginal);
    if (groupe == 0)
        return false;
    // A group without a record hides its articles, whereas an unknown owner, handled above, shows
    // them.
    return Preference(TypeGenreAdministre::Grp, groupe).value_or(false);
}

std::vector<TypePreferenceVisibilite> TPreferencesVisibilite::Enregistrements() const
{
    std::vector<TypePreferenceVisibilite> resultat;
    resultat.reserve(FPreferences.size());
    for (const auto& [cle, interessant] : FPreferences)
        resultat.push_back({TypeGenreAdministre(cle.first), cle.second, interessant});
    return resultat;
}

bool TPreferencesVisibilite::AjouterEnregistrementLu(const TypePreferenceVisibilite& AEnregistrement)
{
    // The number serves only to check that the group or user still exists; the key keeps the ident
    // as read. An unknown genre leaves the number at 0 and is refused.
    uint32_t numero = 0;
    if (AEnregistrement.GenreAdministre == TypeGenreAdministre::Grp) {
        if (TXiGroupeUtilisateurs* groupes = DonnerTableGroupesUtilisateurs())
            numero = groupes->IdentEnNumero(AEnregistrement.IdentAdministre);
    } else if (AEnregistrement.GenreAdministre == TypeGenreAdministre::User) {
        if (TXiUtilisateur* utilisateurs = DonnerTableUtilisateurs())
            numero = utilisateurs->IdentEnNumero(AEnregistrement.IdentAdministre);
    }
    if (numero == 0)
        return false;
    // The first record of a key wins: (Grp, 12) read as true, then as false, stays true and the
    // second call answers false.
    return FPreferences
        .emplace(TCle{uint8_t(AEnregistrement.GenreAdministre), AEnregistrement.IdentAdministre},
                 AEnregistrement.EstInteressant)
        .second;
}

} // namespace orv
