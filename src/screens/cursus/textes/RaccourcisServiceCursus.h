#pragma once
// The changes of a cursus that the cursus screens make through the cursus service of the open
// base, each answering a TStatut, or the new cursus's number (a service that raises, or answers
// an error, gives a failure carrying its reason; nothing is shown).
//
//   if (!ModifierLibelleCursus(cursus, nom))
//       ...;  // the screen beeps and tells the refusal
//
// Threads: the user-interface thread only.

#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutOu.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

// Creates the cursus (name, code): its number; the cursus cursor stays where it was.
TStatutOu<uint32_t> CreerCursus(TBaseXiOV& ABase, const QString& ALibelle, const QString& ACode);
TStatut ModifierLibelleCursus(TBaseXiOV& ABase, uint32_t ANumeroCursus, const QString& ALibelle);
TStatut ModifierCodeCursus(TBaseXiOV& ABase, uint32_t ANumeroCursus, const QString& ACode);
// The owner (a user copy) of every cursus of the array; true at once for an empty array.
TStatut ModifierProprioCursus(TBaseXiOV& ABase, const std::vector<uint32_t>& ACursus, uint32_t ANumeroCopieUtilisateur);

} // namespace orv
