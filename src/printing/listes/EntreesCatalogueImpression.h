#pragma once
// The entries of the program's print catalogue: for every display of the main window that can
// be printed, the class of its print dialog, the list kind of its printed columns (none for a
// dialog without catalogued columns), the key of the user's saved settings and whether the
// display may also be sent by e-mail; in the order of the groups (subjects, teachers, modules and
// cursus, promotions, students, groups, rooms, courses, special and iCalendar entries, booking
// requests, absences, parents). Several displays share one key and so one saved tree. The keys
// of saved settings that no display names follow. The course and booking-request grids are not
// here: the library of their dialog registers them with the rule that a grid showing no resource
// has no print.
//
//   for (const TEntreeCatalogueImpression& e : EntreesCatalogueImpression()) ...
//
// Threads: any (constant data).

#include "presentation/colonnes/EnumereListe.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace orv {

struct TEntreeCatalogueImpression
{
    std::vector<std::u16string_view> Identifiants;
    const char* ClasseFiche;
    std::optional<TypeEnumereListe> Liste;
    std::u16string_view CleProprietes;
    bool Mail;
};

const std::vector<TEntreeCatalogueImpression>& EntreesCatalogueImpression();
// A key of saved settings that no display names, declared right after the entry of its group
// (the cursus, the module, the last iCalendar export), so that its tree is saved and restored
// with the others: "ImpCursus", "ImpListeCursus", "ImpModule", "ImpListeModule",
// "ImpExportManuelLumerel" (the manual export to the school-management application).
struct TCleSupplementaireImpression
{
    std::u16string_view Cle;
    // The display key of the entry it follows.
    std::u16string_view Apres;
};
std::span<const TCleSupplementaireImpression> ClesSupplementairesCatalogueImpression();

} // namespace orv
