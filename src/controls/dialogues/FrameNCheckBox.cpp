/*
 * Lays out the content of a message box: four wrapped texts, a panel of choices and a check box at
 * the bottom. The text setters store the new value, refresh the controls with AppliquerTextes,
 * then place everything with Disposer; a change of width or height bounds goes through
 * AppliquerLargeur first. Disposer decides whether the scroll bar shows, and starts the chain
 * again when that changes the width left for the texts. The choices live in one list, searched by
 * name, whose order is also their order on screen.
 */
#include "controls/dialogues/FrameNCheckBox.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/boutons/SXbsSkinScrollBar.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/dialogues/Messages.h"
#include "platform/rtl/Possede.h"

#include <QLabel>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

constexpr int KLargeurScrollBar = 19;

QFont PoliceMessages(bool AGras)
{
    QFont police(QString::fromLatin1(dialogues::KPoliceMessages));
    police.setPointSize(9);
    police.setBold(AGras);
    return police;
}

QLabel* CreerLabel(QWidget* AParent, bool AGras)
{
    auto* label = new QLabel(AParent);
    // Wrapping makes the height of a label depend on its width, which the layout asks for with
    // heightForWidth.
    label->setWordWrap(true);
    label->setFont(PoliceMessages(AGras));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->move(15, 0);
    return label;
}

// Re-fits a check box or a radio button to a width: without its caption and its automatic
// size while the width changes, so that the caption wraps again at the new width.
void Rajuster(TSXCustomCBRB* AControle, int ALargeur)
{
    const QString texte = AControle->Caption();
    AControle->SetCaption(QString());
    AControle->SetAutoSize(false);
    AControle->resize(std::max(1, ALargeur), AControle->height());
    AControle->SetAutoSize(true);
    AControle->SetCaption(texte);
}

} // namespace

TFrameNCheckBox::TFrameNCheckBox(QWidget* AParent) : TSXFrame(AParent)
{
    resize(418, 279);
    QFont police(QString::fromLatin1(dialogues::KPoliceMessages));
    police.setPixelSize(12);
    setFont(police);
    setFocusPolicy(Qt::TabFocus);

    FScrollBar = FairePossede<TSXbsSkinScrollBar>(Qt::Vertical, this).release();
    FScrollBar->resize(KLargeurScrollBar, FScrollBar->height());
    FScrollBar->setRange(0, 100);
    FScrollBar->setSingleStep(1);
    FScrollBar->setPageStep(10);
    QObject::connect(FScrollBar, &QScrollBar::valueChanged, this, [this](int p) { ScrollBarChange(p); });
    FScrollBar->hide();

    FPanelMessages = new QWidget(this);
    FPanelMessages->setFont(PoliceMessages(false));
    FPanelMessages->move(0, 0);
    FLabelTitreMessage = CreerLabel(FPanelMessages, true);
    FLabelMessage = CreerLabel(FPanelMessages, false);
    FLabelTitreQuestion = CreerLabel(FPanelMessages, true);
    FLabelMessageQuestion = CreerLabel(FPanelMessages, false);
    FPanelCheckBox = new QWidget(FPanelMessages);
    FPanelCheckBox->move(30, 0);
    FPanelCheckBox->hide();
    FCheckBoxBas = FairePossede<TSXSkinCheckBox>(FPanelMessages).release();
    FCheckBoxBas->InitialiserChecked(false);
    FCheckBoxBas->SetWordWrap(true);
    FCheckBoxBas->SetAutoSize(true);
    FCheckBoxBas->move(7, 0);

    // All the widgets these steps touch exist by now. Widths come first, since the label heights
    // are worked out from them, and the stacking comes last.
    AppliquerLargeur();
    AppliquerTextes();
    Disposer();
}

// The width left for the texts: the frame less the shown bar and its gap of 2, less 15 pixels on
// each side. At the default width of 418 that is 388 without the bar and 418 - 21 - 30 = 367 with
// it. isVisible() would not do here, as it is false for every child until the box is on screen.
int TFrameNCheckBox::LargeurTexte() const
{
    return FLargeur - (FScrollBar->isHidden() ? 0 : FScrollBar->width() + 2) - 30;
}

