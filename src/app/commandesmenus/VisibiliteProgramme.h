#pragma once
// The lists' visibility routines over the open base: the visibility tables of its user's
// settings (resources and course templates, students, subjects, modules, cursus), the user's data filter
// and weeks. Without an open base the context has no base and the callers do nothing.
//
//   const TContexteVisibilite c = ContexteVisibiliteProgramme([&] { contexte.ActualiserAffichageCourant(); });
//   if (c.Base) ActualiserApresVisibilite(c);
//
// Threads: the user-interface thread only.

#include "screens/listes/visibilite/ContexteVisibilite.h"

#include <functional>

namespace orv {

TContexteVisibilite ContexteVisibiliteProgramme(std::function<void()> ARedessiner = {});

} // namespace orv
