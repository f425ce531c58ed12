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

#include "screens/impression/rapports/FicheImpRapport.h"
#include "screens/impression/cfa/BaseAnnuStatCFA.h"
#include "screens/impression/cfa/ImprimableColonnesFixesCFA.h"

namespace orv {

class IMondeImpressionCFA;

inline constexpr char NomClasseFicheImpEnseignantBaseAnnuStat[] = "TFicheImpEnseignantBaseAnnuStat";

using TImprimableBaseAnnuStat = TImprimableColonnesFixesCFA<TypeImpressionBaseAnnuStat>;

class TFicheImpEnseignantBaseAnnuStat
    : public TFicheImpRapportLignes<TImprimableBaseAnnuStat, TTableImpressionBaseAnnuStat>
{
public:
    // The world outlives the dialog.
    explicit TFicheImpEnseignantBaseAnnuStat(IMondeImpressionCFA& AMonde, QWidget* AProprietaire = nullptr);

protected:
    void RemplirLignes(TTableImpressionBaseAnnuStat& ATable) override;

private:
    IMondeImpressionCFA& FMonde;
};

} // namespace orv
