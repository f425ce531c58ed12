#pragma once
// The print dialog of the cursus of promotions in the program: its maker in the registry of
// print dialogs for the catalogue's entry of the subject-contribution display
// ("CLASSES.APPMATIERE", under the key "ImpDiplomeCursus"), over the world that answers it from
// the subject-contribution screen's world of the open base (TMondeImpressionDiplomeCursusProgramme).
// Between bases the maker makes nothing: the print is then not offered.
//
//   FImpressionDiplomeCursus = FairePossede<TImpressionDiplomeCursus>(TRegistreFichesImpression::Programme(),
//                                                                     catalogue, [&ecrans] { return ecrans.Monde(); });
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/ImpressionInscrite.h"

namespace orv {

class TFicheImpDiplomeCursus;
class TMondeImpressionDiplomeCursusProgramme;
class TMondeApportMatiereProgramme;

// Its entries and instantiation stand in the source.
using TImpressionDiplomeCursus = TImpressionInscrite<TMondeImpressionDiplomeCursusProgramme, TMondeApportMatiereProgramme, TFicheImpDiplomeCursus>;

} // namespace orv
