#pragma once
// The names the base-file manager derives from a base file's name: the backup kept before every
// save ("_ancien" before the extension), the versioned name kept while a base of an older version
// is converted ("_V_" and the version's numbers), and the filters of the file dialogs.
//
//   NomSauvegardeAncien("/b/lycee.orv")                      // "/b/lycee_ancien.orv"
//   NomVersionne("/b/lycee.orv", TypeVersion::FaireVersion(8, 0, 2, 0))   // "/b/lycee_V_8_0_2.orv"

#include "core/objet/TypeVersion.h"

#include <QString>

namespace orv {

inline const QString ExtensionBase = QStringLiteral(".orv");
inline const QString ExtensionBaseAncienne = QStringLiteral(".smp");
inline const QString SuffixeAncien = QStringLiteral("_ancien");

// The name with ASuffixe inserted before the extension; a name without folder is made whole.
QString InsererAvantExtension(const QString& ANomFichier, const QString& ASuffixe);
QString NomSauvegardeAncien(const QString& ANomFichier);
QString NomVersionne(const QString& ANomFichier, const TypeVersion& AVersion);
// The base name a backup name stands for ("x_ancien.orv" gives "x.orv", letter case ignored), empty
// for another name.
QString OriginalDeLaSauvegarde(const QString& ANomFichier);
// The extension with its dot, in lower case ("" for none).
QString ExtensionMinuscule(const QString& ANomFichier);
// The name with its extension replaced by AExtension (added when it has none).
QString ChangerExtension(const QString& ANomFichier, const QString& AExtension);

// "Bases (*.orv)|*.orv" and the same with the old ".smp" bases for opening and converting.
QString FiltreBases();
QString FiltreBasesEtAnciennes();

} // namespace orv
