#pragma once

namespace orv {

// Registers the layouts of the stored letters, mail templates and SMS, and their texts; once,
// after the modules it builds on.
void InitialiserModule_storage_messages();

} // namespace orv
