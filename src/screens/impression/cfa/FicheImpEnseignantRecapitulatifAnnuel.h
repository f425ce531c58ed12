#pragma once
// TFicheImpEnseignantRecapitulatifAnnuel: the row-table report dialog that prints the teachers'
// annual recap of the data choice beside their statutory base (RecapitulatifAnnuelCFA.h), its
// optional columns those of the user's recap setting, two heading lines.
//
//   TFicheImpEnseignantRecapitulatifAnnuel fiche(monde, fenetre);
//   fiche.Init({"PROFESSEURS", "CFARECAPANNUEL"}, reglages, nullptr, QStringLiteral("ImpEnseignantRecapitulatifAnnuel"));
//   if (fiche.StrAucuneDonnee().isEmpty()) fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "screens/impression/cfa/RecapitulatifAnnuelCFA.h"
#include "screens/impression/cfa/FicheImpEnseignantCFA.h"

namespace orv {

inline constexpr char NomClasseFicheImpEnseignantRecapitulatifAnnuel[] = "TFicheImpEnseignantRecapitulatifAnnuel";

// The report's record, and its dialog.
extern const TGenreFicheEnseignantCFA<TypeImpressionRecapitulatif> GenreFicheEnseignantRecapitulatifAnnuel;
using TFicheImpEnseignantRecapitulatifAnnuel =
    TFicheImpEnseignantCFA<TypeImpressionRecapitulatif, GenreFicheEnseignantRecapitulatifAnnuel>;

} // namespace orv
