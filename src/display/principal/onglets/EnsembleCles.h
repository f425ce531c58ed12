#pragma once
// The set of display keys a work group hands to a tab: sorted, without duplicates, whatever the
// order in which the keys were added.

#include <QString>

#include <initializer_list>
#include <set>

namespace orv {

using TEnsembleCles = std::set<QString>;

TEnsembleCles EnsembleCles(std::initializer_list<const char*> ACles);

// The key a tab opens on: the first in ordinal order, except that "GRILLEOZMNG" comes before
// every key beginning with "GRILLEI", so that a timetable is preferred to an unavailability
// grid. Empty for an empty set.
QString PremiereCle(const TEnsembleCles& AEnsemble);

} // namespace orv