// Applies the width and the height bounds to every control, but does not place the blocks one
// under another: the caller goes on to Disposer.
void TFrameNCheckBox::AppliquerLargeur()
{
    setMinimumSize(FLargeur, FHauteurMin);
    setMaximumSize(FLargeur, std::max(FHauteurMin, FHauteurMax));
    // The upper bound is raised to FHauteurMin when FHauteurMax is smaller, since std::clamp
    // requires its bounds in order.
    resize(FLargeur, std::clamp(height(), FHauteurMin, std::max(FHauteurMin, FHauteurMax)));
    FPanelMessages->resize(FLargeur - (FScrollBar->isHidden() ? 0 : FScrollBar->width() + 2), FPanelMessages->height());
    const int texte = std::max(1, LargeurTexte());
    for (QLabel* label : {FLabelTitreMessage, FLabelMessage, FLabelTitreQuestion, FLabelMessageQuestion}) {
        label->setFixedWidth(texte);
        label->resize(texte, label->heightForWidth(texte));
    }
    Rajuster(FCheckBoxBas, texte);
    // The panel starts at x = 30 and the texts at 15, so it is 15 narrower to end at the same
    // right edge: 15 + 388 = 30 + 373 = 403.
    FPanelCheckBox->resize(std::max(1, texte - 15), FPanelCheckBox->height());
    // Push buttons fail the cast and keep their own size.
    for (const TChoix& choix : FListeBoutonChoix)
        if (auto* cbrb = dynamic_cast<TSXCustomCBRB*>(choix.Controle))
            Rajuster(cbrb, FPanelCheckBox->width() - cbrb->x());
    EmpilerChoix();
}

// Carries the stored texts over to the controls. An empty text hides its control, and Disposer
// then gives it no room.
void TFrameNCheckBox::AppliquerTextes()
{
    const struct
    {
        QLabel* Label;
        const QString& Texte;
    } labels[] = {{FLabelTitreMessage, FTitreMessage},
                  {FLabelMessage, FMessage},
                  {FLabelTitreQuestion, FTitreQuestion},
                  {FLabelMessageQuestion, FMessageQuestion}};
    for (const auto& l : labels) {
        l.Label->setVisible(!l.Texte.isEmpty());
        l.Label->setText(l.Texte);
        // Measured at the label's present width, so AppliquerLargeur must have set that before.
        l.Label->resize(l.Label->width(), l.Label->heightForWidth(l.Label->width()));
    }
    FCheckBoxBas->setVisible(!FTexteCheckBoxBas.isEmpty());
    FCheckBoxBas->SetCaption(FTexteCheckBoxBas);
}

// Stacks the choices in list order, 4 pixels apart, and fits the panel to them with 2 pixels to
// spare below. Two choices 20 high sit at 0 and 24; the sum is 48 and the panel becomes 46 high.
void TFrameNCheckBox::EmpilerChoix()
{
    int hauteur = 0;
    for (const TChoix& choix : FListeBoutonChoix) {
        choix.Controle->move(choix.Controle->x(), hauteur);
        hauteur += choix.Controle->height() + 4;
    }
    FPanelCheckBox->resize(FPanelCheckBox->width(), FListeBoutonChoix.isEmpty() ? 0 : hauteur - 2);
}

