#pragma once
// What every person panel does to a text typed or given: the characters below 33 (spaces,
// tabs, line breaks and other control characters) dropped at both ends.

#include <QString>

class QFont;
class QWidget;

namespace orv {

// (Named apart from the import engine's trimming, which the program links beside it.)
QString RognerTextePersonne(const QString& ATexte);

// The width of N capital "W" letters in the font: how the panels size a field for N characters.
int LargeurCaracteres(const QFont& APolice, int ANombre);

// The hint of a text that offers a context menu and an edit: both joined by a line break when
// both are given, else the one given.
QString JoindreBulles(const QString& AMenu, const QString& AEdition);

} // namespace orv
