#pragma once
// INetFormatterJournal: a formatter whose journal of commands is written and read commit by
// commit. A commit's records are written as one whole that a reader recognises (a frame with its
// length and a checksum), so that a commit cut short by a crash is dropped whole, never half
// applied; and the reader tells a damaged end of the journal (the bytes after the last whole
// record) from a record in the middle that does not parse.
//
//   std::vector<IPtr<IInterface>> commandes;
//   int64_t queue = -1;
//   while (journal->LireCommit(commandes, queue) == TypeLectureCommit::Commit)
//       ... replay commandes ...
//   // TypeLectureCommit::QueueIllisible: nothing whole from byte `queue` on

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"

#include <cstdint>
#include <vector>

namespace orv {

enum class TypeLectureCommit : uint8_t {
    // Nothing follows.
    Fin,
    // One commit read: its commands, every record checked whole before any is given.
    Commit,
    // The bytes from the position given on are no whole record (a write cut short, stray bytes).
    QueueIllisible
};

struct INetFormatterJournal : virtual IInterface
{
    ORV_INTERFACE("{2C75B989-8F62-4F0D-8E79-D4A5EC5D1D7D}")
    // Appends the commands of one commit at the end of the stream as one whole.
    virtual void EcrireCommit(const std::vector<IInterface*>& ACommandes) = 0;
    // Reads the next commit. A record that is whole but does not parse raises
    // EExceptionLectureStream naming its offset. On QueueIllisible the stream stays at
    // APositionQueue.
    virtual TypeLectureCommit LireCommit(std::vector<IPtr<IInterface>>& ACommandes, int64_t& APositionQueue) = 0;
};

} // namespace orv