// Places the visible blocks from top to bottom, then settles the height and the scroll bar. Texts
// 15 and 30 high sit at 0 and 30 and leave hauteur at 75; a panel 46 high then goes to 68 and
// brings it to 119, which becomes the height of the frame under the default bounds.
void TFrameNCheckBox::Disposer()
{
    FPanelMessages->move(0, 0);
    int hauteur = 0;
    for (QLabel* label : {FLabelTitreMessage, FLabelMessage, FLabelTitreQuestion, FLabelMessageQuestion}) {
        if (label->isHidden())
            continue;
        label->move(15, hauteur);
        hauteur += label->height() + 15;
    }
    if (!FPanelCheckBox->isHidden()) {
        // The choices sit closer to the last text than the texts to each other: 8 pixels instead
        // of 15. Without any text the panel starts at the top.
        if (hauteur != 0)
            hauteur -= 7;
        FPanelCheckBox->move(30, hauteur);
        if (FPanelCheckBox->height() != 0)
            hauteur += FPanelCheckBox->height() + 5;
    }
    if (!FCheckBoxBas->isHidden()) {
        // Ends 4 pixels above the bottom of the minimum height, unless the content reaches lower.
        // For a check box 20 high and a minimum of 118 that is y = 94; content ending at 119
        // pushes it down to 119.
        const int haut = std::max(FHauteurMin - FCheckBoxBas->height() - 4, hauteur);
        FCheckBoxBas->move(7, haut);
        hauteur = haut + FCheckBoxBas->height();
    }
    const bool avecBarre = !FScrollBar->isHidden();
    // True when the bar's present state does not match the need for it: content of 500 under a
    // maximum of 418 without a bar, or content that fits while the bar still shows.
    if ((hauteur > FHauteurMax) != avecBarre) {
        // The text width changes with the bar: everything again.
        FScrollBar->setVisible(!avecBarre);
        AppliquerLargeur();
        AppliquerTextes();
        Disposer();
        // The inner call has finished the layout; going on with the height measured here would
        // undo it.
        return;
    }
    FPanelMessages->resize(FPanelMessages->width(), hauteur);
    resize(FLargeur, std::clamp(hauteur, FHauteurMin, std::max(FHauteurMin, FHauteurMax)));
    if (avecBarre) {
        FScrollBar->setGeometry(FLargeur - 18, 0, FScrollBar->width(), FHauteurMax);
        // The range is just the overflow: content of 500 under a maximum of 418 scrolls by 82 at
        // most.
        FScrollBar->setRange(0, hauteur - FHauteurMax);
        FScrollBar->setValue(0);
    }
}

void TFrameNCheckBox::ScrollBarChange(int APosition)
{
    FPanelMessages->move(0, -APosition);
}

void TFrameNCheckBox::SetTexteMessage(const QString& ATexte)
{
    if (ATexte == FMessage)
        return;
    FMessage = ATexte;
    AppliquerTextes();
    Disposer();
}

void TFrameNCheckBox::SetTexteQuestion(const QString& ATexte)
{
    if (ATexte == FMessageQuestion)
        return;
    FMessageQuestion = ATexte;
    AppliquerTextes();
    Disposer();
}

void TFrameNCheckBox::SetTexteCheckBoxBas(const QString& ATexte)
{
    if (ATexte == FTexteCheckBoxBas)
        return;
    FTexteCheckBoxBas = ATexte;
    // The font is set before the layout runs, since the height of the check box depends on it.
    QFont police = FCheckBoxBas->font();
    police.setPointSize(9);
    FCheckBoxBas->setFont(police);
    AppliquerTextes();
    Disposer();
}

void TFrameNCheckBox::SetTitreMessage(const QString& ATexte)
{
    if (ATexte == FTitreMessage)
        return;
    FTitreMessage = ATexte;
    AppliquerTextes();
    Disposer();
}

void TFrameNCheckBox::SetTitreQuestion(const QString& ATexte)
{
    if (ATexte == FTitreQuestion)
        return;
    FTitreQuestion = ATexte;
    AppliquerTextes();
    Disposer();
}

bool TFrameNCheckBox::GetCheckBoxBasChecked() const
{
    return FCheckBoxBas->Checked();
}

void TFrameNCheckBox::SetCheckBoxBasChecked(bool AValeur)
{
    FCheckBoxBas->SetChecked(AValeur);
}

// The height bounds are also the size limits of the frame, which AppliquerLargeur sets, so it has
// to run here although the width stays the same.
void TFrameNCheckBox::SetHauteurMin(int AValeur)
{
    if (AValeur == FHauteurMin)
        return;
    FHauteurMin = AValeur;
    AppliquerLargeur();
    AppliquerTextes();
    Disposer();
}

void TFrameNCheckBox::SetHauteurMax(int AValeur)
{
    if (AValeur == FHauteurMax)
        return;
    FHauteurMax = AValeur;
    AppliquerLargeur();
    AppliquerTextes();
    Disposer();
}

void TFrameNCheckBox::SetLargeur(int AValeur)
{
    if (AValeur == FLargeur)
        return;
    FLargeur = AValeur;
    AppliquerLargeur();
    AppliquerTextes();
    Disposer();
}

// An exact match in list order: when two choices bear the same name, the first one answers. The
// pointer leads into the list, so it must not be kept across an addition or a removal.
const TFrameNCheckBox::TChoix* TFrameNCheckBox::Chercher(const QString& ANom) const
{
    for (const TChoix& choix : FListeBoutonChoix)
        if (choix.Nom == ANom)
            return &choix;
    return nullptr;
}

