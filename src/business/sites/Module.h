#pragma once

namespace orv {

// Start-up of the sites object: the libraries below it, then its factory installed as the base
// layer's sites object. Idempotent.
void InitialiserModule_business_sites();

} // namespace orv
