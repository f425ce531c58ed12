#pragma once
// Start-up of the users list's imports: the program's directory and text imports of users answer
// IImportsUtilisateurs in the extension dictionary (the list's "Import LDAP" and text import
// buttons enabled). Withdrawn at shut-down.

namespace orv {

void EnregistrerImportsUtilisateurs();
void RetirerImportsUtilisateurs();

} // namespace orv