TFrameNCheckBox::TChoix* TFrameNCheckBox::Chercher(const QString& ANom)
{
    return const_cast<TChoix*>(std::as_const(*this).Chercher(ANom));
}

QWidget* TFrameNCheckBox::ControleChoix(const QString& ANom) const
{
    const TChoix* choix = Chercher(ANom);
    return choix ? choix->Controle : nullptr;
}

bool TFrameNCheckBox::GetCheckBoxChecked(const QString& ANom) const
{
    const TChoix* choix = Chercher(ANom);
    auto* cbrb = choix ? dynamic_cast<TSXCustomCBRB*>(choix->Controle) : nullptr;
    return cbrb && cbrb->Checked();
}

bool TFrameNCheckBox::GetCheckBoxEnabled(const QString& ANom) const
{
    const TChoix* choix = Chercher(ANom);
    // Qt also answers false here when the panel or the frame around the choice is disabled.
    return choix && choix->Controle->isEnabled();
}

int TFrameNCheckBox::GetCheckBoxGroupe(const QString& ANom) const
{
    const TChoix* choix = Chercher(ANom);
    auto* radio = choix ? dynamic_cast<TSXCustomRadioButton*>(choix->Controle) : nullptr;
    return radio ? radio->GroupeIndex() : 0;
}

TEvenementChoix TFrameNCheckBox::GetCheckBoxOnClick(const QString& ANom) const
{
    const TChoix* choix = Chercher(ANom);
    return choix ? choix->OnClick : TEvenementChoix();
}

void TFrameNCheckBox::SetCheckBoxChecked(const QString& ANom, bool AValeur)
{
    TChoix* choix = Chercher(ANom);
    if (auto* cbrb = choix ? dynamic_cast<TSXCustomCBRB*>(choix->Controle) : nullptr)
        cbrb->SetChecked(AValeur);
}

void TFrameNCheckBox::SetCheckBoxEnabled(const QString& ANom, bool AValeur)
{
    if (TChoix* choix = Chercher(ANom))
        choix->Controle->setEnabled(AValeur);
}

void TFrameNCheckBox::SetCheckBoxGroupe(const QString& ANom, int AGroupe)
{
    TChoix* choix = Chercher(ANom);
    if (auto* radio = choix ? dynamic_cast<TSXCustomRadioButton*>(choix->Controle) : nullptr)
        radio->SetGroupeIndex(AGroupe);
}

void TFrameNCheckBox::SetCheckBoxOnClick(const QString& ANom, TEvenementChoix AEvenement)
{
    if (TChoix* choix = Chercher(ANom)) {
        choix->OnClick = std::move(AEvenement);
        // The control runs its own copy of the event, so a newly stored one has no effect until it
        // is wired again.
        BrancherClic(*choix);
    }
}

// Gives the control a closure that calls the event with the control as sender. It captures copies
// and not AChoix, which in AjouterChoix is a local variable.
void TFrameNCheckBox::BrancherClic(TChoix& AChoix)
{
    const TEvenementChoix evenement = AChoix.OnClick;
    QWidget* controle = AChoix.Controle;
    if (auto* cbrb = dynamic_cast<TSXCustomCBRB*>(controle)) {
        // A missing event becomes an empty handler; a closure around an empty std::function would
        // throw when clicked.
        cbrb->OnClick = evenement ? TEvenementCBRB([evenement](TSXCustomCBRB& AEmetteur) { evenement(&AEmetteur); })
                                  : TEvenementCBRB();
    } else if (auto* bouton = dynamic_cast<TSXbsSkinButton*>(controle)) {
        bouton->OnClick = evenement ? std::function<void()>([evenement, bouton] { evenement(bouton); })
                                    : std::function<void()>();
    }
}

int TFrameNCheckBox::GetNbCheckBox() const
{
    return static_cast<int>(std::count_if(FListeBoutonChoix.begin(), FListeBoutonChoix.end(),
                                          [](const TChoix& c) { return !c.Controle->isHidden(); }));
}

