#pragma once
// TFicheImpEnseignantBaseAnnuStat: the row-table report dialog that prints the teachers' annual
// statutory base of the data choice (BaseAnnuStatCFA.h) with its fourteen fixed columns and two
// heading lines.
//
//   TFicheImpEnseignantBaseAnnuStat fiche(monde, fenetre);
//   fiche.Init({"PROFESSEURS", "CFABASESTATUTAIRE"}, reglages, nullptr, QStringLiteral("ImpEnseignantBaseAnnuStat"));
//   if (fiche.StrAucuneDonnee().isEmpty()) fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "screens/impression/cfa/BaseAnnuStatCFA.h"
#include "screens/impression/cfa/FicheImpEnseignantCFA.h"

namespace orv {

inline constexpr char NomClasseFicheImpEnseignantBaseAnnuStat[] = "TFicheImpEnseignantBaseAnnuStat";

// The report's record, and its dialog.
extern const TGenreFicheEnseignantCFA<TypeImpressionBaseAnnuStat> GenreFicheEnseignantBaseAnnuStat;
using TFicheImpEnseignantBaseAnnuStat =
    TFicheImpEnseignantCFA<TypeImpressionBaseAnnuStat, GenreFicheEnseignantBaseAnnuStat>;

} // namespace orv
