#pragma once
// The errors the value containers raise from their inline code. They are raised out of line so
// that the containers' headers carry no message text: the texts live in ErreursConteneurs.cpp
// (values/conteneurs/Messages.h), and changing one recompiles that file alone.

namespace orv::conteneurs {

// ERangeError: an indexed read outside a container.
[[noreturn]] void LeverVerificationEtendue();
// EInvalidOperation: pairs copied or merged into an association that frees its values.
[[noreturn]] void LeverCopieAssociationProprietaire();

} // namespace orv::conteneurs
