#pragma once
// TFicheImpEnseignantVisualisationTempsNonUtilise: the row-table report dialog that prints the
// teachers' time not used of the data choice (TempsNonUtiliseCFA.h): one line per teacher with
// the hours realised and the volumes left, under two heading lines named by the user's realised
// mode and kind of remaining volume.
//
//   TFicheImpEnseignantVisualisationTempsNonUtilise fiche(monde, fenetre);
//   fiche.Init({"PROFESSEURS", "CFAECARTST3"}, reglages, nullptr, QStringLiteral("ImpEnseignantVisualisationTempsNonUtilise"));
//   if (fiche.StrAucuneDonnee().isEmpty()) fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "screens/impression/cfa/TempsNonUtiliseCFA.h"
#include "screens/impression/cfa/FicheImpEnseignantCFA.h"

namespace orv {

inline constexpr char NomClasseFicheImpEnseignantVisualisationTempsNonUtilise[] =
    "TFicheImpEnseignantVisualisationTempsNonUtilise";

// The report's record, and its dialog.
extern const TGenreFicheEnseignantCFA<TypeImpressionTempsNonUtilise> GenreFicheEnseignantVisualisationTempsNonUtilise;
using TFicheImpEnseignantVisualisationTempsNonUtilise =
    TFicheImpEnseignantCFA<TypeImpressionTempsNonUtilise, GenreFicheEnseignantVisualisationTempsNonUtilise>;

} // namespace orv
