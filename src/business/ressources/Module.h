#pragma once

namespace orv {

// Start-up of the resource, group and room rules: the libraries below them, then the refusals
// of the room service known by name. Idempotent.
void InitialiserModule_business_ressources();

} // namespace orv
