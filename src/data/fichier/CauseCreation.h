#pragma once
// The refusal of a file that could not be created, said by its cause first: a folder that takes
// no new file (read-only, or no right to write in it), a full disk; any other cause gives the
// plain "cannot create" message.
//
//   if (fd < 0)
//       throw ErreurCreationFichier(nom, errno);

#include "platform/rtl/Exception.h"

#include <QString>

namespace orv {

EFCreateError ErreurCreationFichier(const QString& ANomFichier, int AErrno);

} // namespace orv
