#pragma once
// The open timetable base as the start-up and the base-file manager reach it: a process-wide
// reference to its in-memory base, kept up to date with the program's table variables when bases
// open and close (TMajGlobalesTablesXi::AjouterBaseXi(0, VariableBaseXiOV())), and its tables
// found by class. Everything below them is handed the base it works on instead.

#include <QString>

namespace orv {

class TBaseXi;
class TXiClientServeur_;

// The in-memory base of the open timetable base, none when no base is open.
TBaseXi* BaseXiOuverte();
// The variable itself, for the program's table variables (and tests).
TBaseXi*& VariableBaseXiOV();

// The table of the open base whose class, or one of its ancestors, is named ANomClasse
// ("TXiEleve"); none when no base is open or it has no such table (see TableParClasse).
TXiClientServeur_* TableOuverte(const QString& ANomClasse);

} // namespace orv
