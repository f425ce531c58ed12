#pragma once
// Joining and expanding paths. Paths use the platform's separator "/"; a path carries its own
// root when it is absolute, a network path ("//server/share" or "\\server\share") or begins
// with a drive ("C:"), and Make then keeps it as it is.
//
//   TPath::Make("/data", "base.orv")      // "/data/base.orv"
//   TPath::Make("/data", "/autre/x.orv")  // "/autre/x.orv"

#include <QString>

namespace orv {

class TPath
{
public:
    TPath() = delete;

    static constexpr char16_t VolumeSeparatorChar = u':';
    static constexpr char16_t PathSeparator = u';';

    static QString Make(const QString& ADirectory, const QString& AFileName, bool AExpand = false);
    // Relative paths are resolved against the current folder; "." and ".." are removed.
    static QString GetFullPath(const QString& APath);
    // An existing file or folder.
    static bool Exists(const QString& APath);
    // %NAME% replaced by the environment variable's value; unknown names are left as written.
    static QString SubstituerVariablesDEnvironnement(const QString& APath);
    // True when the path names its own root (absolute, network or drive).
    static bool ARacinePropre(const QString& APath);
};

} // namespace orv
