#pragma once
// The students list print dialog in the program: its entries in the print catalogue (the
// students tab's list and parts display, "ETUDIANTS.LISTE" and "ETUDIANTS.COMPOSANTE", print
// kind ListeImpressionEleve, both under the key "ImpEleveListe") and its maker in the registry of
// print dialogs, over the world that answers it from the student list's world of the open base
// (TMondeImpressionElevesProgramme). Between bases, or before the user's column catalogue is
// there, the maker makes nothing: the print is then not offered.
//
//   FImpressionListeEleves = FairePossede<TImpressionListeEleves>(TRegistreFichesImpression::Programme(), catalogue,
//                                                                 [&ecrans] { return ecrans.Monde(); });
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/ImpressionInscrite.h"

namespace orv {

class TFicheImpEleveListe;
class TMondeImpressionElevesProgramme;
class TMondeFicheListeEtudiantsProgramme;

// Its entries and instantiation stand in the source.
using TImpressionListeEleves = TImpressionInscrite<TMondeImpressionElevesProgramme, TMondeFicheListeEtudiantsProgramme, TFicheImpEleveListe>;

} // namespace orv
