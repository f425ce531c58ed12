#pragma once
// LireFichierOrdinaire: the bytes of a file named by the user or a document, read whole only
// when it is a regular file of at most a bound. The size a device or a pipe reports says nothing
// of what it gives (/dev/zero reports 0 and never ends, a FIFO blocks its opening until a writer
// comes), so the file is opened without waiting, checked by fstat, and read up to the bound plus
// one byte.
//
//   TStatutOu<QByteArray> octets = LireFichierOrdinaire(chemin, 16 * 1024 * 1024);
//   if (!octets) ... octets.Statut().Message() ...   // French: not a file, too large, unreadable

#include "platform/rtl/StatutOu.h"

#include <QByteArray>
#include <QString>

namespace orv {

[[nodiscard]] TStatutOu<QByteArray> LireFichierOrdinaire(const QString& AChemin, qint64 ATailleMax);

} // namespace orv
