#pragma once
// Lets the application process its pending events from inside a long operation that holds the
// user-interface thread (the resolution of failures, place-and-arrange, the rearrangement), so
// that the progress window repaints and its interruption button can be read.
//
// Two optional process-wide hooks run around the processing: the application installs them to
// save and restore what event handlers may move (a table cursor, the current selection).
//
//   DefinirCrochetsMessagesEnAttente([] { sauver(); }, [] { restaurer(); });
//   TraiterMessagesEnAttente();                       // between two steps of a long operation
//   DefinirCrochetsMessagesEnAttente({}, {});         // no hooks
//
// Without an application object (a command-line tool before its start) nothing is processed;
// the hooks still run.

#include <functional>

namespace orv {

using TCrochetMessagesEnAttente = std::function<void()>;

void DefinirCrochetsMessagesEnAttente(TCrochetMessagesEnAttente AAvant, TCrochetMessagesEnAttente AApres);

void TraiterMessagesEnAttente();

} // namespace orv
