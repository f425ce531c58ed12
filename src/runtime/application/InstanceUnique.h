#pragma once
// The single-instance test of the program: an instance slot is a lock file named after the
// instance, held for the life of the process, plus a local socket of the same name through which
// a later start asks the running instance to bring its window forward. Both lie in the user's own
// runtime folder (mode 0700): another user can neither plant a lock there nor answer in place of
// the running instance. Instances are thus counted per user.
//
//   if (TesterInstanceUnique("Orvanel", QString()))   // true: another instance holds the slot
//       ...

#include <QString>

namespace orv {

// True when another instance holds the slot of that name (its window has then been asked to
// come forward); false when this process has just taken the slot. Without a name, the last
// path component of the application's name is used. The window class is not used here.
bool TesterInstanceUnique(const QString& ANom, const QString& AClasseFenetre);

// The same test telling a slot that could not be made (no folder for it) apart from a free one;
// TesterInstanceUnique counts both as no other instance.
enum class TypeEtatInstance : unsigned char { Libre, Occupee, Impossible };
TypeEtatInstance TesterInstance(const QString& ANom, const QString& AClasseFenetre);

// Who holds the slot of that name, in French, for the message that refuses a start ("le
// processus 4242 (orvanel) sur le poste « salle-b12 »"), as its lock file records it; a lock that
// cannot be read says so. Empty when nobody holds it.
QString DetenteurInstance(const QString& ANom);

// Where the lock files and sockets go (the user's runtime folder by default); an empty folder puts
// the default back.
void DefinirRepertoireInstances(const QString& ARepertoire);
// Gives back every slot this process holds (tests, program end).
void LibererInstancesUniques();

} // namespace orv
