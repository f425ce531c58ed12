#pragma once
// The promotions list print dialog in the program: its entry in the print catalogue (the
// promotion list, "CLASSES.LISTE", print kind ListeImpressionClasse, under the key
// "ImpDiplomeListe") and its maker in the registry of print dialogs, over the world that answers
// it from the promotion list's world of the open base (TMondeImpressionPromotionsProgramme).
// Between bases, or before the user's column catalogue is there, the maker makes nothing: the
// print is then not offered.
//
//   FImpressionListeClasses = FairePossede<TImpressionListeClasses>(TRegistreFichesImpression::Programme(), catalogue,
//                                                                   [&ecrans] { return ecrans.Monde(); });
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/ImpressionInscrite.h"

namespace orv {

class TFicheImpDiplomeListe;
class TMondeImpressionPromotionsProgramme;
class TMondeListeClasseProgramme;

// Its entries and instantiation stand in the source.
using TImpressionListeClasses = TImpressionInscrite<TMondeImpressionPromotionsProgramme, TMondeListeClasseProgramme, TFicheImpDiplomeListe>;

} // namespace orv
