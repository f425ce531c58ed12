#pragma once
// The group-name dialog of the course sheet's grouping commands ("Saisissez le nom du groupe"):
// the floating course sheet is hidden, the name asked starting from the one given.
//
//   const QString nom = SaisirNomGroupe(QString(), &ficheCours);   // empty: cancelled
//
// Threads: the user-interface thread only.

#include <QString>

namespace orv {

class IFenetreFicheCours;

// The name typed when the user confirms; empty otherwise. AFiche, when given, is hidden first.
QString SaisirNomGroupe(const QString& ANomInitial, IFenetreFicheCours* AFiche);

} // namespace orv
