#pragma once
// TFicheImpEnseignantRealiseParSemaine: the dialog, on the shell of the apprenticeship-centre
// teacher prints (TFicheImpressionSansColonnesDe with heading lines), that prints the weekly follow-up of the teachers of the
// data choice while the weekly follow-up display is active: one document per teacher, a line per
// week (or per week of the display's selected lines, "AvecLignesSelectionnees", offered only
// when lines are selected), the cumul lines of the settings, three heading lines and no page
// title (SuiviHebdomadaireImpressionCFA.h, ImprimableSuiviHebdomadaire.h).
//
//   TFicheImpEnseignantRealiseParSemaine fiche(monde, fenetre);
//   fiche.Init({"PROFESSEURS", "CFASUIVIHEBDO"}, reglages, nullptr, QStringLiteral("ImpEnseignantRealiseParSemaine"));
//
// Threads: the user-interface thread only.

#include "screens/impression/ficheliste/FicheImpressionSansColonnesDe.h"
#include "screens/impression/cfa/SuiviHebdomadaireImpressionCFA.h"

namespace orv {

class IMondeImpressionCFA;

class TImprimableSuiviHebdomadaire;
class TSXSkinCheckBox;
class TSXSkinGroupBox;

inline constexpr char NomClasseFicheImpEnseignantRealiseParSemaine[] = "TFicheImpEnseignantRealiseParSemaine";

class TFicheImpEnseignantRealiseParSemaine : public TFicheImpressionSansColonnesDe<TImprimableSuiviHebdomadaire>
{
public:
    // The world outlives the dialog.
    explicit TFicheImpEnseignantRealiseParSemaine(IMondeImpressionCFA& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpEnseignantRealiseParSemaine() override;

    // The saved option and the effective selection-only flag become the box's state.
    void CheckBoxLignesSelectionClick();
    bool SelectionSeule() const { return FSelectionSeule; }

    TSXSkinGroupBox* GroupBoxOption = nullptr;
    TSXSkinCheckBox* CheckBoxLignesSelection = nullptr;

protected:
    TImprimableSuiviHebdomadaire& FaireImprimable(TRapportListeOV& ARapport) override;
    bool PreparerLignes() override;
    int32_t NombreLignes() const override;
    void ApresImpression() override;
    QString TitrePage() const override;
    void ReglagesLus() override;
    void EcrireOptionsFiche(TProprietes& AReglages) override;

private:
    IMondeImpressionCFA& FMonde;
    Possede<TTableImpressionSuiviHebdo> FTable;
    TPagesSuiviHebdoCFA FPages;
    bool FAvecLignesSelectionnees = false;
    bool FSelectionSeule = false;
};

} // namespace orv
