#pragma once

namespace orv {

// Registers the layouts of the stored publication settings, external files, attached documents
// and print formats, and the texts of the default settings; once, after the modules it builds on.
void InitialiserModule_storage_publication();

} // namespace orv
