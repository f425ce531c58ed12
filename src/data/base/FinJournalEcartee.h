#pragma once
// Whether the last reading of a base dropped the unreadable end of one of its files' journal:
// the commits in it are not in the base, the bytes were kept beside it (or stay in the file),
// and the copies made before this run may be the user's way back to them.
//
//   if (FinJournalEcartee(*netBase)) ... tell the user, keep the automatic save's copy

namespace orv {

class TNetBase;

bool FinJournalEcartee(const TNetBase& ANetBase);

} // namespace orv
