#pragma once
// The changes of a module that the module screens and the import of modules make through the
// module service of the open base, each answering a TStatut, or the new module's number (a
// service that raises, or answers an error, gives a failure carrying its reason; nothing is
// shown). No table cursor moves.
//
//   const TStatutOu<uint32_t> cree = CreerModule(nom);
//   if (!cree)
//       ...;  // the screen beeps and tells cree.Message()
//
// Threads: the user-interface thread only.

#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutOu.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

// Creates the module of that name (no code).
TStatutOu<uint32_t> CreerModule(TBaseXiOV& ABase, const QString& ALibelle);
// Creates the module (name, code).
TStatutOu<uint32_t> CreerModuleAvecCode(TBaseXiOV& ABase, const QString& ALibelle, const QString& ACode);
TStatut ModifierLibelleModule(TBaseXiOV& ABase, uint32_t ANumeroModule, const QString& ALibelle);
TStatut ModifierCodeModule(TBaseXiOV& ABase, uint32_t ANumeroModule, const QString& ACode);
// The owner (a user copy) of every module of the array; true at once for an empty array.
TStatut ModifierProprioModules(TBaseXiOV& ABase, const std::vector<uint32_t>& AModules, uint32_t ANumeroCopieUtilisateur);

} // namespace orv
