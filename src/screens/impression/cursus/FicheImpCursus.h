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

#include "screens/impression/ficheliste/FicheImpressionListe.h"
#include "screens/impression/cursus/SourceListeCursus.h"

namespace orv {

class IMondeImpressionCursus;
class TGestionnaireColonnesCursusListe;
class TImprimableCursus;
class TImprimableListeCursus;
class TOptionsListeCursus;
class TSXSkinCheckBox;
class TSXSkinGroupBox;
class TSXSkinRadioButton;

inline constexpr char NomClasseFicheImpCursus[] = "TFicheImpCursus";

class TFicheImpCursus : public TFicheImpressionListeDe<TRapportListeOV, TGestionnaireColonnesCursusListe>
{
public:
    // The world outlives the dialog. The cursus are counted here.
    explicit TFicheImpCursus(IMondeImpressionCursus& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpCursus() override;

    // The detail shown (otherwise the list).
    bool EstDetail() const { return FImpCursus; }
    // Null in the other mode.
    TImprimableListeCursus* ImprimableListe() const { return FImprimableListe; }
    TImprimableCursus* ImprimableDetail() const { return FImprimableDetail; }
    TOptionsListeCursus* Options() const;

    // A mode button clicked: the settings of the former mode kept, the report of the new one
    // made and its settings read.
    void ChoixImpressionClick();
    void CheckBoxUneListeParCursusClick();
    void CheckBoxUneListeParPageClick();
    void CheckBoxUnePromotionParLigneClick();

    TSXSkinGroupBox* GBChoix = nullptr;
    TSXSkinRadioButton* RBListe = nullptr;
    TSXSkinRadioButton* RBFiche = nullptr;
    TSXSkinGroupBox* GroupBoxOptionUnePromotionParLigne = nullptr;
    TSXSkinCheckBox* CheckBoxUnePromotionParLigne = nullptr;
    TSXSkinGroupBox* GroupBoxOption = nullptr;
    TSXSkinCheckBox* CheckBoxUneListeParCursus = nullptr;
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

    IMondeImpressionCursus& FMonde;
    // The mode chosen, and the mode of the report made (its settings are kept under its key).
    bool FImpCursus = false;
    bool FImpCursusRapport = false;
    bool FModeLu = false;
    bool FAffichage = false;
    TSourceListeCursus FSourceListe;
    TypeChoixDonneesImp FChoix = TypeChoixDonneesImp::impTout;
    TImprimableListeCursus* FImprimableListe = nullptr;
    TImprimableCursus* FImprimableDetail = nullptr;
};

} // namespace orv
