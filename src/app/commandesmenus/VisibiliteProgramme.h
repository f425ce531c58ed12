#pragma once
// The lists' visibility routines over the base handed in: the visibility tables of its user's
// settings (resources and course templates, students, subjects, modules, cursus), the user's data filter
// and weeks. Without a base (null) or its user's settings the context has no base and the callers
// do nothing.
//
//   const TContexteVisibilite c = ContexteVisibiliteProgramme(base, [&] { contexte.ActualiserAffichageCourant(); });
//   if (c.Base) ActualiserApresVisibilite(c);
//
// Threads: the user-interface thread only.

#include "screens/listes/visibilite/ContexteVisibilite.h"

#include <functional>

namespace orv {

TContexteVisibilite ContexteVisibiliteProgramme(TBaseXiOV* ABase, std::function<void()> ARedessiner = {});

} // namespace orv
