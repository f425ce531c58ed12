#pragma once
// The print of the teachers' course programmes in the program: its maker in the registry of
// print dialogs under "TFicheImpProgramme" (the catalogue opens it for "PROFESSEURS.PROGRAMME",
// the programmes display's "Imprimer"), over its world answered from the programmes display's
// world of the open base (TMondeImpressionProgrammeProgramme). Between bases the maker makes
// nothing: the print is then not offered.
//
//   FImpressionProgramme = FairePossede<TImpressionProgramme>(TRegistreFichesImpression::Programme(),
//       catalogue, [&ecrans] { return ecrans.Monde(); });
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/ImpressionInscrite.h"

namespace orv {

class TFicheImpProgramme;
class TMondeImpressionProgrammeProgramme;
class TMondeProgrammesProgramme;

// Its entries and instantiation stand in the source.
using TImpressionProgramme = TImpressionInscrite<TMondeImpressionProgrammeProgramme, TMondeProgrammesProgramme, TFicheImpProgramme>;

} // namespace orv
