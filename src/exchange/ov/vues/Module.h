#pragma once
// Start-up of the timetable views: their texts declared. Idempotent. The kinds' libraries
// register their classes in the table of kinds from their own initialisers (RegistreTypesOV.h).

namespace orv {

void InitialiserModule_exchange_ov_vues();

} // namespace orv
