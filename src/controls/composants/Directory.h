#pragma once
// TDirectory: the folder operations of the program: create with the missing parents, copy a
// tree without ever overwriting, empty, delete, list, count, set read-only, and the system's
// special folders. Walks skip "." and ".." and never go through a symbolic link: a link is
// neither copied, counted, listed as a folder nor made read-only, and emptying a folder
// removes the link itself, never what it points to. Failures are told by the results only;
// a missing folder is an empty one. Filters are file-name patterns; "*.*" matches every name,
// with or without a dot.
//
//   TDirectory::CopyDirectory(source, cible, false, [&](uint32_t n) { progression->Progresser(n); });

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace orv {

// Told of each file copied (with 1); the caller adapts it to its progress window.
using TProgressionCopie = std::function<void(uint32_t AVariation)>;

class TDirectory
{
public:
    TDirectory() = delete;

    // True when APath is not empty, was created (with its parents) and exists afterwards.
    static bool CreateDirectory(const QString& APath);
    // Copies the files and sub-folders (those not beginning with ".") of APath into APathDest.
    // A file already there is kept. Empty folders are made again only with
    // AAvecRecopieDesRepertoireVide. False when a copy or a creation failed.
    static bool CopyDirectory(const QString& APath, const QString& APathDest, bool AAvecRecopieDesRepertoireVide,
                              const TProgressionCopie& AProgression = {});
    // Deletes the entries of APath matching AFiltre (folders with their content); stops with
    // false at the first failure.
    static bool DeleteContent(const QString& APath, const QString& AFiltre);
    // Removes the folder, its content first with ARecursive; false when the folder stays.
    static bool Delete(const QString& APath, bool ARecursive);
    // Follows links.
    static bool Exists(const QString& APath);
    // The names of the sub-folders not beginning with ".".
    static QStringList GetDirectories(const QString& APath);
    // The names of the files matching AMasque, and, unless AQueLesFichiers, of the sub-folders
    // matching it that do not begin with ".".
    static QStringList GetFiles(const QString& APath, const QString& AMasque, bool AQueLesFichiers);
    // The files of APath itself.
    static int FilesCount(const QString& APath);
    // The files of APath matching AFiltre, and every file of its sub-folders that do not begin
    // with ".".
    static int AllFilesCount(const QString& APath, const QString& AFiltre);
    // The system's special folder numbered as the Windows shell numbers them (CSIDL); empty for
    // a number this system has no folder for. AHandle is accepted for the callers' sake.
    static QString SpecialFolder(int ACSIDL_Folder, uint32_t AHandle = 0);
    // Sets or clears the write permissions of the files matching AFiltre, in the sub-folders
    // too; stops with false at the first failure.
    static bool SetReadOnly(const QString& APath, bool AReadOnly, const QString& AFiltre);
};

} // namespace orv
