/*
 * Loads the selected SMS template into a memo and writes the typed text back through FMonde.
 * ActualiserCadre reads the selection from the list frame, stores pending text, then loads the
 * next template; focus loss and Sortir store through the same MemoTexteExit. FEstMemoModifie,
 * FNoSMSType and FRefusALaSortie carry the state between these paths: whether the memo differs
 * from the stored text, which template it belongs to, and whether the last focus-out store was
 * refused. Typing, tag insertion and loading all end in MemoTexteChange, which recomputes the
 * character notice.
 */
#include "screens/messagerie/modeles/FicheAffichageSMS.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/menus/SXPopupMenu.h"
#include "controls/saisie/SXSkinMemo.h"
#include "mail/rubriques/BaliseIgnore.h"
#include "mail/rubriques/RubriqueItem.h"
#include "mail/rubriques/RubriquesMessageOV.h"
#include "platform/rtl/Format.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/dialogues/ControleNomme.h"
#include "screens/messagerie/editeur/LargeursCadreMessage.h"
#include "screens/messagerie/modeles/FicheListeSMS.h"
#include "screens/messagerie/modeles/LimitationCaracteresSMS.h"
#include "screens/messagerie/modeles/MondeModelesMessages.h"
#include "screens/messagerie/modeles/RubriquesSMSParGenre.h"

#include <QEvent>
#include <QLabel>

#include <algorithm>
#include <utility>

namespace orv {

namespace {

using G = TypeGenreIndividuMessage;

constexpr int32_t HauteurTitreSMS = 24;
constexpr int32_t EcartTitreSMS = 6;
constexpr int32_t HauteurInfosSMS = 20;
constexpr int32_t HauteurBalisesSMS = 30;
constexpr int32_t LargeurBoutonInserer = 90;
constexpr int32_t HauteurMessageAucuneSelectionSMS = 40;
constexpr int32_t MargeSMS = 8;
// The notice's red when the text is too long.
const QString StyleTropLong = QStringLiteral("color: #FF0000;");

} // namespace

TFicheAffichageSMS::TFicheAffichageSMS(QWidget* AProprietaire, IMondeModelesMessages& AMonde)
    : TCadreLargeurParClasse(AProprietaire, LargeursCadreSMS, false), FMonde(AMonde)
{
    setObjectName(QString::fromLatin1(NomClasse));
    FPanelEditionSMS = ControleNomme<QWidget>(this, "PanelEditionSMS");

    FLabelMessageAucuneSelection =
        LibelleNomme(FPanelEditionSMS, "LabelMessageAucuneSelection", Txt_(u"EcrAffSMSMessageAucuneSelection"));
    FLabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
    FLabelMessageAucuneSelection->setWordWrap(true);

    FTitreEditionSMS = LibelleNomme(FPanelEditionSMS, "TitreEditionSMS", Txt_(u"EcrAffCourrierRedactionSMSTypes"));
    FTitreEditionSMS->setAlignment(Qt::AlignCenter);
    QFont gras = FTitreEditionSMS->font();
    gras.setBold(true);
    FTitreEditionSMS->setFont(gras);

    FPanelSurSelection = ControleNomme<QWidget>(FPanelEditionSMS, "PanelSurSelection");
    FPanelInfosSMS = ControleNomme<QLabel>(FPanelSurSelection, "PanelInfosSMS");
    FPanelInfosSMS->setText(Format(Txt_(u"SupAffSMSTypeInfosLimitationCaractereMemo"), {LongueurMaxSMS}));
    FPanelBalises = ControleNomme<QWidget>(FPanelSurSelection, "PanelBalises");
    FOzMSBInsererRubriqueSMS = ControleNomme<TSXbsSkinButton>(FPanelBalises, "OzMSBInsererRubriqueSMS");
    FOzMSBInsererRubriqueSMS->SetCaption(Txt_(u"LettreTypeInserer"));
    FOzMSBInsererRubriqueSMS->OnClick = [this] { OzMSBInsererRubriqueSMSClick(); };
    FPopupMenuInsererRubrique = FairePossede<TSXPopupMenu>(FPanelBalises).release(); // owned by its panel
    FMemoTexte = ControleNomme<TSXSkinMemo>(FPanelSurSelection, "MemoTexte");
    FMemoTexte->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QObject::connect(FMemoTexte, &QPlainTextEdit::textChanged, this, [this] { MemoTexteChange(); });
    FMemoTexte->installEventFilter(this);

    // One catalogue per recipient kind; the known tags of all of them.
    const TContexteRubriques contexte = FMonde.ContexteRubriques();
    // Built once with the frame: the catalogues fill the insert menu, and the tag set is handed to
    // the notice at each text change.
    FRubriquesSMS = FairePossede<TRubriquesSMSParGenre>(contexte);
    FEnsembleRubriques = FRubriquesSMS->ConstruireBaliseIgnore();

    // The controls take the right as it stands at construction; MemoTexteExit and ChoisirRubrique
    // ask Droit again at each call.
    const bool droit = Droit();
    FMemoTexte->setReadOnly(!droit);
    FMemoTexte->setEnabled(droit);
    FPanelBalises->setVisible(droit);
    FPanelSurSelection->hide();
}

TFicheAffichageSMS::~TFicheAffichageSMS()
{
    // Qt deletes child widgets in the QWidget base destructor, after this class's members are
    // gone. Detaching here keeps a late event of the memo from being filtered by a half-destroyed
    // frame.
    FMemoTexte->removeEventFilter(this);
}

bool TFicheAffichageSMS::Droit()
{
    return FMonde.DroitModeles() && !FMonde.Consultation();
}

bool TFicheAffichageSMS::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    // Each focus loss rewrites the flag: true after a refusal, false when the text was stored or
    // there was nothing to store. The event then goes on to the base filter.
    if (AObjet == FMemoTexte && AEvenement->type() == QEvent::FocusOut)
        FRefusALaSortie = !MemoTexteExit();
    return TImplFrameAffichageClientGraphique::eventFilter(AObjet, AEvenement);
}

