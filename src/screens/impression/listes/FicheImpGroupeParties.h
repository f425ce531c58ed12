#pragma once
// TFicheImpGroupeParties: the dialog, on the shell of the older list prints, that prints the
// parts of the chosen groupings: each grouping under a heading (its name, by its code when
// asked, with its occupation and head count when asked), its parts with their head counts, or a
// line saying it has none; classes, TD and options among the chosen groups give nothing. Its
// columns are fixed (no column list). Its four options are saved with the report's ("AvecCode",
// "AvecOcc", "AvecEff", "AvecUnRegroupementParPage"). The panel's counts are of groupings. A
// target making one document per resource forces one grouping a page for its run, the user's
// choice given back afterwards, also on failure.
//
//   TFicheImpGroupeParties fiche(monde, fenetre);
//   fiche.Init({"GROUPES", "COMPOSANTE"}, reglages, nullptr, QStringLiteral("ImpGroupeParties"));
//
// Threads: the user-interface thread only.

#include "screens/impression/listes/FicheImpCasesOptions.h"
#include "screens/impression/listes/TableImpressionGroupeParties.h"

namespace orv {

class IMondeImpressionGroupeParties;
class TImprimableGroupeParties;
class TSXSkinCheckBox;
class TSXSkinGroupBox;

inline constexpr char NomClasseFicheImpGroupeParties[] = "TFicheImpGroupeParties";

class TFicheImpGroupeParties
    : public TFicheImpCasesOptions<TImprimableGroupeParties, TTableImpressionGroupeParties, TParametresGroupeParties>
{
public:
    // The world outlives the dialog. The groupings are counted here.
    explicit TFicheImpGroupeParties(IMondeImpressionGroupeParties& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpGroupeParties() override;

    TSXSkinGroupBox* GroupBoxInfosRegroup = nullptr;
    TSXSkinCheckBox* CheckBoxUnRegroupParPage = nullptr;
    TSXSkinCheckBox* CheckBoxRegroupCode = nullptr;
    TSXSkinCheckBox* CheckBoxRegroupOcc = nullptr;
    TSXSkinCheckBox* CheckBoxRegroupEff = nullptr;

protected:
    QString TitrePage() const override;
    void RemplirLignes(TTableImpressionGroupeParties& ATable) override;

private:
    IMondeImpressionGroupeParties& FMonde;
};

} // namespace orv
