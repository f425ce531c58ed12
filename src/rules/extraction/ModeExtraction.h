#pragma once
// The state the extraction commands keep between two commands, and the rule every command
// applies to decide whether an item is examined and what its new mark is.
//
// Modes come from the Tag of the button or menu item: 0 replace, 1 add, 2 remove.
//   if (std::optional<bool> m = NouvelleMarqueSelonMode(etat.ModeExtraction, c.EstExtrait, test, etat.LimiterAuxExtraits))
//       Marquer(*m);
//
// Threads: the user-interface thread only.

#include <cstdint>
#include <optional>

namespace orv {

inline constexpr int32_t cModeExtractionRemplacer = 0;
inline constexpr int32_t cModeExtractionAjouter = 1;
inline constexpr int32_t cModeExtractionEnlever = 2;

struct TEtatExtraction
{
    // Kept between commands; a value outside 0..2 given to a command leaves the previous one.
    int32_t ModeExtraction = cModeExtractionRemplacer;
    // The course family of the last "extract everything" or family choice: 0 for every course.
    int32_t FamilleExtraction = 0;
    // "Limiter la recherche aux cours déjà extraits.": replacing examines only marked items.
    bool LimiterAuxExtraits = false;
};

// Empty when the item is not examined: adding skips marked items, removing skips unmarked
// ones, replacing with the limit on skips unmarked ones. Otherwise the new mark: the test for
// replace and add, its opposite for remove.
std::optional<bool> NouvelleMarqueSelonMode(int32_t AMode, bool AMarque, bool ATest, bool ALimiterAuxExtraits);

// The mode of a command's Tag: 0, 1 or 2; any other value keeps the current mode.
void DefinirModeExtraction(TEtatExtraction& AEtat, int32_t AMode);

} // namespace orv
