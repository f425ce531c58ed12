#pragma once
// A table of a timetable base found by its class: the wrappers that make a created article
// current, or read the current article, name its table by class ("TXiEleve") and find it in the
// base they are handed.

#include <QString>

namespace orv {

class TBaseXi;
class TXiClientServeur_;

// The table of ABase whose class, or one of its ancestors, is named ANomClasse ("TXiEleve",
// "TXiPays_Base"); none when the base has no such table.
TXiClientServeur_* TableParClasse(TBaseXi& ABase, const QString& ANomClasse);

} // namespace orv
