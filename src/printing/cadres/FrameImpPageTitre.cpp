/*
 * Edits the title of a printed grid and its ruler choices, writing each change straight into the
 * TOptionsTitre received by Init. The constructor builds the widgets and connects handlers that
 * mostly do nothing until Init has supplied the options. Init prepares those options, the tag menu
 * and the captions, but leaves the title box empty; ActualiserAffichageAvecOptions then shows the
 * stored title and ticks. Tags picked in the menu are inserted into the title box, whose change
 * handler stores the text. ActualiserOptionsTitre tells which elements are available and hides the
 * ruler boxes when there is no ruler.
 */
#include "printing/cadres/FrameImpPageTitre.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/saisie/SXSkinMemo.h"
#include "platform/rtl/Possede.h"
#include "printing/aides/OptionsTitre.h"
#include "printing/cadres/EvenementsCadre.h"
#include "printing/cadres/Messages.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QAction>
#include <QActionGroup>
#include <QGridLayout>
#include <QMenu>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QVBoxLayout>

namespace orv {

using namespace cadres;

TFrameImpPageTitre::TFrameImpPageTitre(QWidget* AParent) : TSXSkinFrame(AParent)
{
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    GBOptionsTitre = FairePossede<TSXSkinGroupBox>(this).release();
    disposition->addWidget(GBOptionsTitre);
    auto* grille = new QGridLayout(GBOptionsTitre);
    grille->setContentsMargins(3, 16, 9, 4);
    METexteTitre = FairePossede<TSXSkinMemo>(GBOptionsTitre).release();
    METexteTitre->setLineWrapMode(QPlainTextEdit::NoWrap);
    METexteTitre->setFixedHeight(24);
    METexteTitre->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ButtonInserer = FairePossede<TSXbsSkinButton>(GBOptionsTitre).release();
    // The button must not take the focus: it is enabled only while the title box has it, so a
    // click that moved the focus would disable the button before its release opened the menu.
    ButtonInserer->SetCanFocused(false);
    CBPeriodeSurReglette = FairePossede<TSXSkinCheckBox>(GBOptionsTitre).release();
    CBDateSurReglette = FairePossede<TSXSkinCheckBox>(GBOptionsTitre).release();
    CBSemaineSurReglette = FairePossede<TSXSkinCheckBox>(GBOptionsTitre).release();
    grille->addWidget(METexteTitre, 0, 0, 1, 3);
    grille->addWidget(ButtonInserer, 0, 3);
    grille->addWidget(CBPeriodeSurReglette, 1, 0);
    grille->addWidget(CBDateSurReglette, 1, 1);
    grille->addWidget(CBSemaineSurReglette, 1, 2);
    PMChoixBalise = new QMenu(this);

    // Runs on every change, typed or inserted from the menu: the text is stored first, since
    // Analyse works on the options. Code that fills the box without meaning to edit the title has
    // to block this signal.
    QObject::connect(METexteTitre, &QPlainTextEdit::textChanged, this, [this] {
        if (!FOptions)
            return;
        FOptions->TexteTitre = METexteTitre->toPlainText();
        FOptions->Analyse();
    });
    SurFocus(METexteTitre, [this](bool) { ActualiserActivationButtonInserer(); });
    // popup expects screen coordinates, so the button's lower left corner is converted, 5 pixels
    // further down.
    SurRelachementGauche(ButtonInserer, [this] {
        if (ButtonInserer->isEnabled())
            PMChoixBalise->popup(ButtonInserer->mapToGlobal(ButtonInserer->rect().bottomLeft() + QPoint(0, 5)));
    });
    CBPeriodeSurReglette->OnClick = [this](TSXCustomCBRB&) {
        if (FOptions)
            FOptions->AvecReglette = CBPeriodeSurReglette->Checked();
        SynchroniserReglette();
        EnregistrerReglette();
    };
    // The ruler always shows the dates or the weeks: unchecking one checks the other.
    CBDateSurReglette->OnClick = [this](TSXCustomCBRB&) {
        // With only the dates ticked, unticking them ticks the weeks. Saving comes after this
        // correction, so the options receive false and true, not two false values.
        if (!CBDateSurReglette->Checked() && !CBSemaineSurReglette->Checked())
            CBSemaineSurReglette->SetChecked(true);
        EnregistrerReglette();
    };
    CBSemaineSurReglette->OnClick = [this](TSXCustomCBRB&) {
        if (!CBSemaineSurReglette->Checked() && !CBDateSurReglette->Checked())
            CBDateSurReglette->SetChecked(true);
        EnregistrerReglette();
    };
    ActualiserActivationButtonInserer();
}

// Only the address of AOptions is kept, so the object must outlive its use by this frame.
// FOptions->Init comes before RemplirMenuBalises, which reads the tag list from the options.
void TFrameImpPageTitre::Init(TOptionsTitre& AOptions, TypeGenreRessourceGrille AGenre, bool APublicationHTML,
                              const QString& AIdAffichageCourant)
{
    GBOptionsTitre->SetCaption(EntreBlancs(Txt_(u"EcrImpressionPageTitreGrille")));
    FOptions = &AOptions;
    FGenreGrille = AGenre;
    FOptions->Init(AGenre, APublicationHTML ? QStringLiteral("GRILLEOZMNG") : AIdAffichageCourant);
    RemplirMenuBalises();
    ButtonInserer->setFixedWidth(70);
    ButtonInserer->SetCaption(TxtInserer());
    ButtonInserer->show();
    {
        // Without the blocker, clearing the box would run the change handler and overwrite the
        // stored title with an empty text.
        const QSignalBlocker bloqueur(METexteTitre);
        METexteTitre->clear();
    }
    CBPeriodeSurReglette->SetCaption(TxtMaterialiserPeriode());
    CBDateSurReglette->SetCaption(Txt_(u"SupConstDate1"));
    CBSemaineSurReglette->SetCaption(Txt_(u"EcrImpressionEmploiNoSemaines"));
    ActualiserActivationButtonInserer();
}

// Rebuilds the menu from the tags of the current options. It does not test FOptions, so it may
// only be called once Init has set it.
void TFrameImpPageTitre::RemplirMenuBalises()
{
    PMChoixBalise->clear();
    auto* groupe = new QActionGroup(PMChoixBalise);
    const TImpBaliseListe& balises = FOptions->BalisesTitre;
    for (int32_t i = 0; i <= balises.NombreDeBalises(); ++i) {
        // Where a new kind of tag begins, a disabled entry serves as its heading and cannot be
        // chosen.
        if (balises.EstNouveauGenreNumero(i))
            PMChoixBalise->addAction(balises.TexteGenreNumero(i))->setEnabled(false);
        QAction* action = PMChoixBalise->addAction(balises.TextePopupNumero(i));
        action->setCheckable(true);
        action->setChecked(false);
        groupe->addAction(action);
        const QString texte = balises.TexteBaliseNumero(i);
        // The tag text is captured by value, so the entry does not depend on the list afterwards.
        // Triggering a checkable action ticks it; the tick is removed at once because the entry is
        // a command, not a lasting choice.
        QObject::connect(action, &QAction::triggered, this, [this, texte, action] {
            action->setChecked(false);
            // Replaces the selection, if there is one, or inserts at the cursor. The resulting
            // textChanged signal stores the new title.
            METexteTitre->textCursor().insertText(texte);
        });
    }
}

void TFrameImpPageTitre::ActualiserAffichageAvecOptions()
{
    if (!FOptions)
        return;
    {
        // Showing the stored title is not an edit, so it must not be written back and analysed
        // again.
        const QSignalBlocker bloqueur(METexteTitre);
        METexteTitre->setPlainText(FOptions->TexteTitre);
    }
    CBPeriodeSurReglette->InitialiserChecked(FOptions->AvecReglette);
    CBDateSurReglette->InitialiserChecked(FOptions->AvecDateSurReglette);
    CBSemaineSurReglette->InitialiserChecked(FOptions->AvecSemaineSurReglette);
    SynchroniserReglette();
}

void TFrameImpPageTitre::ActualiserOptionsTitre(bool AAvecReglette, bool AAvecPeriode, bool AAvecSemaine, bool AAvecJour)
{
    if (!FOptions)
        return;
    FOptions->AvecRegletteActif = AAvecReglette;
    CBPeriodeSurReglette->setVisible(AAvecReglette);
    // Must follow the setVisible above, because the visibility of the other two boxes is taken
    // from this one.
    SynchroniserReglette();
    FOptions->AvecPeriodeDansTitreActif = AAvecPeriode;
    FOptions->AvecSemaineDansTitreActif = AAvecSemaine;
    FOptions->AvecJourDansTitreActif = AAvecJour;
}

// Aligns the date and week boxes with the ruler box: they are shown when it is shown and enabled
// when it is ticked. A ruler that is available but unticked thus leaves both visible and greyed.
void TFrameImpPageTitre::SynchroniserReglette()
{
    // isHidden reflects the explicit setting even before the window is shown, when isVisible would
    // still be false.
    const bool visible = !CBPeriodeSurReglette->isHidden();
    const bool actif = CBPeriodeSurReglette->Checked();
    for (TSXSkinCheckBox* c : {CBDateSurReglette, CBSemaineSurReglette}) {
        c->setVisible(visible);
        c->setEnabled(actif);
    }
}

// Saves the date and week ticks even when the ruler is off, so that they are found again when it
// is turned back on.
void TFrameImpPageTitre::EnregistrerReglette()
{
    if (!FOptions)
        return;
    FOptions->AvecDateSurReglette = CBDateSurReglette->Checked();
    FOptions->AvecSemaineSurReglette = CBSemaineSurReglette->Checked();
}

void TFrameImpPageTitre::ActualiserActivationButtonInserer()
{
    // Tags go in at the cursor of the title box, so inserting is offered only while that box has
    // the focus.
    ButtonInserer->setEnabled(METexteTitre->hasFocus());
}

} // namespace orv
