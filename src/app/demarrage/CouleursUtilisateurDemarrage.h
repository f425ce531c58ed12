#pragma once
// The colours of the connected user's settings in the program.
//
// A settings object made for a base receives its default colour choices from
// SourcesChoixCouleurSkinProgramme(): the names of the colour sets of skin data 1 (the boxes) and
// 3 (the course sheet), and one entry per work group of the main display engine. Once the user's
// settings of a base are read, AppliquerCouleursGroupesDeTravail gives the work groups the window
// colour set of skin data 1 and each work group the set its entry names (an entry naming no set
// leaves the work group as it was).
//
//   net->DefinirSourcesChoixCouleurSkin(&SourcesChoixCouleurSkinProgramme());

#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

struct IGestionSkin;
class TSXGroupesDeTravail;

// Reads the registered skin manager and display engine at each call: it keeps nothing.
ISourcesChoixCouleurSkin& SourcesChoixCouleurSkinProgramme();

// AChoixCouleurs: the colour choices of the user's settings (ChoixCouleurSkin). Nothing when the
// skin manager or the work groups are missing.
void AppliquerCouleursGroupesDeTravail(const TProprietes& AChoixCouleurs, IGestionSkin* ASkin,
                                       TSXGroupesDeTravail* AGroupes);

} // namespace orv
