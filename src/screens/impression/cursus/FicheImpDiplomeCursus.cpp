/*
 * Builds a print dialog with a single option, whose box mirrors AutoriserSautPageAnticipe in the
 * printable's list options. The counts are taken from FMonde once, in the constructor, and the
 * promotions to print are asked for only when the lines are prepared. Once the settings are read,
 * the box is filled from the options and then enabled or greyed by the count. A click goes the
 * other way, from the box to the options.
 */
#include "screens/impression/cursus/FicheImpDiplomeCursus.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/mobilier/ControlesFiche.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/cursus/ImprimableDiplomeCursus.h"
#include "screens/impression/cursus/MondeImpressionDiplomeCursus.h"

namespace orv {

namespace {

using TD = TypeChoixDonneesImp;

constexpr int32_t KHauteurFicheDiplomeCursus = 478;

} // namespace

TFicheImpDiplomeCursus::TFicheImpDiplomeCursus(IMondeImpressionDiplomeCursus& AMonde, QWidget* AProprietaire)
    : TFicheImpressionSansColonnesDe(AMonde, {QStringLiteral("FicheImpDiplomeCursus"), KHauteurFicheDiplomeCursus}, AProprietaire),
      FMonde(AMonde)
{
    DecompteModifiable() = FMonde.Decompte();
    // The count for "everything" decides alone, even if a selection is empty. Construction goes on
    // after the signal, so the caller has to look at StrAucuneDonnee() before showing the dialog.
    if (Decompte().GetDecompteChoix(TD::impTout).Total() == 0)
        SignalerAucuneDonnee();
    SetCaption(TxtOuDefaut(u"EcrImpDiplomeApportMatiereTitreFenetre",
                           QStringLiteral("Impression des apports des cursus des promotions")));
    Construire();
}

TFicheImpDiplomeCursus::~TFicheImpDiplomeCursus() = default;

void TFicheImpDiplomeCursus::Construire()
{
    GroupBoxOption = Groupe(this, "GroupBoxOption", EntreBlancs(TxtOuDefaut(u"SupConstOption1", QStringLiteral("Option"))),
                            QRect(0, 0, Largeur - 30, 44));
    CheckBoxUnDiplomeParPage = CaseOption(GroupBoxOption, "CheckBoxUnDiplomeParPage",
                                          TxtOuDefaut(u"EcrImpDiplomeApportMatiereUnDiplomeParPage",
                                                      QStringLiteral("Une promotion par page")),
                                          QRect(10, 18, 300, 18), [this] { CheckBoxUnDiplomeParPageClick(); });
    TerminerPanneau();
    QRVCLImprimante1->AffectationOptions(GroupBoxOption, TAlign::alTop);
    // The three choices share one handler, which reads the choice in force from the panel, so the
    // sender is not needed.
    for (auto* evenement : {&QRVCLImprimante1->OnChkSelectionClick, &QRVCLImprimante1->OnChkExtractionClick,
                            &QRVCLImprimante1->OnChkToutClick})
        *evenement = [this](TSXSkinImprimanteListeDesign*) { QRVCLImprimante1ChoixDonneesClick(); };
}

TImprimableDiplomeCursus& TFicheImpDiplomeCursus::FaireImprimable(TRapportListeOV& ARapport)
{
    return ARapport.CreerImprimable<TImprimableDiplomeCursus>(FMonde.Source());
}

QString TFicheImpDiplomeCursus::TitrePage() const
{
    return TxtOuDefaut(u"EcrAffApportMatiereListeApportMatiereParDiplome",
                       QStringLiteral("Liste des apports des matières par promotion"));
}

bool TFicheImpDiplomeCursus::PreparerLignes()
{
    std::vector<uint32_t> promotions = FMonde.PromotionsAImprimer(QRVCLImprimante1->ChoixDonnees());
    // With nothing to print for this choice the answer is false, and the printable is not
    // initialised.
    if (promotions.empty())
        return false;
    Imprimable()->Init(promotions);
    return true;
}

void TFicheImpDiplomeCursus::ReglagesLus()
{
    // Without a printable there are no options to show.
    if (!Imprimable())
        return;
    MontrerOptions([this] {
        CheckBoxUnDiplomeParPage->InitialiserChecked(Imprimable()->OptionsListe().AutoriserSautPageAnticipe);
    });
    // Called directly, so that the box fits the choice in force even if no click on the panel
    // announced it.
    QRVCLImprimante1ChoixDonneesClick();
}

void TFicheImpDiplomeCursus::QRVCLImprimante1ChoixDonneesClick()
{
    // Only the enabled state changes. With one promotion selected out of two, "selection" greys
    // the box and "everything" enables it, while its tick and the stored option stay as they were.
    CheckBoxUnDiplomeParPage->setEnabled(Decompte().GetDecompteChoix(QRVCLImprimante1->ChoixDonnees()).Total() > 1);
}

void TFicheImpDiplomeCursus::CheckBoxUnDiplomeParPageClick()
{
    if (Imprimable())
        Imprimable()->OptionsListe().AutoriserSautPageAnticipe = CheckBoxUnDiplomeParPage->Checked();
}

} // namespace orv
