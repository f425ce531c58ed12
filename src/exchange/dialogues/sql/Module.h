#pragma once
// Start-up of the SQL import dialogs: their texts declared. Idempotent.

namespace orv {

void InitialiserModule_exchange_dialogues_sql();

} // namespace orv
