#pragma once
// Whether the program runs from a local disk: a program started from a network file system never
// looks for updates (an update would replace the files of every workstation that shares them).
//
//   if (!ProgrammeSurDisqueFixe(QCoreApplication::applicationDirPath())) return false;

#include <QString>

#include <cstdint>

namespace orv {

// The file-system kinds (statfs f_type) that are shares of another machine.
bool EstSystemeDeFichiersReseau(int64_t ATypeSysteme);
// False for a folder on a network file system or whose file system cannot be read.
bool ProgrammeSurDisqueFixe(const QString& ADossier);

} // namespace orv
