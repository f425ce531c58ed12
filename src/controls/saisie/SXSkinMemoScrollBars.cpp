#include "controls/saisie/SXSkinMemoScrollBars.h"

#include "controls/boutons/SXbsSkinScrollBar.h"
#include "controls/saisie/MemoArrondi.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"
#include "platform/rtl/Possede.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>

#include <memory>

namespace orv {

TSXSkinMemoScrollBars::TSXSkinMemoScrollBars(QWidget* AParent)
    : TSXCustomPanelArrondi(AParent),
      FSXSkinnable(this),
      FMemo(FairePossede<TMemoArrondi>(this).release()),
      FHScrollBar(FairePossede<TSXbsSkinScrollBar>(Qt::Horizontal, this).release()),
      FVScrollBar(FairePossede<TSXbsSkinScrollBar>(Qt::Vertical, this).release())
{
    FSXSkinnable.SetOnInitialiseSkinData([this](TSXbsSkinData* ASkinData) { InitialiserSkin(ASkinData); });
    setAutoFillBackground(false);
    Arrondi().SetRayonCourbure(2);
    Arrondi().SetCoinsArrondis(TousLesCoins);
    Arrondi().SetBordure(true);
    Arrondi().SetLargeurBordure(1);
    Arrondi().CouleurBordure().SetCouleurActive(JeuxCouleursGris().CouleurMoyen1);
    Arrondi().CouleurBordure().SetCouleurInactive(JeuxCouleursGris().CouleurMoyen1);
    FHScrollBar->setObjectName(QStringLiteral("FHScroll"));
    FVScrollBar->setObjectName(QStringLiteral("FVScroll"));
    for (TSXbsSkinScrollBar* barre : {FHScrollBar, FVScrollBar})
    {
        barre->setFocusPolicy(Qt::NoFocus);
        barre->hide();
    }
    FMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setFocusProxy(FMemo);

    // The skinned bars move the memo; the memo's own (never shown) bars move the skinned ones.
    connect(FVScrollBar, &QScrollBar::valueChanged, FMemo->verticalScrollBar(), &QScrollBar::setValue);
    connect(FHScrollBar, &QScrollBar::valueChanged, FMemo->horizontalScrollBar(), &QScrollBar::setValue);
    for (QScrollBar* propre : {FMemo->verticalScrollBar(), FMemo->horizontalScrollBar()})
    {
        connect(propre, &QScrollBar::rangeChanged, this, [this] { MettreAJourAscenseurs(); });
        connect(propre, &QScrollBar::valueChanged, this, [this] { MettreAJourAscenseurs(); });
    }
    connect(FMemo, &QPlainTextEdit::textChanged, this, [this] {
        MettreAJourAscenseurs();
        if (OnChange)
            OnChange(*this);
    });
    // The memo's events become the panel's: focus and keys reach the memo, the mouse its
    // viewport.
    FMemo->installEventFilter(this);
    FMemo->viewport()->installEventFilter(this);
    FMemo->viewport()->setMouseTracking(true);
    FMemo->OnPopup = [this](TSXSkinPopupMenu* AMenu) {
        if (OnPopup)
            OnPopup(AMenu);
    };
}

TSXSkinMemoScrollBars::~TSXSkinMemoScrollBars()
{
    // The memo goes first, telling the panel nothing more.
    FMemo->removeEventFilter(this);
    FMemo->viewport()->removeEventFilter(this);
}

void TSXSkinMemoScrollBars::InitialiserSkin(TSXbsSkinData* ASkinData)
{
    if (!ASkinData)
        return;
    QPalette p = palette();
    p.setColor(backgroundRole(), QColorDeCouleur(ASkinData->SkinJeuxCouleurs().CouleurMoyen1));
    setPalette(p);
    update();
}

void TSXSkinMemoScrollBars::paintEvent(QPaintEvent* AEvent)
{
    FSXSkinnable.InitSiNecessaire();
    TSXCustomPanelArrondi::paintEvent(AEvent);
}

bool TSXSkinMemoScrollBars::eventFilter(QObject* AObjet, QEvent* AEvent)
{
    // The focus, keys and pointer entering come to the memo, the buttons and moves to its
    // viewport: each event is passed on once.
    const bool souris = AEvent->type() == QEvent::MouseButtonPress || AEvent->type() == QEvent::MouseButtonRelease ||
                        AEvent->type() == QEvent::MouseButtonDblClick || AEvent->type() == QEvent::MouseMove;
    if (AObjet == (souris ? FMemo->viewport() : FMemo) && Transmettre(AEvent))
        return true;
    return TSXCustomPanelArrondi::eventFilter(AObjet, AEvent);
}

bool TSXSkinMemoScrollBars::Transmettre(QEvent* AEvent)
{
    auto souris = [this](QEvent* AEvenement, const TEvenementSouris& AHandler) {
        auto* e = static_cast<QMouseEvent*>(AEvenement);
        if (AHandler)
            AHandler(*this, e->button(), e->modifiers(), FMemo->viewport()->mapTo(FMemo, e->position().toPoint()));
    };
    switch (AEvent->type())
    {
    case QEvent::FocusIn:
        if (OnEnter)
            OnEnter(*this);
        break;
    case QEvent::FocusOut:
        if (OnExit)
            OnExit(*this);
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    {
        auto* e = static_cast<QKeyEvent*>(AEvent);
        const TEvenementTouche& handler = AEvent->type() == QEvent::KeyPress ? OnKeyDown : OnKeyUp;
        if (!handler)
            break;
        int touche = e->key();
        handler(*this, touche, e->modifiers());
        return touche == 0;
    }
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(AEvent)->button() == Qt::LeftButton)
            FPresseGauche = true;
        souris(AEvent, OnMouseDown);
        break;
    case QEvent::MouseButtonRelease:
    {
        auto* e = static_cast<QMouseEvent*>(AEvent);
        const bool clic = FPresseGauche && e->button() == Qt::LeftButton &&
                          FMemo->viewport()->rect().contains(e->position().toPoint());
        if (e->button() == Qt::LeftButton)
            FPresseGauche = false;
        if (clic && OnClick)
            OnClick(*this);
        souris(AEvent, OnMouseUp);
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (OnDblClick)
            OnDblClick(*this);
        break;
    case QEvent::MouseMove:
        if (OnMouseMove)
        {
            auto* e = static_cast<QMouseEvent*>(AEvent);
            OnMouseMove(*this, e->modifiers(), FMemo->viewport()->mapTo(FMemo, e->position().toPoint()));
        }
        break;
    case QEvent::Enter:
        if (OnMouseEnter)
            OnMouseEnter(*this);
        break;
    case QEvent::Leave:
        if (OnMouseLeave)
            OnMouseLeave(*this);
        break;
    default:
        break;
    }
    return false;
}

int TSXSkinMemoScrollBars::NombreMaxLignes() const { return FMemo->NombreMaxLignes(); }
void TSXSkinMemoScrollBars::SetNombreMaxLignes(int AValeur) { FMemo->SetNombreMaxLignes(AValeur); }
int TSXSkinMemoScrollBars::NombreMaxCaracteresParLigne() const { return FMemo->NombreMaxCaracteresParLigne(); }
void TSXSkinMemoScrollBars::SetNombreMaxCaracteresParLigne(int AValeur)
{
    FMemo->SetNombreMaxCaracteresParLigne(AValeur);
}
bool TSXSkinMemoScrollBars::InterdireEvenementColler() const { return FMemo->InterdireEvenementColler(); }
void TSXSkinMemoScrollBars::SetInterdireEvenementColler(bool AValeur) { FMemo->SetInterdireEvenementColler(AValeur); }
bool TSXSkinMemoScrollBars::WantReturns() const { return FMemo->WantReturns(); }
void TSXSkinMemoScrollBars::SetWantReturns(bool AValeur) { FMemo->SetWantReturns(AValeur); }
bool TSXSkinMemoScrollBars::WordWrap() const { return FMemo->lineWrapMode() != QPlainTextEdit::NoWrap; }
void TSXSkinMemoScrollBars::SetWordWrap(bool AValeur)
{
    FMemo->setLineWrapMode(AValeur ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    MettreAJourAscenseurs();
}
bool TSXSkinMemoScrollBars::ReadOnly() const { return FMemo->isReadOnly(); }
void TSXSkinMemoScrollBars::SetReadOnly(bool AValeur) { FMemo->setReadOnly(AValeur); }

QString TSXSkinMemoScrollBars::Text() const { return FMemo->toPlainText(); }
void TSXSkinMemoScrollBars::SetText(const QString& ATexte) { FMemo->setPlainText(ATexte); }

QStringList TSXSkinMemoScrollBars::Lines() const
{
    if (FMemo->document()->isEmpty())
        return {};
    return FMemo->toPlainText().split(QLatin1Char('\n'));
}

void TSXSkinMemoScrollBars::Clear() { FMemo->clear(); }

void TSXSkinMemoScrollBars::AjouterLigne(const QString& ALigne) { FMemo->appendPlainText(ALigne); }

void TSXSkinMemoScrollBars::SetScrollBars(TScrollStyle AStyle)
{
    FScrollBars = AStyle;
    AppliquerVisibiliteAscenseurs();
    MettreAJourAscenseurs();
    update();
}

void TSXSkinMemoScrollBars::SetScrollBarsTjsVisible(bool AValeur)
{
    FToujoursVisibles = AValeur;
    AppliquerVisibiliteAscenseurs();
    MettreAJourAscenseurs();
    update();
}

bool TSXSkinMemoScrollBars::AvecVerticale() const
{
    return FScrollBars == TScrollStyle::ssVertical || FScrollBars == TScrollStyle::ssBoth;
}

bool TSXSkinMemoScrollBars::AvecHorizontale() const
{
    return FScrollBars == TScrollStyle::ssHorizontal || FScrollBars == TScrollStyle::ssBoth;
}

void TSXSkinMemoScrollBars::AppliquerVisibiliteAscenseurs()
{
    if (FToujoursVisibles)
    {
        FVScrollBar->setVisible(AvecVerticale());
        FHScrollBar->setVisible(AvecHorizontale());
        FVScrollBar->setEnabled(false);
        FHScrollBar->setEnabled(false);
    }
    else
    {
        FVScrollBar->hide();
        FHScrollBar->hide();
        FVScrollBar->setEnabled(true);
        FHScrollBar->setEnabled(true);
    }
}

void TSXSkinMemoScrollBars::Suivre(TSXbsSkinScrollBar* ABarre, const QScrollBar* ASource, bool AAvec)
{
    const bool deborde = AAvec && ASource->maximum() > ASource->minimum();
    const QSignalBlocker bloqueur(ABarre);
    if (deborde)
    {
        ABarre->setRange(ASource->minimum(), ASource->maximum());
        ABarre->setPageStep(ASource->pageStep());
        ABarre->setValue(ASource->value());
    }
    else
        ABarre->setRange(0, 0);
    if (!AAvec)
        ABarre->hide();
    else if (FToujoursVisibles)
    {
        ABarre->show();
        ABarre->setEnabled(deborde);
    }
    else
        ABarre->setVisible(deborde);
}

void TSXSkinMemoScrollBars::MettreAJourAscenseurs()
{
    if (FMiseAJour)
        return;
    FMiseAJour = true;
    // Twice: showing one bar narrows the memo, which may make the other needed.
    for (int passe = 0; passe < 2; ++passe)
    {
        Suivre(FVScrollBar, FMemo->verticalScrollBar(), AvecVerticale() && !FMemo->isHidden());
        Suivre(FHScrollBar, FMemo->horizontalScrollBar(), AvecHorizontale() && !FMemo->isHidden());
        DisposerControles();
    }
    FMiseAJour = false;
}

void TSXSkinMemoScrollBars::DisposerControles()
{
    const int largeurV = FVScrollBar->isHidden() ? 0 : FVScrollBar->sizeHint().width();
    const int hauteurH = FHScrollBar->isHidden() ? 0 : FHScrollBar->sizeHint().height();
    const int largeur = width() - 2 - largeurV;
    const int hauteur = height() - 2 - hauteurH;
    FHScrollBar->setGeometry(1, height() - hauteurH - 1, largeur, hauteurH);
    FVScrollBar->setGeometry(width() - largeurV - 1, 1, largeurV, hauteur);
    FMemo->setGeometry(1, 1, largeur, hauteur);
}

void TSXSkinMemoScrollBars::resizeEvent(QResizeEvent* AEvent)
{
    TSXCustomPanelArrondi::resizeEvent(AEvent);
    MettreAJourAscenseurs();
}

void TSXSkinMemoScrollBars::showEvent(QShowEvent* AEvent)
{
    TSXCustomPanelArrondi::showEvent(AEvent);
    MettreAJourAscenseurs();
}

} // namespace orv
