#pragma once

namespace orv {

void InitialiserModule_users_locaux();

} // namespace orv
