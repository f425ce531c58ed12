#pragma once

namespace orv {

// Start-up of every library below the application object, in dependency order, then the wishes'
// factory the timetable queries use. Idempotent.
void InitialiserModule_app_demarrage_modules();

} // namespace orv
