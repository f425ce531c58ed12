#pragma once
// The sites catalogue of the settings pages over the business layer's TSites: every change goes
// through the site service, a refusal or a raising call answers false.
//
//   Possede<ICatalogueSites> catalogue = CreerCatalogueSitesBaseOuverte([&familles] { return familles.Base(); });
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/planning/parametres/CatalogueSites.h"

#include <functional>
#include <memory>

namespace orv {

class TBaseXiOV;
class TSites;

// The business layer's catalogue behind the interface (ASites not owned, may be nil: then
// nothing is read and every change is refused); with no base, the default site, which goes
// through a base's site service, is refused.
Possede<ICatalogueSites> CreerCatalogueSites(TSites* ASites);
// The catalogue of the base ABase answers at each call (null between bases: nothing is read and
// every change is refused).
Possede<ICatalogueSites> CreerCatalogueSitesBaseOuverte(std::function<TBaseXiOV*()> ABase);

} // namespace orv
