#pragma once
// The subject list print dialog in the program: its entries in the print catalogue (the subject
// list and the subjects' constraints, "MATIERES.LISTE" and "MATIERES.CONTRAINTES", print kind
// ListeImpressionMatiere, under the key "ImpListeMatiere") and its maker in the registry of
// print dialogs, over the world that answers it from the subject list's world of the open base
// (TMondeImpressionMatieresProgramme). Between bases, or before the user's column catalogue is
// there, the maker makes nothing: the print is then not offered.
//
//   FImpressionListeMatieres = FairePossede<TImpressionListeMatieres>(TRegistreFichesImpression::Programme(),
//                                                                     catalogue, [&ecrans] { return ecrans.Monde(); });
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/ImpressionInscrite.h"

namespace orv {

class TFicheImpMatiereListe;
class TMondeImpressionMatieresProgramme;
class TMondeListeMatieresProgramme;

// Its entries and instantiation stand in the source.
using TImpressionListeMatieres = TImpressionInscrite<TMondeImpressionMatieresProgramme, TMondeListeMatieresProgramme, TFicheImpMatiereListe>;

} // namespace orv
