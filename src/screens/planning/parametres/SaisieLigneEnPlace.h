#pragma once
// An in-place input: a line editor laid over a rectangle of a control, run until the user
// validates it (Enter), cancels it (Escape) or leaves it. Escape is kept by the input, so the
// dialog or page under it stays open. The editor is named "SaisieEnPlace" for the tests.
//
//   if (std::optional<QString> t = SaisirTexteEnPlace(liste->viewport(), rect, nom, 30)) ...

#include <QRect>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace orv {

// AAccepter, when given, refuses a text that cannot be validated (the input stays open).
std::optional<QString> SaisirTexteEnPlace(QWidget* AParent, const QRect& ARect, const QString& AInitial,
                                          int ALongueurMax,
                                          const std::function<bool(const QString&)>& AAccepter = {});

} // namespace orv
