#pragma once
// TFicheImpListeOuDetail: the print dialog of a family-headed display whose elements print
// either as the list shows them (the columns chosen on the columns tab) or as their detail (one
// list an element, then one list a page; one document an element offered by the panel). The
// choice stands above the data choice; the mode is kept in the dialog's own settings under the
// mode key, each mode's report settings under its own key (the list key, the mode key), so that
// switching back shows what was last used there. A dialog of that kind is its texts, its two
// printables and the name of its visibility column (drawn as an eye): the cursus and the
// modules.
//
//   class TFicheImpModule : public TFicheImpListeOuDetail { ... };
//   TFicheImpModule(...) : TFicheImpListeOuDetail(monde, description, {"ImpModule", "ImpListeModule"}, parent)
//   { ...; ConstruireChoix(textes); }
//
// Threads: the user-interface thread only.

#include "screens/impression/ficheliste/FicheImpressionListe.h"
#include "screens/impression/rapports/MondeImpressionListeOuDetail.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace orv {

class TOptionsImprimableListe;
class TSXSkinCheckBox;
class TSXSkinGroupBox;
class TSXSkinRadioButton;

// The keys of the dialog's settings.
struct TClesFicheListeOuDetail
{
    // The mode in the dialog's own settings, and the detail's report settings ("ImpCursus").
    QString Mode;
    // The list's report settings ("ImpListeCursus").
    QString Liste;
};

// The texts of the dialog, read once its unit's texts are set up.
struct TTextesFicheListeOuDetail
{
    QString Choix;
    QString Liste;
    QString Detail;
    // The caption of the detail's options group.
    QString Options;
    // The object name and caption of "one list an element".
    const char* NomUneListeParElement = "";
    QString UneListeParElement;
    QString UneListeParPage;
    // The page titles of the two modes.
    QString TitreListe;
    QString TitreDetail;
};

class TFicheImpListeOuDetail : public TFicheImpressionListe
{
public:
    ~TFicheImpListeOuDetail() override;

    TRapportListeOV* RapportListe() const { return RapportBase(); }
    // The detail shown (otherwise the list).
    bool EstDetail() const { return FDetail; }

    // A mode button clicked: the settings of the former mode kept, the report of the new one
    // made and its settings read.
    void ChoixImpressionClick();
    void CheckBoxUneListeParElementClick();
    void CheckBoxUneListeParPageClick();

    TSXSkinGroupBox* GBChoix = nullptr;
    TSXSkinRadioButton* RBListe = nullptr;
    TSXSkinRadioButton* RBFiche = nullptr;
    // The detail's options.
    TSXSkinGroupBox* GroupBoxOption = nullptr;
    TSXSkinCheckBox* CheckBoxUneListeParElement = nullptr;
    TSXSkinCheckBox* CheckBoxUneListeParPage = nullptr;

protected:
    // The world outlives the dialog. The elements are counted here.
    TFicheImpListeOuDetail(IMondeImpressionListeOuDetail& AMonde, TDescriptionFicheListe ADescription,
                           TClesFicheListeOuDetail ACles, QWidget* AProprietaire);

    // The choice and the detail's options, placed in the panel (PlacerOptions).
    void ConstruireChoix(const TTextesFicheListeOuDetail& ATextes);

    // The printable of that mode made in the report; its options.
    virtual TOptionsImprimableListe& CreerImprimable(TRapportListeOV& ARapport, bool ADetail) = 0;
    // "One list an element" in those options (the mode's own kind).
    virtual bool& UneListeParElement(TOptionsImprimableListe& AOptions) const = 0;
    // The detail handed the elements of the data choice before the print.
    virtual void PreparerDetail(TypeChoixDonneesImp AChoix) = 0;
    // The visibility column, whose title is an eye.
    virtual bool EstColonneVisibilite(const QString& ANomColonne) const = 0;
    // The detail's options group to the panel's options; a dialog with list options of its own
    // places them too.
    virtual void PlacerOptions();
    // A dialog with list options of its own shows them from the options of the mode (the
    // checks set while clicks are ignored, see Affichage).
    virtual void MontrerOptions(const TOptionsImprimableListe& /*AOptions*/, bool /*ADetail*/) {}

    // The options of the mode shown; null before the preparation.
    TOptionsImprimableListe* OptionsMode() const { return FOptions; }
    // The controls are being set from the options: their clicks are not the user's.
    bool Affichage() const { return FAffichage; }
    // The data choice of the print under way.
    TypeChoixDonneesImp Choix() const { return FChoix; }
    // The printed columns of the columns tab, in order, by catalogue name with their widths in
    // the pixels of the target.
    std::vector<std::pair<QString, int32_t>> ColonnesImprimees() const;

    Possede<TRapportListeOV> CreerRapport(TServicesRapportListe AServices) final;
    QString TitrePage() const final;
    bool LancerImpression(bool AApercu) final;
    TProprietes* ReglagesRapport() const final;
    void ReglagesLus() final;
    void EcrireOptionsFiche(TProprietes& AReglages) final;
    void DessinerTitreColonne(TOzMStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect) const final;

private:
    // The controls shown as the options and the mode stand.
    void MettreAJourControles();

    IMondeImpressionListeOuDetail& FMonde;
    TClesFicheListeOuDetail FCles;
    QString FTitreListe;
    QString FTitreDetail;
    // The mode chosen, and the mode of the report made (its settings are kept under its key).
    bool FDetail = false;
    bool FDetailRapport = false;
    bool FModeLu = false;
    bool FAffichage = false;
    TypeChoixDonneesImp FChoix = TypeChoixDonneesImp::impTout;
    TOptionsImprimableListe* FOptions = nullptr;
};

} // namespace orv
