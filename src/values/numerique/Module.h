#pragma once
// Start-up of the numeric values library: declares the short strings, enciphered logins and
// passwords to the registries of comparers, serialisers and string representations by type.
// Idempotent.

namespace orv {

void InitialiserModule_values_numerique();

} // namespace orv
