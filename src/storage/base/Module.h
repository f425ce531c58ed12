#pragma once
// Start-up of the stored timetable tables' engine.

namespace orv {
void InitialiserModule_storage_base();
}
