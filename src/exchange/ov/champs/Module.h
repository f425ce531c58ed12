#pragma once
// Start-up of the timetable's field types: their texts declared. Idempotent.

namespace orv {

void InitialiserModule_exchange_ov_champs();

} // namespace orv
