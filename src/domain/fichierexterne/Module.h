#pragma once
// Start-up of the external files library.

namespace orv {

void InitialiserModule_domain_fichierexterne();

} // namespace orv
