#pragma once
// TFicheImpModule: the print dialog of the modules display, on the shell of the list-or-detail
// prints (TFicheImpListeOuDetail). It prints either the list of the modules as the module list shows it
// (TImprimableListeModules: the columns chosen on the columns tab, the placeholder column only
// with the apprenticeship centre, the label always) or the subjects of the modules
// (TImprimableModules: "Une liste par module", then "Une liste par page"; one document a module
// offered by the panel). The mode is kept in the dialog's own settings ("ImpModule"), each mode's
// report settings under its own key ("ImpListeModule", "ImpModule"), so that switching back
// shows what was last used there. With no module at all the dialog says so instead of showing.
//
//   TFicheImpModule fiche(monde, fenetre);
//   fiche.Init({"MODULESCURSUS", "MODULES"}, reglages, nullptr, QStringLiteral("ImpChoixModule"));
//   if (fiche.StrAucuneDonnee().isEmpty()) fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "screens/impression/rapports/FicheImpListeOuDetailDe.h"
#include "screens/impression/rapports/SourceModulesImp.h"

namespace orv {

class IMondeImpressionModules;
class TImprimableListeModules;
class TImprimableModules;
class TOptionsListeModules;

inline constexpr char NomClasseFicheImpModule[] = "TFicheImpModule";

class TFicheImpModule : public TFicheImpListeOuDetailDe<TImprimableListeModules, TSourceListeModules, TImprimableModules>
{
public:
    // The world outlives the dialog. The modules are counted here.
    explicit TFicheImpModule(IMondeImpressionModules& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpModule() override;

    // The options of the mode shown; null before the preparation.
    TOptionsListeModules* Options() const;

protected:
    IPtr<TGestionnaireColonnes> CreerGestionnaire() override;
    TImprimableModules& CreerDetail(TRapportListeOV& ARapport) override;
    bool& UneListeParElement(TOptionsImprimableListe& AOptions) const override;
    void PreparerDetail(TypeChoixDonneesImp AChoix) override;
    bool EstColonneVisibilite(const QString& ANomColonne) const override;

private:
    // The printed columns of the columns tab, in order, with their widths.
    void DefinirColonnesImprimees();

    IMondeImpressionModules& FMonde;
};

} // namespace orv