// In a frame of 440 x 400, the editing panel is at (8, 30) and measures 424 x 362. With the tag
// bar the memo starts at y = 50 and is 312 high; without it, at y = 20 and 342 high. The std::max
// calls keep sizes from going negative in a small frame.
void TFicheAffichageSMS::Disposer()
{
    const int32_t l = width();
    const int32_t h = height();
    FPanelEditionSMS->setGeometry(0, 0, l, h);
    FTitreEditionSMS->setGeometry(0, 0, l, HauteurTitreSMS);
    // The editing panel 6 pixels under the title, filling the rest.
    const int32_t haut = HauteurTitreSMS + EcartTitreSMS;
    FPanelSurSelection->setGeometry(MargeSMS, haut, std::max(0, l - 2 * MargeSMS), std::max(0, h - haut - MargeSMS));
    const int32_t lp = FPanelSurSelection->width();
    FPanelInfosSMS->setGeometry(0, 0, lp, HauteurInfosSMS);
    int32_t y = HauteurInfosSMS;
    // isVisibleTo tells whether the bar would show once its parent does; isVisible would be false
    // while the parent is hidden, and the bar would lose its room.
    if (FPanelBalises->isVisibleTo(FPanelSurSelection)) {
        FPanelBalises->setGeometry(0, y, lp, HauteurBalisesSMS);
        FOzMSBInsererRubriqueSMS->setGeometry(0, 3, LargeurBoutonInserer, HauteurBalisesSMS - 6);
        y += HauteurBalisesSMS;
    }
    FMemoTexte->setGeometry(0, y, lp, std::max(0, FPanelSurSelection->height() - y));
    // The no-selection message centred vertically.
    FLabelMessageAucuneSelection->setGeometry(0, (h - HauteurMessageAucuneSelectionSMS) / 2, l, HauteurMessageAucuneSelectionSMS);
}

void TFicheAffichageSMS::Entrer()
{
    // Cleared before the refresh, so that MontrerSMSType skips both its early return and its store
    // and loads the template's stored text.
    FEstMemoModifie = false;
    FLabelMessageAucuneSelection->setText(Txt_(u"EcrAffSMSMessageAucuneSelection"));
    ActualiserCadre(false);
}

void TFicheAffichageSMS::Sortir()
{
    // Catches text typed while the memo still has the focus. The result is dropped: a refusal is
    // told but does not stop the leave.
    if (FEstMemoModifie && FNoSMSType != 0)
        (void)MemoTexteExit();
}

void TFicheAffichageSMS::ActualiserCadre(bool)
{
    MontrerSMSType();
    Disposer();
}

