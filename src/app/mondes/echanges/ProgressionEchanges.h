#pragma once
// An exchange's work run behind the skinned progress window (a percentage bar) titled ATitre: the
// work gets the window (null when none could be made), which is hidden when the work ends, also
// when it raises.
//
//   AvecProgressionEchange(QString(), [&](IProgression* AProgression) { exporter(AProgression); });
//
// Threads: the user-interface thread only.

#include <QString>

#include <functional>

namespace orv {

struct IProgression;

void AvecProgressionEchange(const QString& ATitre, const std::function<void(IProgression*)>& ATravail);

} // namespace orv
