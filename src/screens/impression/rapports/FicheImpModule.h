#pragma once
// TFicheImpModule: the print dialog of the modules display, on the shell of the list prints
// (TFicheImpressionListe). It prints either the list of the modules as the module list shows it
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

#include "screens/impression/ficheliste/FicheImpressionListe.h"
#include "screens/impression/rapports/SourceModulesImp.h"

namespace orv {

class IMondeImpressionModules;
class TGestionnaireColonnesModuleListe;
class TImprimableListeModules;
class TImprimableModules;
class TOptionsListeModules;
class TSXSkinCheckBox;
class TSXSkinGroupBox;
class TSXSkinRadioButton;

inline constexpr char NomClasseFicheImpModule[] = "TFicheImpModule";

class TFicheImpModule : public TFicheImpressionListeDe<TRapportListeOV, TGestionnaireColonnesModuleListe>
{
public:
    // The world outlives the dialog. The modules are counted here.
    explicit TFicheImpModule(IMondeImpressionModules& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpModule() override;

    // The subjects shown (otherwise the list).
    bool EstMatieres() const { return FImpMatieresModules; }
    // Null in the other mode.
    TImprimableListeModules* ImprimableListe() const { return FImprimableListe; }
    TImprimableModules* ImprimableMatieres() const { return FImprimableMatieres; }
    TOptionsListeModules* Options() const;

    // A mode button clicked: the settings of the former mode kept, the report of the new one
    // made and its settings read.
    void ChoixImpressionClick();
    void CheckBoxUneListeParModuleClick();
    void CheckBoxUneListeParPageClick();

    TSXSkinGroupBox* GBChoix = nullptr;
    TSXSkinRadioButton* RBListe = nullptr;
    TSXSkinRadioButton* RBFiche = nullptr;
    TSXSkinGroupBox* GroupBoxOption = nullptr;
    TSXSkinCheckBox* CheckBoxUneListeParModule = nullptr;
    TSXSkinCheckBox* CheckBoxUneListeParPage = nullptr;

protected:
    Possede<TRapportListeOV> CreerRapport(TServicesRapportListe AServices) override;
    IPtr<TGestionnaireColonnes> CreerGestionnaire() override;
    QString TitrePage() const override;
    bool LancerImpression(bool AApercu) override;
    TProprietes* ReglagesRapport() const override;
    void ReglagesLus() override;
    void EcrireOptionsFiche(TProprietes& AReglages) override;
    // The visibility column's title is an eye.
    void DessinerTitreColonne(TOzMStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect) const override;

private:
    void Construire();
    // The controls shown as the options and the mode stand.
    void MettreAJourControles();
    // The printed columns of the columns tab, in order, with their widths.
    void DefinirColonnesImprimees();

    IMondeImpressionModules& FMonde;
    // The mode chosen, and the mode of the report made (its settings are kept under its key).
    bool FImpMatieresModules = false;
    bool FImpMatieresRapport = false;
    bool FModeLu = false;
    bool FAffichage = false;
    TSourceListeModules FSourceListe;
    TypeChoixDonneesImp FChoix = TypeChoixDonneesImp::impTout;
    TImprimableListeModules* FImprimableListe = nullptr;
    TImprimableModules* FImprimableMatieres = nullptr;
};

} // namespace orv
