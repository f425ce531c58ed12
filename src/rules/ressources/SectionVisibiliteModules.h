#pragma once
// The visibility of the modules (TVisibiliteModules) kept in the user's settings file of a
// base: the section "VisibiliteModules" registered with the net base, so that the table is
// read, kept and written back. The table is made again with the base's settings each time
// these are (at each load), over that load's visibility preferences. Once the settings are
// loaded every module without a flag gets its first one from its owner (all of them when the
// block was not read: no settings file, an older file, a refused block).
//
//   EnregistrerSectionVisibiliteModules(net);                      // when the base is made
//   if (TVisibiliteModules* v = TableVisibiliteModules(net))
//       visible = v->ModuleEstVisibleSelonFiltrage(module);
//
// Threads: the user-interface thread only.

namespace orv {

class TSupNetBaseUtilisateur;
class TVisibiliteModules;

void EnregistrerSectionVisibiliteModules(TSupNetBaseUtilisateur& ANet);
// The table for the net base's current settings; none while the base has no settings (a
// secondary base, before the load, after the close) or without the registration.
TVisibiliteModules* TableVisibiliteModules(TSupNetBaseUtilisateur& ANet);

} // namespace orv
