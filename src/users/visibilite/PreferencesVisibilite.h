#pragma once
// TPreferencesVisibilite: whose data the connected user wants to see. One record per user group
// of the users base and one for the supervisor, keyed by (genre, ident) so that the records
// survive a renumbering of the users base; EstInteressant says whether the articles owned by
// the users of that group (or by the supervisor) are visible by default.
//
// The owner rule (PreferenceDuProprietaire) turns the owner of an article of the timetable base
// into its initial visibility: no owner, or one that is no longer in the users base, is
// visible; the supervisor follows his own record; any other user follows the record of his
// group for the current server profile, and a user without a group there is hidden.
//
//   TPreferencesVisibilite p;
//   p.InitialiserPreferences(base);        // every group without a record, the supervisor
//   bool v = p.PreferenceDuProprietaire(noOriginal);
//
// "The connected user" is the one the timetable base handed in is opened for.
// Threads: the user-interface thread only; it reads the users base registered in the process.

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace orv {

class TBaseXiOV;

// Grp (0, a user group) or User (1, a user: only the supervisor has a record); declared with
// the user copies of the base.
enum class TypeGenreAdministre : uint8_t;
inline constexpr uint32_t NombreGenresAdministre = 2;

struct TypePreferenceVisibilite
{
    TypeGenreAdministre GenreAdministre{};
    uint32_t IdentAdministre = 0;
    bool EstInteressant = false;
    bool operator==(const TypePreferenceVisibilite&) const = default;
};

class TPreferencesVisibilite
{
public:
    // The record of a group (Grp) or user (User) given by its number in the users base.
    std::optional<bool> Preference(TypeGenreAdministre AGenre, uint32_t ANumero) const;
    bool ExistePreference(TypeGenreAdministre AGenre, uint32_t ANumero) const;
    // False when that group or user is not in the users base, or already has a record (kept).
    bool CreerPreference(TypeGenreAdministre AGenre, uint32_t ANumero, bool AEstInteressant);
    // Changes an existing record; false when there is none.
    bool ModifierPreference(TypeGenreAdministre AGenre, uint32_t ANumero, bool AEstInteressant);
    void SupprimerPreference(TypeGenreAdministre AGenre, uint32_t ANumero);

    // Adds the missing records: every group, true when the connected user of ABase is the
    // supervisor, has no group for the current profile, or the group is his; the supervisor, true.
    void InitialiserPreferences(const TBaseXiOV& ABase);
    // A group just created in the users base (its record follows the connected user of ABase),
    // and one about to be deleted.
    void SurCreationGroupeUtilisateurs(const TBaseXiOV& ABase, uint32_t AGroupe);
    void SurSuppressionGroupeUtilisateurs(uint32_t AGroupe);

    // The owner rule, from the user of the users base an article's owner copy stands for
    // (ANoOriginal, 0 for none).
    bool PreferenceDuProprietaire(uint32_t ANoOriginal) const;

    // Raw access for the readers and writers, in key order.
    std::vector<TypePreferenceVisibilite> Enregistrements() const;
    // Adds a record read from a file when its group or user still exists; a record of an
    // unknown genre, or a duplicate, is dropped.
    bool AjouterEnregistrementLu(const TypePreferenceVisibilite& AEnregistrement);
    void Vider() { FPreferences.clear(); }
    size_t Nombre() const { return FPreferences.size(); }

private:
    using TCle = std::pair<uint8_t, uint32_t>;
    // The ident of a group or user of the users base by its number, 0 when absent.
    static uint32_t IdentAdministre(TypeGenreAdministre AGenre, uint32_t ANumero);
    // The group of the connected user of ABase for the current profile: its number, 0 when he
    // has none or is the supervisor.
    static uint32_t GroupeDuConnecte(const TBaseXiOV& ABase, bool& AEstSuperviseur);

    std::map<TCle, bool> FPreferences;
};

// The number of the user's group for the current server profile, 0 when none.
uint32_t GroupeDeLUtilisateurPourLeProfilCourant(uint32_t AUtilisateur);

} // namespace orv
