#pragma once
// The stand-in for opening a file "with the other writers denied": an open-file-description
// write lock over the whole file. Every writer of the program takes it, so a second writer of
// the same file (in this process or another) is refused while the first holds it; readers are
// not affected. The lock goes with the file's closing.

class QFile;

namespace orv {

// Locks the open AFichier against other writers; false when another writer holds it.
bool VerrouillerContreEcrivains(QFile& AFichier);

} // namespace orv
