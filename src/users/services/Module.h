#pragma once

namespace orv {

void InitialiserModule_users_services();

} // namespace orv
