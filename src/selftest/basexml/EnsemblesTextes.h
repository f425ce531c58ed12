#pragma once
// The text forms of number sets in the XML test bases, the anonymisation of names and the
// orders in which a failure search writes resources. Free functions without state; the random
// order draws from the run time's one generator (platform/rtl/Random.h), so a shuffled search
// replays from its seed.
//
//   EnsembleVersTexte({1, 2, 3, 5, 7, 8})           == "1..3,5,7..8"
//   EnsemblesVersTexte({{5, 7}, {5, 7}, {5, 7}, {}, {9}}) == "(0..2; 5,7), (4; 9)"
//   Rot13("Abc-xyz")                                == "Nop-klm"
//
// Reading refuses what the writer never produces (an empty item as in "1,2,", a range left open
// as in "3..", a number past 32 bits) and a set of more than 65,536 values (no real base's set
// holds so many; "0..4294967295" would expand to four billion) with EConvertError naming the text.

#include "values/conteneurs/EnsembleCardinal.h"
#include "values/conteneurs/MappingCardinalCardinal.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace orv {

using TCardinalDynArray = std::vector<uint32_t>;
// Entry k is the set of key k.
using TEnsemblesCardinal = std::vector<EnsembleCardinal>;

QString Rot13(const QString& ATexte);
TCardinalDynArray TableauUnElement(uint32_t AValeur);

// Runs of consecutive numbers as "first..last", lone numbers alone, separated by ",".
QString EnsembleVersTexte(const EnsembleCardinal& AEnsemble);
EnsembleCardinal TexteVersEnsemble(const QString& ATexte);

// Keys with equal non-empty sets in one group "(keys; values)", groups separated by ", ".
QString EnsemblesVersTexte(const TEnsemblesCardinal& AEnsembles);
// Adds the groups of the text to AEnsembles (not emptied first), lengthening it as needed.
void TexteVersEnsembles(const QString& ATexte, TEnsemblesCardinal& AEnsembles);

// The names at the positions of the set (from 0), joined by ", ".
QString EnsembleVersNoms(const EnsembleCardinal& AEnsemble, const QStringList& ANoms);
// The first position of each name of the text (cut at ",", blanks dropped); unknown names are
// passed over.
EnsembleCardinal NomsVersEnsemble(const QString& ATexte, const QStringList& ANoms);

bool ChaineDansTableau(const QString& ATexte, const QStringList& ATableau);

// 0 to ACount - 1, in order when AIdentite, else shuffled (Fisher–Yates over Random).
TCardinalDynArray Permutation(uint32_t ACount, bool AIdentite);

// The mapped values of the set's numbers (a number that is no key gives 0).
EnsembleCardinal TraduireEnsemble(const MappingCardinalCardinal& AMapping, const EnsembleCardinal& AEnsemble);
// k -> ASecond(APremier(k)) for every key of APremier, with inverse lookup.
MappingCardinalCardinal ComposerMappings(const MappingCardinalCardinal& APremier, const MappingCardinalCardinal& ASecond);

} // namespace orv
