#pragma once
// The names of an archive's entries on the way back to disk. A restored archive comes from
// outside: an entry whose name climbs out of the target folder ("..", an absolute path, a
// drive) is refused, and the base's old name is replaced by the new one only where it names the
// base (a path component that is the old name, or begins with it followed by "." or "_"), so
// that a short name such as "A" never changes unrelated names.
//
//   CheminEntreeSur(QStringLiteral("LYCEE/Lettres/a.rtf"))         -> "LYCEE/Lettres/a.rtf"
//   CheminEntreeSur(QStringLiteral("../../.bashrc"))               -> empty (refused)
//   RemplacerRadical(QStringLiteral("LYCEE_ancien.ORV"), "lycee", "Ecole") -> "Ecole_ancien.ORV"

#include <QString>

namespace orv {

// The entry's name with '/' as separator and no "." component; empty when the name is empty,
// absolute, names a drive or a share, or holds a ".." component.
QString CheminEntreeSur(const QString& ANomEntree);

// ANomEntree (separated by '/') with, in each component that is AAncien or begins with AAncien
// followed by "." or "_" (letter case ignored), that part replaced by ANouveau.
QString RemplacerRadical(const QString& ANomEntree, const QString& AAncien, const QString& ANouveau);

// The extension of a name, from its last "." in its last component (".orv"); empty when none.
QString ExtensionNom(const QString& ANom);

// The extension is one of a base (".orv" or ".smp"), letter case ignored.
bool EstExtensionBaseArchivee(const QString& AExtension);

} // namespace orv
