#pragma once
// What the frames of the print dialogs listen to on their controls beyond the controls' own
// events: a left-button release (the read-only value boxes open their in-place editor on it), the
// focus coming and going, a double click.
//
//   SurRelachementGauche(EditMargeHaut, [this] { SaisirMarge(CoteMarge::Haut); });
//
// Threads: the user-interface thread only.

#include <functional>

class QWidget;

namespace orv {

void SurRelachementGauche(QWidget* AControle, std::function<void()> AAction);
void SurFocus(QWidget* AControle, std::function<void(bool AEntree)> AAction);
void SurDoubleClic(QWidget* AControle, std::function<void()> AAction);

} // namespace orv
