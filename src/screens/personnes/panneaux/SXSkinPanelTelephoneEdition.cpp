/*
 * Builds the title, two masked fields and a check box, places them in a line and reports the
 * user's input to the host. An event filter on both fields turns a lost focus into a validation
 * and the release of Enter into a move along the row. A validation stores the field's text before
 * it calls the host's event, so the host reads the new value from the row. The stored values are
 * the reference: setting a value or a mask from the program writes them back into the fields.
 */
#include "screens/personnes/panneaux/SXSkinPanelTelephoneEdition.h"

#include "screens/personnes/panneaux/TexteRogne.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/mobilier/SXLabel.h"
#include "controls/saisie/SXbsSkinMaskEdit.h"
#include "platform/rtl/Possede.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

constexpr int EcartControlesTelephone = 3;
constexpr int HauteurChampTelephone = 18;
constexpr int LargeurChampNumero = 100;
constexpr int LongueurMaxChampTelephone = 17;

// A field left for another control of its window: the focus going to another window or to a
// popup (which is how it leaves when its window goes) validates nothing, as the user did not
// leave the field.
bool QuitteVersUnAutreControle(const QEvent* AEvenement)
{
    if (AEvenement->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason raison = static_cast<const QFocusEvent*>(AEvenement)->reason();
    return raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason;
}

bool EstToucheEntree(const QEvent* AEvenement)
{
    // The release is tested, not the press: if the press moved the focus from the prefix to the
    // number, the release of the same stroke would reach the number field and move on once more.
    if (AEvenement->type() != QEvent::KeyRelease)
        return false;
    const int touche = static_cast<const QKeyEvent*>(AEvenement)->key();
    return touche == Qt::Key_Return || touche == Qt::Key_Enter;
}

} // namespace

TSXSkinPanelTelephoneEdition::TSXSkinPanelTelephoneEdition(QWidget* AParent) : TSXSkinPanelTelephone(AParent)
{
    FLabelTelephone = FairePossede<TSXLabel>(this).release();
    QFont police = font();
    police.setBold(false);
    FLabelTelephone->setFont(police);
    FLabelTelephone->setWordWrap(false);

    FEditIndicatif = FairePossede<TSXbsSkinMaskEdit>(this).release();
    FEditIndicatif->setMaxLength(LongueurMaxChampTelephone);
    FEditIndicatif->installEventFilter(this);
    FEditNumero = FairePossede<TSXbsSkinMaskEdit>(this).release();
    FEditNumero->setMaxLength(LongueurMaxChampTelephone);
    FEditNumero->resize(LargeurChampNumero, HauteurChampTelephone);
    FEditNumero->installEventFilter(this);
    setTabOrder(FEditIndicatif, FEditNumero);

    FCheckBox = FairePossede<TSXSkinCheckBox>(this).release();
    FCheckBox->InitialiserChecked(FCBChecked);
    FCheckBox->setVisible(AvecInfoSMS());
    FCheckBox->OnClick = [this](TSXCustomCBRB&) { ClicCheckBox(); };
    setTabOrder(FEditNumero, FCheckBox);

    // The prefix is sized for a number of characters in the number field's font, the same measure
    // SetNbCaracteresIndicatif uses later.
    FLargeurIndicatif = LargeurCaracteres(FEditNumero->font(), FNbCaracteresIndicatif);
    FEditIndicatif->resize(FLargeurIndicatif, HauteurChampTelephone);
    // The controls must all exist before these calls, which resolve to this class's own overrides.
    // Disposer comes last because it relies on the sizes and the visibility set above it.
    AppliquerMasqueNumero();
    AppliquerMasqueIndicatif();
    ActualiserImageTitre();
    Disposer();
}

TSXSkinPanelTelephoneEdition::~TSXSkinPanelTelephoneEdition()
{
    // A field losing the focus while the row goes tells nobody.
    FEditNumero->removeEventFilter(this);
    FEditIndicatif->removeEventFilter(this);
    // The child controls are deleted by the QWidget destructor, after this class's members are
    // gone, so nothing of theirs may still call back into the row.
    FCheckBox->OnClick = nullptr;
}

