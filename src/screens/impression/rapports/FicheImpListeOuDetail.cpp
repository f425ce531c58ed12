/*
 * Drives a print dialog with two modes, list and detail, each printed by a printable that derived
 * classes make. The mode wanted and the mode of the report in hand are held apart: a click changes
 * the first, and making the report brings the second level with it, so that the old report's
 * settings can still be found under their own key. The check boxes and the options of the current
 * printable feed each other, with a flag that silences clicks while the controls are being filled.
 * A derived constructor builds the choice once its texts are ready.
 */
#include "screens/impression/rapports/FicheImpListeOuDetail.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/mobilier/ControlesFiche.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/socle/Canevas.h"
#include "core/proprietes/Proprietes.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/listesimprimables/OptionsImprimableListe.h"
#include "printing/options/ProprietesOptions.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/rapportsliste/RapportListeOV.h"

#include <QRect>

#include <algorithm>

namespace orv {

TFicheImpListeOuDetail::TFicheImpListeOuDetail(IMondeImpressionListeOuDetail& AMonde, TDescriptionFicheListe ADescription,
                                               TClesFicheListeOuDetail ACles, QWidget* AProprietaire)
    : TFicheImpressionListe(AMonde, std::move(ADescription), AProprietaire), FMonde(AMonde), FCles(std::move(ACles))
{
    using TD = TypeChoixDonneesImp;
    const TypeDecompteDonneesImp d = FMonde.Decompte();
    Decompter(d.GetDecompteChoix(TD::impSelection).Total(), d.GetDecompteChoix(TD::impExtraction),
              d.GetDecompteChoix(TD::impTout));
}

TFicheImpListeOuDetail::~TFicheImpListeOuDetail() = default;

// Called from the derived constructor, not from this class's own. PlacerOptions is virtual, and
// during construction a virtual call goes no further down than the class being built, so a dialog
// that overrides it must make this call in its own constructor.
void TFicheImpListeOuDetail::ConstruireChoix(const TTextesFicheListeOuDetail& ATextes)
{
    FTitreListe = ATextes.TitreListe;
    FTitreDetail = ATextes.TitreDetail;
    GBChoix = Groupe(this, "GBChoix", ATextes.Choix, QRect(0, 0, 515, 44));
    RBListe = Radio(GBChoix, "RBListe", ATextes.Liste, QRect(10, 18, 220, 18));
    RBFiche = Radio(GBChoix, "RBFiche", ATextes.Detail, QRect(250, 18, 220, 18));
    // Both buttons share one handler, which drops a call from a button that is not checked and
    // acts for the one just chosen.
    for (TSXSkinRadioButton* r : {RBListe, RBFiche})
        r->OnClick = [this](TSXCustomCBRB& R) {
            if (!FAffichage && R.Checked())
                ChoixImpressionClick();
        };

    GroupBoxOption = Groupe(this, "GroupBoxOption", ATextes.Options, QRect(0, 0, 515, 44));
    CheckBoxUneListeParElement =
        Case(GroupBoxOption, ATextes.NomUneListeParElement, ATextes.UneListeParElement, QRect(10, 18, 220, 18));
    CheckBoxUneListeParElement->OnClick = [this](TSXCustomCBRB&) {
        if (!FAffichage)
            CheckBoxUneListeParElementClick();
    };
    CheckBoxUneListeParPage =
        Case(GroupBoxOption, "CheckBoxUneListeParPage", ATextes.UneListeParPage, QRect(250, 18, 220, 18));
    CheckBoxUneListeParPage->OnClick = [this](TSXCustomCBRB&) {
        if (!FAffichage)
            CheckBoxUneListeParPageClick();
    };
    // The choice of the print above the data choice, as high as its group.
    QRVCLImprimante1->SetHauteurPanel(TypePanelInsertion::PanelSurChoixDonnees, GBChoix->height());
    QRVCLImprimante1->AffectationPanelInsertion(TypePanelInsertion::PanelSurChoixDonnees, GBChoix, TAlign::alClient);
    PlacerOptions();
}

void TFicheImpListeOuDetail::PlacerOptions()
{
    QRVCLImprimante1->AffectationOptions(GroupBoxOption, TAlign::alTop);
}

Possede<TRapportListeOV> TFicheImpListeOuDetail::CreerRapport(TServicesRapportListe AServices)
{
    // The mode last used, read once at the preparation.
    if (!FModeLu) {
        // Set even when there are no settings, which leaves the list mode. A second reading would
        // put the stored mode back over the one ChoixImpressionClick has just placed in FDetail.
        FModeLu = true;
        if (TProprietes* reglages = OptionsFiche())
            LireOptionImp(*reglages, FCles.Mode, FDetail);
    }
    FDetailRapport = FDetail;
    // Still refers to the options of the former report's printable, so it is cleared before the
    // new report is made.
    FOptions = nullptr;
    auto rapport = FairePossede<TRapportListeOV>(MondeListe().IdentiteRapport(), AServices);
    FOptions = &CreerImprimable(*rapport, FDetail);
    return rapport;
}

QString TFicheImpListeOuDetail::TitrePage() const
{
    return FDetail ? FTitreDetail : FTitreListe;
}

// Goes by the report in hand, not by the button. After a click on the detail, FDetail is true but
// FDetailRapport stays false until CreerRapport, so the key is still the list's. A null answer
// from the world falls back on the dialog's own settings.
TProprietes* TFicheImpListeOuDetail::ReglagesRapport() const
{
    TProprietes* reglages = FMonde.ReglagesDeCle(FDetailRapport ? FCles.Mode : FCles.Liste);
    return reglages ? reglages : OptionsFiche();
}

void TFicheImpListeOuDetail::EcrireOptionsFiche(TProprietes& AReglages)
{
    EcrireOptionImp(AReglages, FCles.Mode, FDetail);
}

void TFicheImpListeOuDetail::ReglagesLus()
{
    MettreAJourControles();
}

void TFicheImpListeOuDetail::MettreAJourControles()
{
    if (!FOptions)
        return;
    TOptionsImprimableListe& o = *FOptions;
    const bool parElement = UneListeParElement(o);
    // Held over MontrerOptions too, so that a click raised by filling a control is not taken for
    // the user's and written back into the options.
    FAffichage = true;
    CheckBoxUneListeParElement->InitialiserChecked(parElement);
    CheckBoxUneListeParPage->InitialiserChecked(o.AutoriserSautPageAnticipe);
    MontrerOptions(o, FDetail);
    RBListe->InitialiserChecked(!FDetail);
    RBFiche->InitialiserChecked(FDetail);
    FAffichage = false;
    GroupBoxOption->setVisible(FDetail);
    CheckBoxUneListeParPage->setEnabled(parElement);
    SXSkinListeParametrable->setVisible(!FDetail);
    QRVCLImprimante1->SetAffichageUnDocumentParRessource(FDetail);
    QRVCLImprimante1->SetAffichagePDFUnDocumentParRessource(FDetail);
}

void TFicheImpListeOuDetail::ChoixImpressionClick()
{
    const bool detail = RBFiche->Checked();
    // Compared with the report's mode, so choosing the mode already in hand does not rebuild the
    // report.
    if (detail == FDetailRapport)
        return;
    // Set before the report is made again, because CreerRapport takes the mode from it.
    FDetail = detail;
    RecreerRapport();
}

void TFicheImpListeOuDetail::CheckBoxUneListeParElementClick()
{
    if (!FOptions)
        return;
    bool& parElement = UneListeParElement(*FOptions);
    parElement = CheckBoxUneListeParElement->Checked();
    // Unticking disables the page box but leaves its check and AutoriserSautPageAnticipe as they
    // were.
    CheckBoxUneListeParPage->setEnabled(parElement);
}

void TFicheImpListeOuDetail::CheckBoxUneListeParPageClick()
{
    if (FOptions)
        FOptions->AutoriserSautPageAnticipe = CheckBoxUneListeParPage->Checked();
}

std::vector<std::pair<QString, int32_t>> TFicheImpListeOuDetail::ColonnesImprimees() const
{
    std::vector<std::pair<QString, int32_t>> colonnes;
    const std::vector<TypeInfosTailleColonneImp> catalogue =
        TInfosColonneImp::InfosColonnesImpression(MondeListe().Colonnes(), Liste());
    const int32_t n = SXSkinListeParametrable->NbColVisibleImpression();
    // Shown columns count from 1 here. A name absent from the catalogue is skipped and the order
    // kept: three shown columns with the second unknown give two entries, the first and the third.
    for (int32_t p = 1; p <= n; ++p) {
        QString nom;
        SXSkinListeParametrable->NomColonneAffichee(p, nom);
        const auto c = std::find_if(catalogue.begin(), catalogue.end(),
                                    [&nom](const TypeInfosTailleColonneImp& AInfos) { return AInfos.NomColonne == nom; });
        if (c != catalogue.end())
            colonnes.emplace_back(nom, c->TailleEnPixels);
    }
    return colonnes;
}

bool TFicheImpListeOuDetail::LancerImpression(bool AApercu)
{
    // Stored before the launch, because a source read during the print may ask Choix() for it.
    FChoix = QRVCLImprimante1->ChoixDonnees();
    if (FDetailRapport)
        PreparerDetail(FChoix);
    return RapportListe()->LancementImpression(AApercu);
}

void TFicheImpListeOuDetail::DessinerTitreColonne(TOzMStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect) const
{
    if (ARow != 0 || !AListe || !AListe->Canevas())
        return;
    // The grid counts columns from 0 and the name lookup from 1, so ACol 0 asks for column 1. Any
    // title but the visibility column's is left to the base class.
    if (!EstColonneVisibilite(AListe->NomColonneAffichee(ACol + 1))) {
        TFicheImpressionListe::DessinerTitreColonne(AListe, ACol, ARow, ARect);
        return;
    }
    TCanevas& canevas = *AListe->Canevas();
    canevas.Police.setBold(true);
    DessinerTitreOeil(canevas, ARect, 0.875);
}

} // namespace orv
