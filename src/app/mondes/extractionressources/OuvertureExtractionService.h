#pragma once
// Opens the service extraction dialog over the open base while the services display is shown:
// its lists offer the base's subjects, teachers, diplomas and rooms, and its actions go to the
// services display's action table, which the dialog's OK recomputes. Nothing without a services
// display.
//
//   OuvrirExtractionServiceProgramme(base, fenetre);

class QWidget;

namespace orv {

class TBaseXiOV;

// False when no services display is there to take the actions.
bool OuvrirExtractionServiceProgramme(TBaseXiOV& ABase, QWidget* AFenetre);

} // namespace orv
