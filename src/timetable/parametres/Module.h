#pragma once

namespace orv {

// Start-up of the timetable's parameter blocks: the libraries below them, the blocks' classes
// and the texts of the hour labels. Idempotent.
void InitialiserModule_timetable_parametres();

} // namespace orv
