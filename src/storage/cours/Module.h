#pragma once

namespace orv {

void InitialiserModule_storage_cours();

} // namespace orv
