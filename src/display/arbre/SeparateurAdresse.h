#pragma once
// Hands the tree's splitting of dotted addresses to the application object, which then parses
// the addresses that menus and the command line give.

namespace orv {

void InstallerSeparateurAdresse();

} // namespace orv
