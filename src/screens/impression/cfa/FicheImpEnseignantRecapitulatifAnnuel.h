#pragma once
// TFicheImpEnseignantRecapitulatifAnnuel: the dialog, on the shell of the apprenticeship-centre
// teacher prints (TFicheImpressionSansColonnes with heading lines), that prints the teachers' annual recap of the data choice
// beside their statutory base (RecapitulatifAnnuelCFA.h), its optional columns those of the
// user's recap setting, two heading lines.
//
//   TFicheImpEnseignantRecapitulatifAnnuel fiche(monde, fenetre);
//   fiche.Init({"PROFESSEURS", "CFARECAPANNUEL"}, reglages, nullptr, QStringLiteral("ImpEnseignantRecapitulatifAnnuel"));
//   if (fiche.StrAucuneDonnee().isEmpty()) fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "printing/ficheliste/FicheImpressionSansColonnes.h"
#include "screens/impression/cfa/ImprimableColonnesFixesCFA.h"
#include "screens/impression/cfa/RecapitulatifAnnuelCFA.h"

namespace orv {

class IMondeImpressionCFA;

inline constexpr char NomClasseFicheImpEnseignantRecapitulatifAnnuel[] = "TFicheImpEnseignantRecapitulatifAnnuel";

using TImprimableRecapitulatifAnnuel = TImprimableColonnesFixesCFA<TypeImpressionRecapitulatif>;

class TFicheImpEnseignantRecapitulatifAnnuel : public TFicheImpressionSansColonnes
{
public:
    // The world outlives the dialog.
    explicit TFicheImpEnseignantRecapitulatifAnnuel(IMondeImpressionCFA& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpEnseignantRecapitulatifAnnuel() override;

    TImprimableRecapitulatifAnnuel* Imprimable() const { return FImprimable; }
    const TTableImpressionRecapitulatif* Table() const { return FTable.get(); }

protected:
    TImprimable& CreerImprimable(TRapportListeOV& ARapport) override;
    bool PreparerLignes() override;
    int32_t NombreLignes() const override;
    void ApresImpression() override;
    QString TitrePage() const override;

private:
    IMondeImpressionCFA& FMonde;
    TImprimableRecapitulatifAnnuel* FImprimable = nullptr;
    Possede<TTableImpressionRecapitulatif> FTable;
};

} // namespace orv