void TSXSkinPanelTelephoneEdition::SetTexteCB(const QString& AValeur)
{
    FCBTexte = AValeur;
    FCheckBox->SetCaption(AValeur);
    FCheckBox->adjustSize();
    Disposer();
}

void TSXSkinPanelTelephoneEdition::SetCBChecked(bool AValeur)
{
    // The stored state changes before the box does, so if the box did report a click, ClicCheckBox
    // would find both equal and tell nobody. The modified flag is not touched.
    FCBChecked = AValeur;
    FCheckBox->InitialiserChecked(AValeur);
}

void TSXSkinPanelTelephoneEdition::SetNbCaracteresIndicatif(int AValeur)
{
    FNbCaracteresIndicatif = AValeur;
    FLargeurIndicatif = LargeurCaracteres(FEditNumero->font(), AValeur);
    FEditIndicatif->resize(FLargeurIndicatif, HauteurChampTelephone);
    Disposer();
}

void TSXSkinPanelTelephoneEdition::AppliquerMasqueNumero()
{
    FEditNumero->SetEditMask(MaskEditNumero());
    // The stored number is written again under the new mask, which replaces any text typed but not
    // yet validated.
    FEditNumero->SetTexte(FNumero);
}

void TSXSkinPanelTelephoneEdition::AppliquerMasqueIndicatif()
{
    FEditIndicatif->SetEditMask(MaskEditIndicatif());
    FEditIndicatif->SetTexte(FIndicatif);
}

void TSXSkinPanelTelephoneEdition::AfficherNumero()
{
    FEditNumero->SetTexte(FNumero);
}

void TSXSkinPanelTelephoneEdition::AfficherIndicatif()
{
    FEditIndicatif->SetTexte(FIndicatif);
}

void TSXSkinPanelTelephoneEdition::ActualiserInfoSMS()
{
    FCheckBox->setVisible(AvecInfoSMS());
}

void TSXSkinPanelTelephoneEdition::ActualiserPlaceIndicatif()
{
    // Only the visibility is settled here; the room kept for a hidden prefix is added in Disposer.
    FEditIndicatif->setVisible(AvecIndicatif());
}

void TSXSkinPanelTelephoneEdition::ActualiserImageTitre()
{
    TSXSkinPanelTelephone::ActualiserImageTitre();
    FLabelTelephone->setVisible(!AvecImageTitre());
}

// Places the title text on a line of its own and the other controls below it from left to right.
// With a title 13 high and narrower than the fields, a prefix 30 wide and no check box, the prefix
// goes to (0, 13), x becomes 33, the number spans 33 to 132 and AjusterTaille receives 133 and 31.
void TSXSkinPanelTelephoneEdition::Disposer()
{
    FLabelTelephone->setText(Titre());
    FLabelTelephone->adjustSize();
    FLabelTelephone->move(0, 0);
    // Visibility is asked relative to the row, so the layout is also right before the row itself
    // is on screen. A picture title hides the label, and the controls then start at the top.
    const bool avecTitre = FLabelTelephone->isVisibleTo(this) && !Titre().isEmpty();
    const int haut = avecTitre ? FLabelTelephone->geometry().bottom() + 1 : 0;
    int x = 0;
    int bas = avecTitre ? haut : 0;
    int droite = avecTitre ? FLabelTelephone->geometry().right() + 1 : 0;
    auto placer = [&](QWidget* AControle) {
        AControle->move(x, haut);
        x = AControle->geometry().right() + 1 + EcartControlesTelephone;
        bas = std::max(bas, AControle->geometry().bottom() + 1);
        droite = std::max(droite, AControle->geometry().right() + 1);
    };
    if (AvecImageTitre())
        placer(ImageTitre());
    if (AvecIndicatif())
        placer(FEditIndicatif);
    else if (ForcerPlaceIndicatif())
        x += FLargeurIndicatif + EcartControlesTelephone;
    placer(FEditNumero);
    if (AvecInfoSMS())
        placer(FCheckBox);
    AjusterTaille(droite, bas);
}

