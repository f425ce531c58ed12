#pragma once
// Start-up of the users list's imports: the program's directory and text imports of users answer
// IImportsUtilisateurs in the extension dictionary (the list's "Import LDAP" and text import
// buttons enabled) over the base ABase answers (null between bases: the imports do nothing).
// Withdrawn at shut-down.

#include <functional>

namespace orv {

class TBaseXiOV;

void EnregistrerImportsUtilisateurs(std::function<TBaseXiOV*()> ABase);
void RetirerImportsUtilisateurs();

} // namespace orv
