#pragma once
// The kind names of the XML test bases' containers: the correspondence's type names, which are
// also the element names of the document.

#include <QString>

namespace orv::GenresBaseXML {

inline QString Classe() { return QStringLiteral("Classe"); }
inline QString Partition() { return QStringLiteral("Partition"); }
inline QString Groupe() { return QStringLiteral("Groupe"); }
inline QString Option() { return QStringLiteral("Option"); }
inline QString TD() { return QStringLiteral("TD"); }
inline QString Matiere() { return QStringLiteral("Matiere"); }
inline QString Ponderation() { return QStringLiteral("Ponderation"); }
inline QString Professeur() { return QStringLiteral("Professeur"); }
inline QString Salle() { return QStringLiteral("Salle"); }
inline QString GroupeSalle() { return QStringLiteral("GroupeSalle"); }
inline QString Typologie() { return QStringLiteral("Typologie"); }
inline QString Cours() { return QStringLiteral("Cours"); }
// A kind of course resource no container serves: its numbers translate to 0.
inline QString PartieDivision() { return QStringLiteral("PartieDivision"); }
// No container serves the sites nor the alternations: their numbers translate to 0.
inline QString Site() { return QStringLiteral("Site"); }
inline QString Alternance() { return QStringLiteral("Alternance"); }
// No container serves the disciplines: every discipline number translates to 0.
inline QString Discipline() { return QStringLiteral("Discipline"); }

} // namespace orv::GenresBaseXML
