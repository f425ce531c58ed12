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

#include "screens/impression/rapports/FicheImpRapport.h"
#include "screens/impression/cfa/ImprimableColonnesFixesCFA.h"
#include "screens/impression/cfa/RecapitulatifAnnuelCFA.h"

namespace orv {

class IMondeImpressionCFA;

inline constexpr char NomClasseFicheImpEnseignantRecapitulatifAnnuel[] = "TFicheImpEnseignantRecapitulatifAnnuel";

using TImprimableRecapitulatifAnnuel = TImprimableColonnesFixesCFA<TypeImpressionRecapitulatif>;

class TFicheImpEnseignantRecapitulatifAnnuel
    : public TFicheImpRapportLignes<TImprimableRecapitulatifAnnuel, TTableImpressionRecapitulatif>
{
public:
    // The world outlives the dialog.
    explicit TFicheImpEnseignantRecapitulatifAnnuel(IMondeImpressionCFA& AMonde, QWidget* AProprietaire = nullptr);

protected:
    void RemplirLignes(TTableImpressionRecapitulatif& ATable) override;

private:
    IMondeImpressionCFA& FMonde;
};

} // namespace orv
