#pragma once
// The teachers list print dialog in the program: its entry in the print catalogue (the
// teacher list, "PROFESSEURS.LISTE", print kind ListeImpressionProf, under the key
// "ImpEnseignantListe") and its maker in the registry of print dialogs, over the world that answers
// it from the teacher list's world of the open base (TMondeImpressionProfesseursProgramme).
// Between bases, or before the user's column catalogue is there, the maker makes nothing: the
// print is then not offered.
//
//   FImpressionListeProfesseurs = FairePossede<TImpressionListeProfesseurs>(TRegistreFichesImpression::Programme(), catalogue,
//                                                                   [&ecrans] { return ecrans.Monde(); });
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/ImpressionInscrite.h"

namespace orv {

class TFicheImpEnseignantListe;
class TMondeImpressionProfesseursProgramme;
class TMondeListeProfesseurProgramme;

// Its entries and instantiation stand in the source.
using TImpressionListeProfesseurs = TImpressionInscrite<TMondeImpressionProfesseursProgramme, TMondeListeProfesseurProgramme, TFicheImpEnseignantListe>;

} // namespace orv
