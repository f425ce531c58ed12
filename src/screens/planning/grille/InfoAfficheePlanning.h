#pragma once
// TXiInfoAfficheePlanning: which information lines a course block shows, and in which order, for
// each kind of resource whose timetable is shown (a teacher's, a class's, a room's...): one row
// per (resource kind, kind of line) with a visibility flag and a rank from 1. The block painter
// asks ListeGenreAfficher; the planning configuration edits the rows through the cursor; the
// user's settings file stores the table (TSectionInfosAfficheesPlanning).
//
//   TXiInfoAfficheePlanning t;
//   t.RemplirParDefaut();
//   for (TypeGenreAAfficher g : t.ListeGenreAfficher(TypeGenreRessourceEx::ClasseEx, sitesActifs)) ...
//
// Threads: the user-interface thread only; the cursor is shared state, which the order frame
// saves and restores around its own moves.

#include "values/conteneurs/RessourceEx.h"

#include <cstdint>
#include <vector>

namespace orv {

class TStream;
struct IFormatter;
struct TypeVersionParametres;

enum class TypeGenreAAfficher : uint8_t {
    AffMatiere,
    AffProf,
    AffClasse,
    AffSalle,
    AffPond,
    AffMemo,
    AffTypo,
    AffSite,
    AffAutrePublic
};
inline constexpr uint32_t NombreGenresAAfficher = 9;
using TypeArrayOfGenreAAfficher = std::vector<TypeGenreAAfficher>;

struct TypeInfoAfficheePlanning
{
    TypeGenreRessourceEx GenreRessource = TypeGenreRessourceEx::ProfesseurEx;
    TypeGenreAAfficher GenreAffiche = TypeGenreAAfficher::AffMatiere;
    bool Visible = false;
    uint32_t RangAffiche = 0;
    bool operator==(const TypeInfoAfficheePlanning&) const = default;
};

// The size of a row in the stored block's header, and of a row of the raw layout.
inline constexpr uint32_t TailleLigneInfoAfficheePlanning = 8;

class TXiInfoAfficheePlanning
{
public:
    // An empty table.
    TXiInfoAfficheePlanning() = default;

    // Back to the 42 default rows (the cursor on none).
    void RemplirParDefaut();
    void Vider();

    // The lines to draw for a kind, in rank order: the visible rows, without the site line while
    // sites are off. A part shows what its class shows; a kind without rows gives nothing.
    TypeArrayOfGenreAAfficher ListeGenreAfficher(TypeGenreRessourceEx AGenre, bool ASitesActifs) const;

    // ---- the stored block
    // Count, declared row size (8), then one entry per row in (kind, rank) order: kind, line kind
    // (as cardinals), visibility, rank.
    void Ecrire(IFormatter* AFormatter) const;
    // False for an empty block or an entry that cannot be stored; every entry is read all the
    // same, so that the stream ends after the block and the settings that follow still read.
    [[nodiscard]] bool Lire(IFormatter* AFormatter, const TypeVersionParametres& AVersion);
    // The raw layout of older files: false when the header is short or its row size is not 8;
    // an empty block puts the defaults back. The stream is left at the end of the block
    // (count × 8 bytes after the header) whatever its rows held.
    [[nodiscard]] bool Lire(TStream* AStream, const TypeVersionParametres& AVersion);

    // ---- rows
    const std::vector<TypeInfoAfficheePlanning>& Lignes() const { return FLignes; }
    // The row of a pair, none.
    const TypeInfoAfficheePlanning* Chercher(TypeGenreRessourceEx AGenre, TypeGenreAAfficher AAffiche) const;
    // Replaces the row of the same pair, or adds it; false for a kind or line kind out of range.
    bool Stocker(const TypeInfoAfficheePlanning& ALigne);

    // ---- the cursor, in (kind, rank) order
    // On the row of that kind and rank; false (cursor unchanged) when there is none.
    bool AccederInfoAffichee(TypeGenreRessourceEx AGenre, uint32_t ARang);
    // On rank 1 of the kind, skipping a hidden site line forward.
    bool AccederPremiereInfoAffichee(TypeGenreRessourceEx AGenre, bool ASitesActifs);
    // The current row is a site line while sites are off.
    bool EstLigneSiteMasquee(bool ASitesActifs) const;
    // Moves one row forward (or backward) when the current row is a hidden site line.
    void SauterLigneSiteMasquee(bool AEnAvant, bool ASitesActifs);
    // None when the cursor is on no row.
    TypeInfoAfficheePlanning* Courant();

private:
    void Trier();

    // Kept in (kind, rank, line kind) order.
    std::vector<TypeInfoAfficheePlanning> FLignes;
    // Index in FLignes, -1 for none.
    int32_t FCourant = -1;
};

// The kind stored before 8.0.4: an ordinal of the six-value resource kind (teacher, group,
// class, tutorial, option, room) turned into the kinds of today; anything else is invalid.
TypeGenreRessourceEx ConvertirGenreRessourceAncien(uint32_t AOrdinal);

} // namespace orv