void TSXSkinPanelTelephoneEdition::Declencher(const TEvenementLigne& AEvenement)
{
    // The callback is copied before it runs, so a host that replaces or clears the event from
    // inside it does not destroy the function being executed. An empty event is skipped.
    if (const auto evenement = AEvenement)
        evenement(*this);
}

void TSXSkinPanelTelephoneEdition::ValiderNumero()
{
    const QString texte = FEditNumero->Texte();
    // Only a different text marks the row as modified, but the host is told in either case.
    // Nothing in this class sets the flag back to false.
    if (texte != FNumero)
        FAuMoinsUnChangement = true;
    FNumero = texte;
    Declencher(SurChangementNumero);
}

void TSXSkinPanelTelephoneEdition::ValiderIndicatif()
{
    const QString texte = FEditIndicatif->Texte();
    if (texte != FIndicatif)
        FAuMoinsUnChangement = true;
    FIndicatif = texte;
    Declencher(SurChangementIndicatif);
}

void TSXSkinPanelTelephoneEdition::EntreeNumero()
{
    // Moving the focus to the box makes the number field lose it, and the event filter then
    // validates the number. Without a usable box nothing is validated here: the value is taken
    // when the host moves the focus on.
    if (FCheckBox->isVisibleTo(this) && FCheckBox->isEnabled())
        FCheckBox->setFocus();
    else
        Declencher(SurPasserAuSuivant);
}

void TSXSkinPanelTelephoneEdition::EntreeIndicatif()
{
    if (FEditNumero->isVisibleTo(this) && FEditNumero->isEnabled())
        FEditNumero->setFocus();
    else if (FCheckBox->isVisibleTo(this) && FCheckBox->isEnabled())
        FCheckBox->setFocus();
    else
        Declencher(SurPasserAuSuivant);
}

void TSXSkinPanelTelephoneEdition::ClicCheckBox()
{
    // A click that leaves the state as stored is ignored. Otherwise the new state is stored and
    // announced before the host is asked to go to the next row.
    if (FCheckBox->Checked() == FCBChecked)
        return;
    FAuMoinsUnChangement = true;
    FCBChecked = FCheckBox->Checked();
    Declencher(SurChangementCBChecked);
    Declencher(SurPasserAuSuivant);
}

void TSXSkinPanelTelephoneEdition::EntrerEnEdition()
{
    if (FEditNumero->isVisibleTo(this))
        FEditNumero->setFocus();
    else if (FCheckBox->isVisibleTo(this))
        FCheckBox->setFocus();
    else if (FEditIndicatif->isVisibleTo(this))
        FEditIndicatif->setFocus();
}

void TSXSkinPanelTelephoneEdition::EnableCheckBoxSMS(bool AEnabled)
{
    FCheckBox->setEnabled(AEnabled);
    if (!AEnabled)
        FCheckBox->InitialiserChecked(false);
}

// The filter runs before the field handles the event itself, so the text is read as it stood when
// the focus left. It only observes: the event is passed on and the field still gets its normal
// treatment.
bool TSXSkinPanelTelephoneEdition::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    if (AObjet == FEditNumero) {
        if (QuitteVersUnAutreControle(AEvenement))
            ValiderNumero();
        else if (EstToucheEntree(AEvenement))
            EntreeNumero();
    } else if (AObjet == FEditIndicatif) {
        if (QuitteVersUnAutreControle(AEvenement))
            ValiderIndicatif();
        else if (EstToucheEntree(AEvenement))
            EntreeIndicatif();
    }
    return TSXSkinPanelTelephone::eventFilter(AObjet, AEvenement);
}

} // namespace orv
