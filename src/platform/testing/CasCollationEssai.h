#pragma once
// The pairs of texts that pin the program's French collation, for the tests of every comparer
// that orders user texts (docs/architecture.md quotes this table). Each comparer must answer,
// for (A, B), the sign given: SansCasse for the comparers that ignore case, AvecCasse for those
// that take it into account. Every text is representable in Windows-1252, so that the
// comparers of single-byte strings check the same pairs.

#include <QString>

#include <array>

namespace orv::test {

struct TCasCollation
{
    const char* A;
    const char* B;
    int SansCasse;
    int AvecCasse;
};

inline constexpr std::array<TCasCollation, 18> KCasCollation{{
    // Accents count, after the letters: a text without them comes first.
    {"eleve", "élève", -1, -1},
    {"cote", "côte", -1, -1},
    {"cote", "coté", -1, -1},
    {"coté", "côte", -1, -1},
    {"élève", "elevez", -1, -1},
    // The ligature sorts as its two letters, just after them.
    {"oeuvre", "œuvre", -1, -1},
    {"œuvre", "ofaire", -1, -1},
    {"Œuvre", "œuvre", 0, 1},
    // Case: ignored, or small letters first at equal letters; never capitals before all.
    {"élève", "ÉLÈVE", 0, -1},
    {"a", "B", -1, -1},
    {"Z", "a", 1, 1},
    // Spaces and punctuation are characters, before letters and digits.
    {"de la", "dela", -1, -1},
    {"a-b", "ab", -1, -1},
    {" a", "a", -1, -1},
    // Digits compare one by one, before letters.
    {"item10", "item9", -1, -1},
    {"2", "a", -1, -1},
    {"", "a", -1, -1},
    {"Ça", "ça", 0, 1},
}};

} // namespace orv::test
