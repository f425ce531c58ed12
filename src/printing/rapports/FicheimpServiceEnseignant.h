#pragma once
// TFicheimpServiceEnseignant: the row-table report dialog that prints the teacher services the
// services display shows, in its order and at its levels, with the teacher totals; the columns
// after the taught duration are printed in bands of five, a horizontal page a band
// (LignesService.h), the pages painted by TImprimableServiceEnseignant. Each showing prepares the
// print list from the display (ColonnesImpressionService.h).
//
//   TFicheimpServiceEnseignant fiche(monde, fenetre);
//   fiche.Init({"PROFESSEURS", "SERVICE"}, reglages, nullptr, QStringLiteral("ImpServiceEnseignant"));
//   fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "printing/rapports/FicheImpRapport.h"
#include "printing/rapports/ImprimableServiceEnseignant.h"
#include "printing/rapports/LignesService.h"

namespace orv {

class IMondeImpressionServices;

inline constexpr char NomClasseFicheimpServiceEnseignant[] = "TFicheimpServiceEnseignant";

class TFicheimpServiceEnseignant
    : public TFicheImpRapportLignes<TImprimableServiceEnseignant, TTableImpressionService>
{
public:
    // The world outlives the dialog.
    explicit TFicheimpServiceEnseignant(IMondeImpressionServices& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheimpServiceEnseignant() override;

    // The mobile columns of the run under way (null outside a run).
    const TColonnesMobilesService* Mobiles() const { return FMobiles.get(); }

protected:
    void RemplirLignes(TTableImpressionService& ATable) override;
    void AvantPreparation() override;
    bool AvecDecompte() const override { return false; }
    void ApresImpression() override;

private:
    IMondeImpressionServices& FMonde;
    Possede<TColonnesMobilesService> FMobiles;
};

} // namespace orv
