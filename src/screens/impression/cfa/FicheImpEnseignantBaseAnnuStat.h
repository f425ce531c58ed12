#pragma once
// TFicheImpEnseignantBaseAnnuStat: the dialog, on the shell of the apprenticeship-centre teacher
// prints (TFicheImpressionSansColonnes with heading lines), that prints the teachers' annual statutory base of the data
// choice (BaseAnnuStatCFA.h) with its fourteen fixed columns and two heading lines.
//
//   TFicheImpEnseignantBaseAnnuStat fiche(monde, fenetre);
//   fiche.Init({"PROFESSEURS", "CFABASESTATUTAIRE"}, reglages, nullptr, QStringLiteral("ImpEnseignantBaseAnnuStat"));
//   if (fiche.StrAucuneDonnee().isEmpty()) fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "printing/ficheliste/FicheImpressionSansColonnes.h"
#include "screens/impression/cfa/BaseAnnuStatCFA.h"
#include "screens/impression/cfa/ImprimableColonnesFixesCFA.h"

namespace orv {

class IMondeImpressionCFA;

inline constexpr char NomClasseFicheImpEnseignantBaseAnnuStat[] = "TFicheImpEnseignantBaseAnnuStat";

using TImprimableBaseAnnuStat = TImprimableColonnesFixesCFA<TypeImpressionBaseAnnuStat>;

class TFicheImpEnseignantBaseAnnuStat : public TFicheImpressionSansColonnes
{
public:
    // The world outlives the dialog.
    explicit TFicheImpEnseignantBaseAnnuStat(IMondeImpressionCFA& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpEnseignantBaseAnnuStat() override;

    TImprimableBaseAnnuStat* Imprimable() const { return FImprimable; }
    // The rows of the run under way (none outside a run).
    const TTableImpressionBaseAnnuStat* Table() const { return FTable.get(); }

protected:
    TImprimable& CreerImprimable(TRapportListeOV& ARapport) override;
    bool PreparerLignes() override;
    int32_t NombreLignes() const override;
    void ApresImpression() override;
    QString TitrePage() const override;

private:
    IMondeImpressionCFA& FMonde;
    TImprimableBaseAnnuStat* FImprimable = nullptr;
    Possede<TTableImpressionBaseAnnuStat> FTable;
};

} // namespace orv
