#pragma once
// The run-time state of the server profiles that the users file does not keep (loaded, in
// service, the counters of the server edition), passed with the users base to a client:
//
//   i32 0x01020304   u32 number of profiles
//   per profile in article order: u32 ident, Charge, EnService, two reserved booleans (a byte
//   each), the four counter blocks of ten i32 the file does not keep, the block of seven i32,
//   the reserved date-time (8 bytes)
//
// Reading checks the marker and that the count is the table's own, so a block never runs past
// what the table can take; an entry whose ident names no profile is read and ignored.

namespace orv {

class TXiProfilServeur;
struct IFormatter;

void SerialiserDonneesMemoireProfils(IFormatter* AFormatter, TXiProfilServeur* AProfils);
// Raises EExceptionLectureStream ("décalage", "décalage entre nombre d'articles").
void DeserialiserDonneesMemoireProfils(IFormatter* AFormatter, TXiProfilServeur* AProfils);

} // namespace orv