void TFicheAffichageSMS::MontrerSMSType()
{
    // Keeps, stores or loads, in that order. With Retard modified and Rentrée just selected,
    // Retard is stored first; if that is refused, FNoSMSType stays on Retard and its text stays in
    // the memo. An unmodified template selected again is reloaded, so a text changed elsewhere
    // shows up.
    TFicheListeSMS* liste = FMonde.ListeSMS();
    const uint32_t numero = liste ? liste->NumeroSMSTypeSelectionne() : 0;
    // The same template stays as typed.
    if (numero != 0 && numero == FNoSMSType && FEstMemoModifie)
        return;
    // A refused store keeps the unsaved text on show rather than losing it under the next one. A
    // click on another template takes the focus from the memo first: the store that focus-out
    // tried was refused and told, so the refresh that follows keeps the text without a second try.
    if (FEstMemoModifie && FNoSMSType != 0 && (std::exchange(FRefusALaSortie, false) || !MemoTexteExit()))
        return;
    // No selection and a template that no longer exists end alike. FNoSMSType at 0 also turns off
    // storing and tag insertion.
    if (numero == 0 || !FMonde.SMSTypeExiste(numero)) {
        FNoSMSType = 0;
        FPanelSurSelection->hide();
        FLabelMessageAucuneSelection->show();
        FTitreEditionSMS->setText(Txt_(u"EcrAffCourrierRedactionSMSTypes"));
        return;
    }
    const TypeSMSType modele = FMonde.SMSType(numero);
    FNoSMSType = numero;
    FLabelMessageAucuneSelection->hide();
    FPanelSurSelection->show();
    FTitreEditionSMS->setText(Format(Txt_(u"EcrAffSMSEditionTitre"), {modele.Libelle}));
    // setPlainText emits textChanged at once; the flag keeps that from counting as typing.
    FEnChargement = true;
    FMemoTexte->setPlainText(modele.Texte);
    FEnChargement = false;
    FEstMemoModifie = false;
    MemoTexteChange();
    // The direct call above runs outside the loading guard: it clears a leftover refusal but also
    // marks the memo modified, which is undone here.
    FEstMemoModifie = false;
}

void TFicheAffichageSMS::MemoTexteChange()
{
    // A real change makes an earlier refusal void, so the next refresh tries the store again.
    if (!FEnChargement) {
        FEstMemoModifie = true;
        FRefusALaSortie = false;
    }
    // This call also sets FTropLong, so the style has to be chosen after it. A text of 20
    // characters leaves 140; one of 161 is 1 too long and turns red.
    FPanelInfosSMS->setText(InfosLimitationCaracteresSMS(FMemoTexte->toPlainText(), FEnsembleRubriques.get(), FTropLong));
    FPanelInfosSMS->setStyleSheet(FTropLong ? StyleTropLong : QString());
}

bool TFicheAffichageSMS::MemoTexteExit()
{
    // True lets the caller go on, also when there is no right to store; false comes only from a
    // refused store.
    if (!FEstMemoModifie || FNoSMSType == 0 || !Droit())
        return true;
    // The template is gone and the text has nowhere to go: clearing the flag lets MontrerSMSType
    // move on instead of holding the old text.
    if (!FMonde.SMSTypeExiste(FNoSMSType)) {
        FEstMemoModifie = false;
        return true;
    }
    if (const TStatut s = FMonde.ModifierTexteSMSType(FNoSMSType, FMemoTexte->toPlainText()); !s) {
        FMonde.Bip();
        FMonde.Message(s.Message(), QString());
        return false;
    }
    // Cleared before SessionModifiee, so that whatever this call sets off finds nothing left to
    // store.
    FEstMemoModifie = false;
    FMonde.SessionModifiee();
    return true;
}

void TFicheAffichageSMS::RemplirMenuRubriques()
{
    // Refilled at each opening, since the tags depend on the template on show.
    FPopupMenuInsererRubrique->clear();
    if (FNoSMSType == 0 || !FMonde.ListeSMS() || !FMonde.SMSTypeExiste(FNoSMSType))
        return;
    const TypeSMSType modele = FMonde.SMSType(FNoSMSType);
    FRubriquesSMS->RemplirMenu(*FPopupMenuInsererRubrique, modele, [this](TRubriqueItem* AItem) { ChoisirRubrique(AItem); });
}

void TFicheAffichageSMS::OzMSBInsererRubriqueSMSClick()
{
    RemplirMenuRubriques();
    if (!FPopupMenuInsererRubrique->isEmpty())
        FPopupMenuInsererRubrique->Popup(
            FOzMSBInsererRubriqueSMS->mapToGlobal(QPoint(0, FOzMSBInsererRubriqueSMS->height())));
}

void TFicheAffichageSMS::ChoisirRubrique(TRubriqueItem* AItem)
{
    if (!AItem || !Droit() || FNoSMSType == 0)
        return;
    // Changes the memo's text, so MemoTexteChange marks it modified and the tag is stored at the
    // next leave like typed text.
    InsererRubrique(*FMemoTexte, *AItem);
}

} // namespace orv
