#pragma once

namespace orv {

// Start-up of the service proxies' pieces: the network layer below them, then the number
// serialisers and the stream dictionary registered by name. Idempotent.
void InitialiserModule_data_proxies();

} // namespace orv
