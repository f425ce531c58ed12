#pragma once
// Paths of external files. A base names its files by paths relative to the folder of their kind
// ("1207\cours1.pdf"): the base keeps "\" as the separator in its data, the file system sees
// "/". Those paths come from the base, which comes from colleagues and from the network, so
// they are confined: a path is joined to its root only when it is relative, has no ".."
// component and no control character, passes through no symbolic link below the root, and
// lands under the root.
//
//   JoindreSousRacine("/bases/Lycee/Lettres types", "modeles\\absence.rtf")
//       // "/bases/Lycee/Lettres types/modeles/absence.rtf"
//   JoindreSousRacine(racine, "..\\..\\etc\\passwd")   // failed, saying why

#include "platform/rtl/StatutOu.h"

#include <QString>

namespace orv {

// The stored form ("\") as the file system's ("/"), and back.
QString CheminRelatifEnSysteme(const QString& ARelatif);
QString CheminRelatifEnDonnee(const QString& ARelatif);

// The relative path checked and normalised, in the file system's form ("." and empty parts
// dropped; never empty): failed, saying why, for an empty path, an absolute one (leading
// separator, drive, network path), one with a ".." part or a control character.
TStatutOu<QString> NormaliserCheminRelatif(const QString& ARelatif);

// The root joined with the checked relative path. Failed, saying why, when the path is refused,
// when the root is empty, or when an existing part of the path below the root (the file
// included) is a symbolic link.
TStatutOu<QString> JoindreSousRacine(const QString& ARacine, const QString& ARelatif);

// The path of a file relative to the root, in the stored form; empty when the file does not lie
// strictly under the root (the prefix is checked, not only its length).
QString CheminRelatifSousRacine(const QString& AChemin, const QString& ARacine);

// The root in its compared form: absolute, "." and ".." resolved, no trailing separator.
QString RacineNormalisee(const QString& ARacine);

} // namespace orv
