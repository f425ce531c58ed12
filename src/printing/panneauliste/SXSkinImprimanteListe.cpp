/*
 * Drives the print dialog of a list: which rows to print, to which target (printer, e-mail or PDF)
 * and in which orientation. The panel owns the targets in FCibles, while the report is only
 * pointed at and is given the chosen target by SetCibleImpression. The owner adds targets, sets
 * the report and the counts, then calls Actualiser, which brings the radios, the report and the
 * visible panels into line with the fields. After that the radios' OnClick handlers update the
 * same fields before calling the owner's callbacks, and Garde keeps button and orientation
 * callbacks from nesting.
 */
#include "printing/panneauliste/SXSkinImprimanteListe.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/mobilier/SXSkinPanelArrondi.h"
#include "controls/mobilier/SXbsSkinPageControl.h"
#include "printing/cibles/CibleRapportImprimante.h"
#include "printing/cibles/CibleRapportMailImprimante.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/listes/DecompteImp.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsRapport.h"
#include "printing/panneauliste/Messages.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/plateforme/Imprimantes.h"

#include <QLabel>

#include <exception>

namespace orv {

using TC = TypeCibleRapport;
using TD = TypeChoixDonneesImp;

// FCibles is created in the initialiser list because ViderCibles, called at the end, already uses
// it.
TSXSkinImprimanteListe::TSXSkinImprimanteListe(QWidget* AParent)
    : TSXSkinImprimanteListeDesign(AParent), FCibles(FairePossede<TListeCibleRapport>()), FChoixDonnees(TD::impSelection),
      FCibleImpression(TC::impCibleImprimante)
{
    // Parented to the output panel, so Qt deletes it with that panel. It stays hidden until
    // AfficherCible is called with no target.
    FLabelAucuneSortie = new QLabel(PanelSortieImpression);
    FLabelAucuneSortie->setWordWrap(true);
    FLabelAucuneSortie->hide();
    RelierHandlers();
    ViderCibles();
}

TSXSkinImprimanteListe::~TSXSkinImprimanteListe()
{
    // The report may point at a target of this panel: it is told before the targets go.
    if (FRapport && FCibles) {
        for (TC c : {TC::impCibleImprimante, TC::impCibleMail, TC::impCiblePDF})
            if (FRapport->CibleRapport() == FCibles->GetCible(c))
                FRapport->SetCibleRapport(nullptr, TC::impCibleAucune);
    }
}

// Connects the controls to the panel's methods. The buttons' numbers, 1 for preview and 2 for
// print, are what the owner receives in OnClickButton.
void TSXSkinImprimanteListe::RelierHandlers()
{
    // One handler serves the three radios because ChoixDonneesClic reads the state of all of them
    // and uses the sender only to pick the callback.
    for (TSXSkinRadioButton* r : {ChkBoxSelection, ChkBoxExtraction, ChkBoxTout})
        r->OnClick = [this](TSXCustomCBRB& ARadio) { ChoixDonneesClic(ARadio); };
    RelierRadiosCibles(true);
    BoutonPreview->OnClick = [this] { CliquerBouton(1); };
    BoutonPrint->OnClick = [this] { CliquerBouton(2); };
    // Does not go through CliquerBouton: the print format button works even when no target is
    // held, and it passes its own button number.
    BoutonFormatImpression->OnClick = [this] {
        if (!FormatImpressionOnClickButton)
            return;
        try {
            FormatImpressionOnClickButton(this, uint32_t(TypeBouton::BoutonFormatImpression));
        } catch (const std::exception& e) {
            if (!TExceptionImpression::Traiter(e))
                throw;
        }
    };
    // The event is ignored unless the radio is now checked, so the radio being left does nothing.
    // The orientation is applied first and outside Garde: the owner's callback then sees the new
    // value, and the change is kept even if the callback is refused.
    Portrait->OnClick = [this](TSXCustomCBRB& ARadio) {
        if (!ARadio.Checked())
            return;
        SetSelectionPortrait(true);
        if (PortraitOnClickButton)
            Garde([this] { PortraitOnClickButton(this); });
    };
    Paysage->OnClick = [this](TSXCustomCBRB& ARadio) {
        if (!ARadio.Checked())
            return;
        SetSelectionPortrait(false);
        if (PaysageOnClickButton)
            Garde([this] { PaysageOnClickButton(this); });
    };
    RelierOptions();
}

// Connects or disconnects the three target radios. Actualiser disconnects them so that it can set
// their states without each change switching the target.
void TSXSkinImprimanteListe::RelierRadiosCibles(bool AAvecHandlers)
{
    const auto relier = [this, AAvecHandlers](TSXSkinRadioButton* ARadio, TC ACible) {
        if (!AAvecHandlers) {
            ARadio->OnClick = {};
            return;
        }
        ARadio->OnClick = [this, ACible](TSXCustomCBRB& AEmetteur) {
            if (!AEmetteur.Checked())
                return;
            // The target is switched before the owner is told, so ChangeCibleOnClick finds the
            // report already on the new target, or on the one that stood in for it.
            SetCibleImpression(ACible);
            if (ChangeCibleOnClick)
                ChangeCibleOnClick(this);
        };
    };
    relier(RBSortieImprimante, TC::impCibleImprimante);
    relier(RBSortieEmail, TC::impCibleMail);
    relier(RBSortiePDF, TC::impCiblePDF);
}

void TSXSkinImprimanteListe::Loaded()
{
    TSXSkinImprimanteListeDesign::Loaded();
    // Opens the latch tested by Garde once the base class has finished loading.
    FClickOk = true;
    CaptionBoutonImprimer();
    Retailler();
}

// ---- Report and targets ----

void TSXSkinImprimanteListe::SetRapport(TRapport* ARapport)
{
    // Only keeps the pointer; it does not give the report a target. SetCibleImpression does that,
    // directly or through Actualiser, and must run after the report is set.
    FRapport = ARapport;
    BoutonPrint->setEnabled(ImpressionPossible());
}

// Takes ownership of the target and shows its radio; a null target is ignored. ACibleVisible
// counts only for the printer: a printer target can be held with its radio hidden, and the print
// button then reads "Mailer" for the e-mail target.
void TSXSkinImprimanteListe::AjouterCible(Possede<TCibleRapport> ACible, TypeCibleRapport ATypeCible, bool ACibleVisible)
{
    if (!ACible)
        return;
    TCibleRapport& cible = FCibles->AjouterCible(std::move(ACible), ATypeCible);
    switch (ATypeCible) {
    case TC::impCibleImprimante:
        RemplirFormatsPapier();
        RBSortieImprimante->setVisible(ACibleVisible);
        break;
    // The mail target receives the printer target's options only if that one is already held, so
    // the printer must be added before the mail.
    case TC::impCibleMail:
        if (auto* mail = dynamic_cast<TCibleRapportMailImprimante*>(&cible); mail && GetCibleImprimante())
            mail->SetOptionsImprimante(GetCibleImprimante()->OptionsImprimante());
        SetAvecTabParametresEmail(true);
        RBSortieEmail->setVisible(true);
        break;
    case TC::impCiblePDF:
        RBSortiePDF->setVisible(true);
        break;
    default:
        break;
    }
    PlacerRadiosCibles();
}

// The report is detached first, because emptying FCibles would leave it pointing at a target this
// panel no longer holds.
void TSXSkinImprimanteListe::ViderCibles()
{
    if (FRapport)
        for (TC c : {TC::impCibleImprimante, TC::impCibleMail, TC::impCiblePDF})
            if (FCibles->GetCible(c) && FRapport->CibleRapport() == FCibles->GetCible(c))
                FRapport->SetCibleRapport(nullptr, TC::impCibleAucune);
    FCibles->Vider();
    SetAvecTabParametresEmail(false);
    for (TSXSkinRadioButton* r : {RBSortieImprimante, RBSortieEmail, RBSortiePDF})
        r->hide();
}

// Null when no target is held under this type, and also when the held one is of another class,
// since dynamic_cast then fails. The two getters below work the same way, so callers test the
// result.
TCibleRapportImprimante* TSXSkinImprimanteListe::GetCibleImprimante() const
{
    return dynamic_cast<TCibleRapportImprimante*>(FCibles->GetCible(TC::impCibleImprimante));
}

TCibleRapportMailImprimante* TSXSkinImprimanteListe::GetCibleMail() const
{
    return dynamic_cast<TCibleRapportMailImprimante*>(FCibles->GetCible(TC::impCibleMail));
}

TCibleRapportPDF* TSXSkinImprimanteListe::GetCiblePDF() const
{
    return dynamic_cast<TCibleRapportPDF*>(FCibles->GetCible(TC::impCiblePDF));
}

// With a printer list, the answer is whether it has a default printer. Without one, the current
// printer's name decides, and an empty name means none. With neither source the answer is true, so
// Actualiser does not move to PDF for lack of information.
bool TSXSkinImprimanteListe::ImprimanteInstallee() const
{
    if (Imprimantes)
        return Imprimantes->ImprimanteParDefaut().has_value();
    return !NomImprimanteCourante || !NomImprimanteCourante().isEmpty();
}

// True as soon as one target is held, even if its radio is hidden.
bool TSXSkinImprimanteListe::ImpressionPossible() const
{
    for (TC c : {TC::impCibleImprimante, TC::impCibleMail, TC::impCiblePDF})
        if (FCibles->GetCible(c))
            return true;
    return false;
}

// Closes the gaps left by missing radios. With the printer radio at x 15 and 90 wide, e-mail goes
// to 115; if e-mail is 70 wide, PDF goes to 195. Without a mail target PDF takes 115 itself.
// E-mail is moved first because PDF is placed from it.
void TSXSkinImprimanteListe::PlacerRadiosCibles()
{
    // isHidden tells whether the radio itself was hidden; isVisible would also be false while the
    // dialog is not yet shown.
    const bool imprimante = GetCibleImprimante() && !RBSortieImprimante->isHidden();
    RBSortieEmail->move(imprimante ? RBSortieImprimante->x() + RBSortieImprimante->width() + 10 : RBSortieImprimante->x(),
                        RBSortieEmail->y());
    RBSortiePDF->move(FCibles->GetCible(TC::impCibleMail) ? RBSortieEmail->x() + RBSortieEmail->width() + 10 : RBSortieEmail->x(),
                      RBSortiePDF->y());
}

// Chooses the target actually used: the one asked for, else the printer, else PDF, else e-mail,
// else none. For example, e-mail asked for with only PDF held falls first to the printer, which is
// missing, then to PDF.
void TSXSkinImprimanteListe::SetCibleImpression(TypeCibleRapport ACible)
{
    TC cible = ACible;
    if (!FCibles->GetCible(cible))
        cible = TC::impCibleImprimante;
    // A user with no target at all: nothing to switch to, and nothing may be printed.
    if (!FCibles->GetCible(cible) && !ImpressionPossible()) {
        FCibleImpression = TC::impCibleAucune;
        if (FRapport)
            FRapport->SetCibleRapport(nullptr, TC::impCibleAucune);
        AfficherCible(TC::impCibleAucune);
        return;
    }
    if (!FCibles->GetCible(cible)) {
        // No printer either: the first target held stands in.
        for (TC c : {TC::impCiblePDF, TC::impCibleMail})
            if (FCibles->GetCible(c)) {
                cible = c;
                break;
            }
    }
    // Stored before AfficherCible is called, because the caption of the print button is chosen
    // from this field and not from the argument.
    FCibleImpression = cible;
    if (FRapport)
        FRapport->SetCibleRapport(FCibles->GetCible(cible), cible);
    AfficherCible(cible);
}

// Shows the panel of one target and hides the others. With impCibleAucune it disables preview and
// print, puts an explanation in place of the panels and returns early, without calling the owner.
void TSXSkinImprimanteListe::AfficherCible(TypeCibleRapport ACible)
{
    const bool possible = ACible != TC::impCibleAucune;
    BoutonPreview->setEnabled(possible);
    BoutonPrint->setEnabled(possible);
    FLabelAucuneSortie->setVisible(!possible);
    if (!possible) {
        FLabelAucuneSortie->setText(LoadResString(SXSkinImprimanteListe_RS_AucuneSortie));
        // Leaves 10 pixels on each side: a panel 300 wide gives a label of 280. The width is held
        // at 0 when the panel is narrower than 20.
        FLabelAucuneSortie->setGeometry(10, Dimensions().HauteurTitreSortie + 6, std::max(0, PanelSortieImpression->width() - 20), 40);
        for (TSXSkinPanel* p : {PanelImprimante, PanelEmail, PanelPDF})
            p->hide();
        PageControlePpy->setTabVisible(4, false);
        return;
    }
    TCibleRapport* cible = FCibles->GetCible(ACible);
    if (cible)
        cible->LireConfigurationCible();
    const bool visible = isVisible();
    // Painting is suspended while panels are swapped and resized, so the half-finished layouts are
    // not drawn. The call with true below must be reached to bring painting back.
    setUpdatesEnabled(false);
    PanelImprimante->setVisible(ACible == TC::impCibleImprimante);
    PanelEmail->setVisible(ACible == TC::impCibleMail);
    PanelPDF->setVisible(ACible == TC::impCiblePDF);
    CaptionBoutonImprimer();
    PageControlePpy->setTabVisible(4, ACible == TC::impCibleMail && FContenuParametresEMail);
    Retailler();
    AfficherOptionsCible(ACible);
    if (ACible == TC::impCibleImprimante)
        ActualiserImprimante();
    EtapeTailleDocument(ACible);
    setUpdatesEnabled(true);
    if (visible)
        update();
    // Runs each time a usable target is displayed, without any click and outside Garde.
    if (NoirEtBlancOnClickButton)
        NoirEtBlancOnClickButton(this);
}

// When no target is available the caption is left as it was; the button is disabled in that case.
void TSXSkinImprimanteListe::CaptionBoutonImprimer()
{
    switch (FCibleImpression) {
    case TC::impCibleImprimante:
        BoutonPrint->SetCaption(LoadResString(ChainesImpressionVCL_RS_Imprimer));
        break;
    case TC::impCibleMail:
        BoutonPrint->SetCaption(LoadResString(RBSortieImprimante->isHidden() ? ChainesImpressionVCL_RS_MailerSeul
                                                                             : ChainesImpressionVCL_RS_Mailer));
        break;
    case TC::impCiblePDF:
        BoutonPrint->SetCaption(LoadResString(ChainesImpressionVCL_RS_GenererUnPdf));
        break;
    default:
        break;
    }
}

void TSXSkinImprimanteListe::Actualiser()
{
    switch (FChoixDonnees) {
    case TD::impTout:
        ChkBoxTout->SetChecked(true);
        break;
    case TD::impExtraction:
        ChkBoxExtraction->SetChecked(true);
        break;
    case TD::impSelection:
        ChkBoxSelection->SetChecked(true);
        break;
    }
    // No printer installed: the dialog opens on the PDF target, whose page the columns are
    // measured on (the printer would give a page of nothing).
    if (FCibleImpression == TC::impCibleImprimante && !ImprimanteInstallee() && GetCiblePDF())
        FCibleImpression = TC::impCiblePDF;
    RelierRadiosCibles(false);
    RBSortieImprimante->SetChecked(FCibleImpression == TC::impCibleImprimante);
    RBSortieEmail->SetChecked(FCibleImpression == TC::impCibleMail);
    RBSortiePDF->SetChecked(FCibleImpression == TC::impCiblePDF);
    RelierRadiosCibles(true);
    // Called once here in place of the disconnected handlers; the owner's ChangeCibleOnClick
    // follows for the same reason.
    SetCibleImpression(FCibleImpression);
    if (ChangeCibleOnClick)
        ChangeCibleOnClick(this);
    SetAffichagePDFUnDocumentParRessource(AffichagePDFUnDocumentParRessource());
    SetAffichageEmailApercuDansLeCorpsDuMail(AffichageEmailApercuDansLeCorpsDuMail());
    ActualiserMiseEnPageOptions();
}

// ---- Data choice ----

bool TSXSkinImprimanteListe::RessourceSelection() const
{
    return FChoixDonnees == TD::impSelection;
}

bool TSXSkinImprimanteListe::RessourceExtraction() const
{
    return FChoixDonnees == TD::impExtraction;
}

bool TSXSkinImprimanteListe::RessourceTout() const
{
    return FChoixDonnees == TD::impTout;
}

// Reads the choice from the radios, not from the sender; if none is checked, the previous choice
// stays. The field and the detail text are updated before the owner's callback, which can
// therefore read the new choice.
void TSXSkinImprimanteListe::ChoixDonneesClic(TSXCustomCBRB& ARadio)
{
    if (ChkBoxTout->Checked())
        FChoixDonnees = TD::impTout;
    else if (ChkBoxExtraction->Checked())
        FChoixDonnees = TD::impExtraction;
    else if (ChkBoxSelection->Checked())
        FChoixDonnees = TD::impSelection;
    AfficherDetail();
    if (&ARadio == ChkBoxSelection && OnChkSelectionClick)
        OnChkSelectionClick(this);
    else if (&ARadio == ChkBoxExtraction && OnChkExtractionClick)
        OnChkExtractionClick(this);
    else if (&ARadio == ChkBoxTout && OnChkToutClick)
        OnChkToutClick(this);
}

void TSXSkinImprimanteListe::AfficherDetail()
{
    const QString& detail = FChoixDonnees == TD::impTout         ? FStrDetailTout
                            : FChoixDonnees == TD::impExtraction ? FStrDetailExtraction
                                                                 : FStrDetailSelection;
    LabelDetailRessources->setText(detail);
}

// Falls back from Sélection to Extraction to Tout when a radio is disabled. The two tests must
// stay in this order: with both disabled, Sélection becomes Extraction, then Tout. Tout itself is
// not tested.
void TSXSkinImprimanteListe::SetChoixDonnees(TypeChoixDonneesImp AValeur)
{
    FChoixDonnees = AValeur;
    if (FChoixDonnees == TD::impSelection && !ChkBoxSelection->isEnabled())
        FChoixDonnees = TD::impExtraction;
    if (FChoixDonnees == TD::impExtraction && !ChkBoxExtraction->isEnabled())
        FChoixDonnees = TD::impTout;
    TSXSkinRadioButton* r = FChoixDonnees == TD::impTout         ? ChkBoxTout
                            : FChoixDonnees == TD::impExtraction ? ChkBoxExtraction
                                                                 : ChkBoxSelection;
    // A radio already checked has no change of state to report, so the handler is called directly
    // to refresh the detail and tell the owner.
    if (r->Checked())
        ChoixDonneesClic(*r);
    else
        r->SetChecked(true);
}

// Only the first candidate is tested; the second is checked whatever its state.
void TSXSkinImprimanteListe::ChoisirDisponible(TSXSkinRadioButton* APremier, TSXSkinRadioButton* ASecond)
{
    if (APremier->isEnabled() && !APremier->isHidden())
        APremier->SetChecked(true);
    else
        ASecond->SetChecked(true);
}

namespace {

void AjouterCompte(TSXSkinRadioButton& ARadio, uint32_t ANombre)
{
    // Appends to the current caption: "Tout" with 12 becomes "Tout (12)". A caption must therefore
    // be set before its count, since setting it afterwards replaces the count too.
    ARadio.SetCaption(ARadio.Caption() + QStringLiteral(" (") + QString::number(ANombre) + QLatin1Char(')'));
}

} // namespace

// A count of 0 disables the radio and, if it was checked, moves the choice to Extraction when that
// one is available, otherwise to Tout.
void TSXSkinImprimanteListe::SetNombreMaxSelection(uint32_t AMaximum, bool AActualiserTitre)
{
    FNombreMaxSelection = AMaximum;
    ChkBoxSelection->setEnabled(AMaximum > 0);
    if (AMaximum == 0 && ChkBoxSelection->Checked())
        ChoisirDisponible(ChkBoxExtraction, ChkBoxTout);
    if (AActualiserTitre) {
        AjouterCompte(*ChkBoxSelection, AMaximum);
        AfficherDetail();
    }
    Retailler();
}

void TSXSkinImprimanteListe::SetNombreMaxExtraction(uint32_t AMaximum, bool AActualiserTitre)
{
    FNombreMaxExtraction = AMaximum;
    ChkBoxExtraction->setEnabled(AMaximum > 0);
    if (AMaximum == 0 && ChkBoxExtraction->Checked())
        ChoisirDisponible(ChkBoxTout, ChkBoxSelection);
    // With none of the three checked, ChoixDonneesClic would have nothing to read, so Sélection is
    // checked.
    if (!ChkBoxSelection->Checked() && !ChkBoxExtraction->Checked() && !ChkBoxTout->Checked())
        ChkBoxSelection->SetChecked(true);
    if (AActualiserTitre) {
        AjouterCompte(*ChkBoxExtraction, AMaximum);
        AfficherDetail();
    }
    Retailler();
}

void TSXSkinImprimanteListe::SetNombreMaxTout(uint32_t AMaximum, bool AActualiserTitre)
{
    FNombreMaxTout = AMaximum;
    ChkBoxTout->setEnabled(AMaximum > 0);
    if (AMaximum == 0)
        ChkBoxTout->SetChecked(true);
    if (AActualiserTitre) {
        AjouterCompte(*ChkBoxTout, AMaximum);
        AfficherDetail();
    }
    Retailler();
}

void TSXSkinImprimanteListe::SetSelectionCaption(const QString& ACaption)
{
    ChkBoxSelection->SetCaption(ACaption);
}

void TSXSkinImprimanteListe::SetExtractionCaption(const QString& ACaption)
{
    ChkBoxExtraction->SetCaption(ACaption);
}

void TSXSkinImprimanteListe::SetToutCaption(const QString& ACaption)
{
    ChkBoxTout->SetCaption(ACaption);
}

bool TSXSkinImprimanteListe::ToutEnabled() const
{
    return ChkBoxTout->isEnabled();
}

void TSXSkinImprimanteListe::SetToutEnabled(bool AValeur)
{
    ChkBoxTout->setEnabled(AValeur);
    if (FChoixDonnees == TD::impTout) {
        if (ChkBoxExtraction->isEnabled())
            ChkBoxExtraction->SetChecked(true);
        else
            ChkBoxSelection->SetChecked(true);
    }
}

void TSXSkinImprimanteListe::SetDetailsParChoixDonnees(const QString& APourSelection, const QString& APourExtraction,
                                                       const QString& APourTout, int ATaillePolice)
{
    FStrDetailSelection = APourSelection;
    FStrDetailExtraction = APourExtraction;
    FStrDetailTout = APourTout;
    LabelDetailRessources->move(15, 22);
    // Works on a copy of the font, because font() gives read-only access, then puts the copy back.
    // Qt requires a point size above 0.
    QFont police = LabelDetailRessources->font();
    police.setPointSize(ATaillePolice);
    LabelDetailRessources->setFont(police);
    LabelTitreDetailRessources->setText(QString());
    AfficherDetail();
}

// ---- Buttons and tabs ----

bool TSXSkinImprimanteListe::Garde(const std::function<void()>& AHandler)
{
    if (!FClickOk)
        return false;
    FClickOk = false;
    // The destructor reopens the latch even when the callback throws; otherwise the buttons would
    // stay dead. It writes to a member of the panel, so the panel must still exist when the
    // callback returns.
    struct TRouvrir
    {
        bool& Garde;
        ~TRouvrir() { Garde = true; }
    } rouvrir{FClickOk};
    AHandler();
    return true;
}

void TSXSkinImprimanteListe::CliquerBouton(uint32_t ANumero)
{
    if (!OnClickButton || !ImpressionPossible())
        return;
    try {
        Garde([this, ANumero] { OnClickButton(this, ANumero); });
    } catch (const std::exception& e) {
        // An exception that Traiter does not take is rethrown with its original type. Garde has
        // already reopened the latch by then.
        if (!TExceptionImpression::Traiter(e))
            throw;
    }
}

void TSXSkinImprimanteListe::SetAccesFormatImpression(bool AAvecFormatImpression)
{
    // Clears this button's bit, then sets it again if asked, leaving the other buttons alone. If
    // the bit were 4 and the set 7, the result would be 3 without access and 7 with it.
    TypeBoutons b = BoutonsVisible() & TypeBoutons(~orv::Bouton(TypeBouton::BoutonFormatImpression));
    if (AAvecFormatImpression)
        b |= orv::Bouton(TypeBouton::BoutonFormatImpression);
    SetBoutonsVisible(b);
}

void TSXSkinImprimanteListe::SetAvecTabParametresEmail(bool AValeur)
{
    FContenuParametresEMail = AValeur;
    // The tab needs both conditions, so asking for it while another target is current only records
    // the wish; AfficherCible tests it again at each switch.
    PageControlePpy->setTabVisible(4, AValeur && FCibleImpression == TC::impCibleMail);
}

int TSXSkinImprimanteListe::HauteurGroupBoxTransfert() const
{
    return BoxContenu->height();
}

void TSXSkinImprimanteListe::SetHauteurGroupBoxTransfert(int AValeur)
{
    if (AValeur <= 0)
        return;
    BoxContenu->resize(BoxContenu->width(), AValeur);
    Retailler();
}

void TSXSkinImprimanteListe::SetTitreGroupBoxContenuTransfert(const QString& ATitre)
{
    BoxContenu->SetCaption(ATitre);
}

// ---- Orientation and page width ----

bool TSXSkinImprimanteListe::SelectionPortrait() const
{
    // The orientation lives in the report's options, not in the panel; without a report the answer
    // is portrait.
    return !FRapport || FRapport->Options().Orientation == TPrinterOrientation::poPortrait;
}

void TSXSkinImprimanteListe::SetSelectionPortrait(bool AValeur)
{
    // The option is written before the target is configured, and the page width is measured last,
    // so that both steps work from the new orientation.
    if (FRapport)
        FRapport->Options().Orientation = AValeur ? TPrinterOrientation::poPortrait : TPrinterOrientation::poLandscape;
    // This method is called from the radios' own OnClick, so their states are set with
    // InitialiserChecked rather than SetChecked.
    Portrait->InitialiserChecked(AValeur);
    Paysage->InitialiserChecked(!AValeur);
    ImagePortrait->setVisible(AValeur);
    ImagePaysage->setVisible(!AValeur);
    if (FRapport && FRapport->CibleRapport())
        FRapport->ConfigurerCible();
    ActualiserLargeurPage();
}

void TSXSkinImprimanteListe::ActualiserLargeurPage()
{
    if (!ListeParametrable() || !FRapport)
        return;
    const TMarges& m = FRapport->Options().MargesPage;
    // The paper width is divided by 10 to give millimetres, in floating point so that the decimal
    // is kept: 2100 with margins of 10 and 15 gives 210 - 10 - 15 = 185 mm for the columns.
    const double largeur = FRapport->TaillePapier().width() / 10.0 - double(m.GaucheEnMillimetres()) - double(m.DroiteEnMillimetres());
    ListeParametrable()->SetLargeurPageMM(largeur);
}

} // namespace orv
