#pragma once
// The creation row of a list entered from the program: a screen that has just made a parent
// item (a family, a partition) lets the user type its first child at once in the list beside.

namespace orv {

class TOzMStringList;

// Posts a left click in the middle of the list's second row, its creation row; it lands once
// the caller's own in-place input has ended and the event loop runs again. Nothing when the list
// is gone by then.
void CliquerLigneCreationPlusTard(TOzMStringList& AListe);

} // namespace orv
