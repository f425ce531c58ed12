#pragma once
// Start-up of the stored reference tables (statuses, diplomas, labels, partitions, families,
// sites, calendars, establishments, and the contributions of old bases).

namespace orv {
void InitialiserModule_storage_referentiel();
}
