#pragma once
// The tour's preparation of the booking requests: on the open copy, its first request made the
// connected user's own (and extracted, and in his own extraction), committed in the copy, and his
// request list set to show every state and every recipient; so that the request list and the
// follow-up list a request and their prints have one to print. A copy without request, or
// without an open base, is a failure.
//
//   ABilan.Echecs << DonnerDemandeAInvite();
//
// Threads: the user-interface thread only.

#include <QStringList>

namespace orv {

// The failures (none when the request was given).
QStringList DonnerDemandeAInvite();

} // namespace orv
