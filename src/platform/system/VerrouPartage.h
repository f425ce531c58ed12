#pragma once
// TVerrouPartage: the sharing modes of files (deny none, deny write, exclusive) between the
// processes of this program, over open-file-description locks (fcntl F_OFD_SETLK).
//
// Each opener takes shared locks on four reserved bytes far beyond any data of the file, one
// per access it holds (read, write) and one per access it refuses to others (read, write). An
// opening is refused, like a sharing violation, when it asks for an access that another opener
// refuses, or refuses an access that another opener holds:
//
//   int fd = ::open(nom, O_RDWR | O_CLOEXEC);
//   if (TVerrouPartage::Poser(fd, TypeAccesPartage::LectureEcriture, TypeRefusPartage::Ecriture)
//       == TypeResultatVerrou::Conflit) { ::close(fd); /* in use elsewhere */ }
//   ...
//   ::close(fd);    // the locks go with the open file description
//
// The locks are advisory: they hold between the processes of this program only (and between two
// openings inside one process), not against other programs. Taking the locks and checking for
// conflicts are two steps: two openers racing may both be refused, never both accepted.

#include <cstdint>

namespace orv {

enum class TypeAccesPartage : uint8_t { Lecture, LectureEcriture };
// What an opener refuses to the others: nothing, writing, or everything.
enum class TypeRefusPartage : uint8_t { Aucun, Ecriture, Tout };
enum class TypeResultatVerrou : uint8_t { Pose, Conflit, Erreur };

// What the other openers of a file hold, as far as their locks tell.
struct TypeOuvertureAutrui
{
    bool Ecriture = false;       // one of them writes
    bool RefusEcriture = false;  // one of them refuses writing to the others
    bool RefusLecture = false;   // one of them holds the file alone
};

class TVerrouPartage
{
public:
    TVerrouPartage() = delete;

    // The first reserved byte; the four bytes from it carry the locks.
    static constexpr int64_t PositionReservee = 0x7FFFFFFF00000000LL;

    // Takes the locks of an opener of that access and sharing on the open file description
    // AHandle. Pose: taken; Conflit: another opener's access or sharing forbids it (nothing kept);
    // Erreur: the system refused the locks (AErrno receives errno; nothing kept).
    static TypeResultatVerrou Poser(int AHandle, TypeAccesPartage AAcces, TypeRefusPartage ARefus,
                                    int* AErrno = nullptr);
    // What the openers other than AHandle hold (after a conflict, to say why).
    static TypeOuvertureAutrui DecrireAutrui(int AHandle);
    // Releases the reserved locks of AHandle (closing the handle does it as well).
    static void Lever(int AHandle);
};

} // namespace orv
