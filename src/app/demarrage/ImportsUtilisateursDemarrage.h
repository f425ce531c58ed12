#pragma once
// Start-up of the users list's imports: the program's directory import of users answers
// IImportsUtilisateurs in the extension dictionary (the list's "Import LDAP" button enabled); the
// text import, which comes later, tells that it is not available. Withdrawn at shut-down.

namespace orv {

void EnregistrerImportsUtilisateurs();
void RetirerImportsUtilisateurs();

} // namespace orv
