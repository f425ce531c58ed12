#pragma once
// The sites catalogue of the settings pages over the business layer's TSites: every change goes
// through the site service, a refusal or a raising call answers false.
//
//   Possede<ICatalogueSites> catalogue = CreerCatalogueSitesBaseOuverte();
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/planning/parametres/CatalogueSites.h"

#include <memory>

namespace orv {

class TSites;

// The business layer's catalogue behind the interface (ASites not owned, may be nil: then
// nothing is read and every change is refused).
Possede<ICatalogueSites> CreerCatalogueSites(TSites* ASites);
// The catalogue of the open base, whichever it is at each call.
Possede<ICatalogueSites> CreerCatalogueSitesBaseOuverte();

} // namespace orv
