#pragma once
// The place of a scheduled task: the folder and the file name a base's task settings name for an
// unattended export or import. The base carries them, and a base comes from colleagues and
// archives as well as from this machine's user: a task writes or renames only in a place the
// user confirmed on this machine (the program keeps those in the user's own settings, keyed by
// the base's file), and its file name is a plain name of the folder.
//
//   contexte.LieuConfirme = [](const QString& ADossier, const QString& AFichier) { ... };
//   if (!NomFichierTacheValide(nom)) ... refused ...

#include <QString>

#include <functional>

namespace orv {

// Whether the user confirmed that folder and file name (an empty name: the folder alone) for
// the base's tasks on this machine. An empty function confirms nothing.
using TLieuConfirme = std::function<bool(const QString& ADossier, const QString& AFichier)>;

// A plain file name of a folder: not empty, no folder separator, no leading dot (".", "..", a
// hidden file such as ".bashrc") nor leading blank, no control character.
[[nodiscard]] bool NomFichierTacheValide(const QString& ANom);

// Whether the task may use the place: a confirmation given and answering yes.
[[nodiscard]] bool LieuTacheConfirme(const TLieuConfirme& ALieuConfirme, const QString& ADossier,
                                     const QString& AFichier);

// The refusals, in French.
QString MsgLieuTacheNonConfirme(const QString& ADossier, const QString& AFichier);
QString MsgNomFichierTacheInvalide(const QString& ANom);

} // namespace orv
