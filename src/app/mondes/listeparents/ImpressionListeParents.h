#pragma once
// The parents list print dialog in the program: its entry in the print catalogue (the parents
// list, "PARENTS.PARENTS", under the key "ImpParentListe", no list kind of its own in the entry)
// and its maker in the registry of print dialogs, over the world that answers it from the
// parents list's world of the open base (TMondeImpressionParentsProgramme). Between bases, or
// before the user's column catalogue is there, the maker makes nothing: the print is then not
// offered.
//
//   FImpressionListeParents = FairePossede<TImpressionListeParents>(TRegistreFichesImpression::Programme(), catalogue,
//                                                                   [&ecrans] { return ecrans.Monde(); });
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/ImpressionInscrite.h"

namespace orv {

class TFicheImpParentListe;
class TMondeImpressionParentsProgramme;
class TMondeListeParentsProgramme;

// Its entries and instantiation stand in the source.
using TImpressionListeParents = TImpressionInscrite<TMondeImpressionParentsProgramme, TMondeListeParentsProgramme, TFicheImpParentListe>;

} // namespace orv
