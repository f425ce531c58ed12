#pragma once
// Files written whole or not at all (copies of a base, the automatic save, a kept journal end):
// the content goes to a hidden temporary in the target's folder (".<name>.<GUID>.tmp"), is
// flushed, and only then renamed over the target, whose folder is flushed in turn. Until the
// rename the former file under the target's name (a previous copy) stays as it was; a failure
// at any step leaves it so and removes the temporary.
//
//   EcrireFichierEntier(cible, flux, flux.GetSize(), 0600);    // raises on failure
//   if (!FichierEntierPossible(cible)) ...                     // asks, changes nothing

#include <QString>

#include <cstdint>

namespace orv {

class TStream;
class TSystemeFichiers;

// The hidden temporary of a target: ".<name>.<GUID>.tmp" in the target's folder.
QString NomTemporaireDe(const QString& ACible);

// Writes ATaille bytes of ASource, from its position, to ACible as above. The file is created
// with AModeMaximal less the user's umask: never wider than that (a copy of a private base stays
// private). Raises EFCreateError when the temporary cannot be created or renamed, EWriteError
// when the content cannot be written whole or flushed; ACible is then untouched.
void EcrireFichierEntier(const QString& ACible, TStream& ASource, int64_t ATaille, unsigned AModeMaximal,
                         TSystemeFichiers* AFichiers = nullptr);

// Whether EcrireFichierEntier could put a file at ACible: its folder takes a new file (a probe,
// created and removed at once), and what stands at ACible, if anything, is a file that may be
// opened for writing under a base's sharing (nobody else holds it). ACible is not changed.
bool FichierEntierPossible(const QString& ACible, TSystemeFichiers* AFichiers = nullptr);

} // namespace orv
