#pragma once
// Start-up of the stored timetable base.

namespace orv {
void InitialiserModule_storage_baseov();
}
