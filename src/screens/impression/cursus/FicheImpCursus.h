#pragma once
// TFicheImpCursus: the print dialog of the cursus display, on the shell of the list prints
// (TFicheImpressionListe). It prints either the list of the cursus as the cursus list shows it
// (TImprimableListeCursus: the columns chosen on the columns tab, "Une ligne par promotion") or
// their detail (TImprimableCursus: "Une liste par cursus", then "Une liste par page"; one
// document a cursus offered by the panel). The mode is kept in the dialog's own settings
// ("ImpCursus"), each mode's report settings under its own key ("ImpListeCursus", "ImpCursus"),
// so that switching back shows what was last used there. With no cursus at all the dialog says
// so instead of showing.
//
//   TFicheImpCursus fiche(monde, fenetre);
//   fiche.Init({"MODULESCURSUS", "CURSUS"}, reglages, nullptr, QStringLiteral("ImpChoixCursus"));
//   if (fiche.StrAucuneDonnee().isEmpty()) fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "screens/impression/cursus/SourceListeCursus.h"
#include "screens/impression/rapports/FicheImpListeOuDetailDe.h"

namespace orv {

class IMondeImpressionCursus;
class TImprimableCursus;
class TImprimableListeCursus;
class TOptionsListeCursus;

inline constexpr char NomClasseFicheImpCursus[] = "TFicheImpCursus";

class TFicheImpCursus : public TFicheImpListeOuDetailDe<TImprimableListeCursus, TSourceListeCursus, TImprimableCursus>
{
public:
    // The world outlives the dialog. The cursus are counted here.
    explicit TFicheImpCursus(IMondeImpressionCursus& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpCursus() override;

    // The options of the mode shown; null before the preparation.
    TOptionsListeCursus* Options() const;

    void CheckBoxUnePromotionParLigneClick();

    // The list's options.
    TSXSkinGroupBox* GroupBoxOptionUnePromotionParLigne = nullptr;
    TSXSkinCheckBox* CheckBoxUnePromotionParLigne = nullptr;

protected:
    IPtr<TGestionnaireColonnes> CreerGestionnaire() override;
    TImprimableCursus& CreerDetail(TRapportListeOV& ARapport) override;
    bool& UneListeParElement(TOptionsImprimableListe& AOptions) const override;
    void PreparerDetail(TypeChoixDonneesImp AChoix) override;
    bool EstColonneVisibilite(const QString& ANomColonne) const override;
    void PlacerOptions() override;
    void MontrerOptions(const TOptionsImprimableListe& AOptions, bool ADetail) override;

private:
    // The printed columns of the columns tab, in order, with their widths.
    void DefinirColonnesImprimees();

    IMondeImpressionCursus& FMonde;
};

} // namespace orv
