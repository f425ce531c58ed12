#pragma once
// The changes of a module that the module screens and the import of modules make through the
// module service of the open base, each answering a TStatut (a service that raises, or answers
// an error, gives a failure carrying its reason; nothing is shown).
//
//   uint32_t cree = 0;
//   if (!CreerModule(nom, cree))
//       ...;  // the screen beeps and tells the refusal
//
// Threads: the user-interface thread only.

#include "platform/rtl/Statut.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

// Creates the module of that name (no code); ANumero receives it (0 on failure).
TStatut CreerModule(const QString& ALibelle, uint32_t& ANumero);
// Creates the module (name, code); the new module becomes the current article of the module
// table. ANumero receives it (0 on failure).
TStatut CreerModuleAvecCode(const QString& ALibelle, const QString& ACode, uint32_t& ANumero);
TStatut ModifierLibelleModule(uint32_t ANumeroModule, const QString& ALibelle);
TStatut ModifierCodeModule(uint32_t ANumeroModule, const QString& ACode);
// The owner (a user copy) of every module of the array; true at once for an empty array.
TStatut ModifierProprioModules(const std::vector<uint32_t>& AModules, uint32_t ANumeroCopieUtilisateur);

} // namespace orv
