#pragma once

namespace orv {

void InitialiserModule_users_fichier();

} // namespace orv
