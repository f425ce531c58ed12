#pragma once
// The registration of the edition's load tests with a runner, in the order of a pass: all
// creations, all modifications, the passage to exclusive mode with its automatic placement,
// then all suppressions, roughly in the reverse order of the dependencies. Each test is held by
// the runner it registered with.
//
//   bool cree = false;
//   TFicheTestsCharge* fiche = TFicheTestsCharge::GetOrCreateModeless(cree, gestionnaire);
//   if (cree)
//       EnregistrerTestsDeCharge(fiche, gestionnaire);
//
// Threads: the user-interface thread only.

namespace orv {

struct ITesteurDeCharge;
struct IGestionnaireTestsCharge;

void EnregistrerTestsDeCharge(ITesteurDeCharge* AITesteurDeCharge, IGestionnaireTestsCharge* AGestionnaire);

} // namespace orv
