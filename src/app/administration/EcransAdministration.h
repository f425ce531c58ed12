#pragma once
// The screens of the user administration window's displays other than the users list, which
// the window makes by class name through the frame-class registry: the profiles and their
// rights, the assignments of users to profiles, the users of the open base. Each made screen
// takes the collaborators of the window it is placed in (the program's without one).
//
//   EnregistrerEcransAdministrationUtilisateurs();   // once, before the window makes a screen

#include <QString>

namespace orv {

inline const QString ClasseFicheProfilsUtilisateurs = QStringLiteral("TFicheProfilsUtilisateurs");
inline const QString ClasseFicheListesAffectationUtilisateurs = QStringLiteral("TFicheListesAffectationUtilisateurs");
inline const QString ClasseFicheGestionConflitsBase = QStringLiteral("TFicheGestionConflitsBase");

// Registers the three screens in the program's registry; again does no harm.
void EnregistrerEcransAdministrationUtilisateurs();

} // namespace orv
