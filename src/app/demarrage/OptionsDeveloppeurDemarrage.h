#pragma once
// The developer option files read at start-up, before anything reads the options: the
// libraries' first ("Options Librairies.xml"), since the program's debug switches and the course
// grids' colours follow its debug switch, then the options common to the maker's programs, then the printing options (both off in a run
// of automatic tests).
// A file that cannot be read leaves the options as they were (the log says why).
//
// Threads: the user-interface thread only.

namespace orv {

void ChargerOptionsDeveloppeur();

} // namespace orv
