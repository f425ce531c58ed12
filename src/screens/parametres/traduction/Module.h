#pragma once

namespace orv {

// The label customisation's resource strings bound to their names.
void InitialiserModule_screens_parametres_traduction();

} // namespace orv
