#pragma once
// The visibility tables in the user's settings file: one section per table, a count of records
// (Cardinal), the record size (12 for the preferences, 8 for the others; Cardinal) and the
// records in key order, each field in the formatter's encoding (enumerations as 4-byte
// ordinals). Older files hold the preferences and the resources as raw records of that size.
//
// A section whose record size is not the expected one is skipped whole (count × size bytes)
// and its reader answers false: the next section is read at its own place. Records naming an
// article (group, user) that no longer exists are dropped.
//
//   EcrireSectionVisibilite(v, TypeSectionVisibilite::Ressources, formatter);
//   bool lue = LireSectionVisibilite(v, TypeSectionVisibilite::Ressources, formatter);
//
// Threads: the user-interface thread only.

#include <cstdint>

namespace orv {

class TStream;
class TVisibilites;
struct IFormatter;

enum class TypeSectionVisibilite : uint8_t { Preferences, Calendriers, ModelesCours, Familles, Ressources };

inline constexpr uint32_t TailleEnregistrementPreference = 12;
inline constexpr uint32_t TailleEnregistrementVisibilite = 8;

void EcrireSectionVisibilite(const TVisibilites& AVisibilites, TypeSectionVisibilite ASection, IFormatter* AFormatter);
// False for a refused record size (the section is skipped); a short read raises the
// formatter's error.
bool LireSectionVisibilite(TVisibilites& AVisibilites, TypeSectionVisibilite ASection, IFormatter* AFormatter);
// The raw form of older files (preferences and resources only): false when a read came short
// or the skip to the section's end did not land there.
bool LireSectionVisibiliteAncienne(TVisibilites& AVisibilites, TypeSectionVisibilite ASection, TStream* AStream);

// The section of a table whose owner is not loaded: an empty one in the common form, and the
// skip of one (false when the stream ended first).
void EcrireSectionVisibiliteVide(IFormatter* AFormatter);
bool SauterSectionVisibilite(IFormatter* AFormatter);
// The bytes of the records that follow the two Cardinals of a section in the common form:
// count × 5 (an ident and a flag, encoded) for the record size 8, count × size for any other.
int64_t OctetsEnregistrementsSectionVisibilite(uint32_t ANombre, uint32_t ATaille);

} // namespace orv