QString TFrameNCheckBox::GetNomCheckBox(int AN) const
{
    // With the choices A, hidden B and C, number 2 gives C; 0 matches nothing and gives an empty
    // name.
    int visibles = 0;
    for (const TChoix& choix : FListeBoutonChoix) {
        if (choix.Controle->isHidden())
            continue;
        if (++visibles == AN)
            return choix.Nom;
    }
    return QString();
}

void TFrameNCheckBox::AjouterUneCheckBox(const QString& ATexte, int ANiveau, TEvenementChoix AOnClick, bool AChecked,
                                         int APosition, const QString& ANom)
{
    AjouterChoix(TGenreChoix::CheckBox, ATexte, ANiveau, std::move(AOnClick), AChecked, APosition, ANom);
}

void TFrameNCheckBox::AjouterUnRadioButton(const QString& ATexte, int ANiveau, TEvenementChoix AOnClick,
                                           bool AChecked, int APosition, const QString& ANom)
{
    AjouterChoix(TGenreChoix::RadioButton, ATexte, ANiveau, std::move(AOnClick), AChecked, APosition, ANom);
}

void TFrameNCheckBox::AjouterUnBouton(const QString& ATitre, const QString& ANom, TEvenementChoix AOnClick,
                                      int APosition)
{
    AjouterChoix(TGenreChoix::Bouton, ATitre, 0, std::move(AOnClick), false, APosition, ANom);
}

// The common path of the three additions: creates the control, wires its click, enters it in the
// list and lays out again. The level and the checked state count only for check boxes and radio
// buttons.
void TFrameNCheckBox::AjouterChoix(TGenreChoix AGenre, const QString& ATexte, int ANiveau, TEvenementChoix AOnClick,
                                   bool AChecked, int APosition, const QString& ANom)
{
    QWidget* controle = nullptr;
    if (AGenre == TGenreChoix::Bouton) {
        auto* bouton = FairePossede<TSXbsSkinButton>(FPanelCheckBox).release();
        bouton->SetGroupeAlignementIndex(-1);
        bouton->SetCaption(ATexte);
        controle = bouton;
    } else {
        TSXCustomCBRB* cbrb = nullptr;
        if (AGenre == TGenreChoix::CheckBox) {
            auto* boite = FairePossede<TSXSkinCheckBox>(FPanelCheckBox).release();
            boite->SetUseSkinFont(false);
            cbrb = boite;
        } else {
            auto* radio = FairePossede<TSXSkinRadioButton>(FPanelCheckBox).release();
            radio->SetUseSkinFont(false);
            cbrb = radio;
        }
        cbrb->SetWordWrap(true);
        cbrb->move(ANiveau * 8, 0);
        cbrb->setFont(FPanelCheckBox->font());
        cbrb->InitialiserChecked(AChecked);
        // Same order as in Rajuster, so that the caption wraps at the panel's width. Level 2 gives
        // x = 16 and, in a panel of 373, a width of 357.
        cbrb->SetAutoSize(false);
        cbrb->resize(std::max(1, FPanelCheckBox->width() - cbrb->x()), cbrb->height());
        cbrb->SetAutoSize(true);
        cbrb->SetCaption(ATexte);
        controle = cbrb;
    }
    // Needed when the frame is already on screen: Qt leaves a child added to a visible parent
    // hidden.
    controle->show();
    TChoix choix{ANom.isEmpty() ? ATexte : ANom, controle, std::move(AOnClick)};
    BrancherClic(choix);
    if (APosition < 0 || APosition >= FListeBoutonChoix.size())
        FListeBoutonChoix.append(choix);
    else
        FListeBoutonChoix.insert(APosition, choix);
    EmpilerChoix();
    // Disposer passes over a hidden panel, so the panel has to show before it runs, which matters
    // for the first choice.
    FPanelCheckBox->setVisible(!FListeBoutonChoix.isEmpty());
    Disposer();
}

// Removes the first choice of that name, whatever its kind; an unknown name leaves the list as it
// is.
void TFrameNCheckBox::SupprimerUnBouton(const QString& ANom)
{
    for (qsizetype i = 0; i < FListeBoutonChoix.size(); ++i) {
        if (FListeBoutonChoix[i].Nom != ANom)
            continue;
        Possede<QWidget>(FListeBoutonChoix[i].Controle).reset();
        FListeBoutonChoix.removeAt(i);
        break;
    }
    FPanelCheckBox->setVisible(!FListeBoutonChoix.isEmpty());
}

} // namespace orv
