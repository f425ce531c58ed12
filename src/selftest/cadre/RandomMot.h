#pragma once
// TRandomMot: random pronounceable lower-case words, the text of most test data. A word alternates
// groups of vowels and groups of consonants drawn from a table weighted by their frequency in
// French, aims at a length drawn from a normal distribution (mean 9.6, deviation 4.8) and ends
// with a vowel group unless it is cut to its bound. Every draw comes from the process-wide
// generator (platform/rtl/Random.h), so a seed gives the same words in the same order.
//
//   const QString nom = TRandomMot::GetMot(30, 0);   // at most 30 letters
//
// Threads: those that may draw from the generator; a word drawn replays only on one thread.

#include <QString>

#include <cstdint>

namespace orv {

class TRandomMot
{
public:
    // ALongueurMax: at most that many letters (1: one letter "a" to "z"); 0 or below: no bound.
    // ALongueurMin: the word aims at more letters than that; 0: no lower bound. Bounds with no
    // whole number between them keep the upper one alone. A lower bound far above the mean makes
    // the draw long (callers pass 0).
    static QString GetMot(int32_t ALongueurMax, int32_t ALongueurMin = 0);
};

} // namespace orv
