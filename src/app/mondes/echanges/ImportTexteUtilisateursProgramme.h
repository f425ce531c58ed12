#pragma once
// The users list's text import in the program: the users' text import dialog over the text
// import's world of the open base (the remembered format, the file choosers, the progress box),
// changing the registered users base.

#include <functional>

namespace orv {

class TBaseXiOV;

// AActualiser run after an import, over ABase; false without the user's settings.
bool OuvrirImportTexteUtilisateursProgramme(TBaseXiOV& ABase, std::function<void()> AActualiser);

} // namespace orv
