#pragma once
// Questions about files: times, size, exact spelling, identical content, write rights in a
// folder, and unique temporary names. No operation raises: questions answer 0, false or an empty
// name when there is no answer, and Delete answers a TStatut carrying the system's message.

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Statut.h"

#include <QString>

#include <cstdint>

namespace orv {

class TFile
{
public:
    TFile() = delete;

    // Local date-time; 0 when the file is not found. Where the file system keeps no creation
    // time, the time of the last change of the file's status stands in for it.
    static TDateTime CreationTime(const QString& APath);
    static TDateTime LastWriteTime(const QString& APath);
    // Deletes a file; a link (to a folder as well) is removed itself, never its target.
    static TStatut Delete(const QString& APath);
    // An existing file (links followed); folders are not files.
    static bool Exists(const QString& APath);
    // Same size and same bytes.
    static bool SameFile(const QString& APath1, const QString& APath2);
    // The path with the file name spelled as on disk; empty when no entry of the folder
    // matches without regard to case.
    static QString ExactFileCase(const QString& APath);
    static int64_t GetSize(const QString& APath);
    static QString ExpandName(const QString& APath);
    // Characters among \ / : * ? " < > | and AExtraIllegal replaced by AReplaceTo.
    static QString ReplaceIllegalChars(const QString& APath, QChar AReplaceTo = QLatin1Char('_'),
                                       const QString& AExtraIllegal = QString());
    // Sets the creation time where the file system allows it; does nothing otherwise.
    static void ModifierDateDeCreationDuFichier(const QString& ANomFichier, TDateTime ADateCreation);
    // Creates and deletes a file with a fresh unique name in the folder.
    static bool DroitReelDEcrireDansRepertoire(const QString& APathRep);
    static bool EstCheminUNC(const QString& APathRep);
    // Creates a new, empty file with a unique name in APathRep (the temporary folder when
    // empty), beginning with APrefixe and ending with AExtension (".tmp" when empty), and
    // answers its path; empty when it cannot be created. The name is reserved by the creation
    // itself, so no other process can take it in between.
    static QString NomFichierTemporaire(const QString& APathRep, const QString& APrefixe,
                                        const QString& AExtension = QString());
};

} // namespace orv
