#include "controls/saisie/SXSkinMemo.h"

#include "controls/boutons/SXbsSkinScrollBar.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/saisie/IMenuMemo.h"
#include "controls/skin/JeuxCouleurs.h"
#include "core/objet/DictionnaireExtensions.h"
#include "platform/rtl/Possede.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>
#include <QWheelEvent>

namespace orv {

TSXSkinMemo::TSXSkinMemo(QWidget* AParent)
    : QPlainTextEdit(AParent), FArrondi(FairePossede<TSXCustomArrondi>(this)),
      FSXSkinnable(FairePossede<TSXCustomSkinnable>(this))
{
    // The memo takes neither colour nor font from the skin.
    FSXSkinnable->SetOnInitialiseSkinData([](TSXbsSkinData*) {});
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for the border drawn inside the outline.
    setViewportMargins(1, 1, 1, 1);

    TSXCustomArrondi& arrondi = *FArrondi;
    arrondi.SetRayonCourbure(2);
    arrondi.SetCoinsArrondis(TousLesCoins);
    arrondi.SetParentRayonCourbure(false);
    arrondi.SetParentCoinsArrondis(false);
    arrondi.SetBordure(true);
    arrondi.SetLargeurBordure(1);
    arrondi.CouleurBordure().SetCouleurActive(JeuxCouleursGris().CouleurMoyen1);
    arrondi.CouleurBordure().SetCouleurInactive(JeuxCouleursGris().CouleurMoyen1);
    arrondi.SetMAJRegion(true);

    QObject::connect(this, &QPlainTextEdit::textChanged, this, [this] {
        viewport()->update();
        MettreAJourBarre();
    });
    // Every scrolling of the text, by the keyboard, the caret or the bar, is followed.
    QObject::connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int) { MettreAJourBarre(); });
    QObject::connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int) { MettreAJourBarre(); });
}

// Out of line: the guarded pointers need the complete types, which the header only declares.
TSXbsSkinScrollBar* TSXSkinMemo::VScrollBar() const
{
    return FVScrollBar.data();
}

QMenu* TSXSkinMemo::PopupMenu() const
{
    return FPopupMenu.data();
}

void TSXSkinMemo::SetPopupMenu(QMenu* AMenu)
{
    FPopupMenu = AMenu;
}

TSXSkinMemo::~TSXSkinMemo()
{
    // The bar may outlive the memo: it no longer scrolls it.
    if (FVScrollBar)
        QObject::disconnect(FVScrollBar.data(), nullptr, this, nullptr);
    FArrondi.reset();
    FSXSkinnable.reset();
}

void TSXSkinMemo::SetScrollBars(TScrollStyle AStyle)
{
    FScrollBars = AStyle;
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TSXSkinMemo::SetVScrollBar(TSXbsSkinScrollBar* ABarre)
{
    if (FVScrollBar)
        QObject::disconnect(FVScrollBar.data(), nullptr, this, nullptr);
    FVScrollBar = ABarre;
    if (!ABarre)
        return;
    FMiseAJourBarre = true;
    ABarre->setRange(0, 0);
    ABarre->setValue(0);
    FMiseAJourBarre = false;
    // The memo's handler takes the place of any other handler of the bar's moves.
    QObject::disconnect(ABarre, &QScrollBar::valueChanged, nullptr, nullptr);
    QObject::connect(ABarre, &QScrollBar::valueChanged, this, [this](int APosition) {
        if (!FMiseAJourBarre)
            Defiler(APosition);
    });
    MettreAJourBarre();
}

int TSXSkinMemo::NombreLignesVisibles(int AHauteurClient, int AHauteurTexte)
{
    return AHauteurTexte == 0 ? 1 : AHauteurClient / AHauteurTexte;
}

int TSXSkinMemo::LignesVisibles() const
{
    return NombreLignesVisibles(viewport()->height(), QFontMetrics(font()).height());
}

int TSXSkinMemo::NombreLignes() const
{
    return document()->lineCount();
}

int TSXSkinMemo::PremiereLigneVisible() const
{
    return verticalScrollBar()->value();
}

bool TSXSkinMemo::EstVisible() const
{
    return !(testAttribute(Qt::WA_WState_ExplicitShowHide) && testAttribute(Qt::WA_WState_Hidden));
}

void TSXSkinMemo::MettreAJourBarre()
{
    TSXbsSkinScrollBar* barre = FVScrollBar.data();
    if (barre == nullptr)
        return;
    if (!EstVisible()) {
        barre->hide();
        return;
    }
    const int visibles = LignesVisibles();
    const int lignes = NombreLignes();
    const int premiere = PremiereLigneVisible();
    FMiseAJourBarre = true;
    if (visibles < lignes) {
        barre->setRange(0, lignes);
        barre->setValue(premiere);
        barre->setPageStep(visibles + 1);
        if (barre->isHidden())
            barre->show();
    } else {
        barre->setRange(0, 0);
        barre->setValue(0);
        barre->setPageStep(0);
        if (!barre->isHidden())
            barre->hide();
    }
    FMiseAJourBarre = false;
}

void TSXSkinMemo::Defiler(int APosition)
{
    verticalScrollBar()->setValue(APosition);
    viewport()->update();
    // The bar comes back to the line the memo shows.
    MettreAJourBarre();
}

bool TSXSkinMemo::event(QEvent* AEvent)
{
    if (AEvent->type() == QEvent::Paint || AEvent->type() == QEvent::ParentChange)
        FSXSkinnable->InitSiNecessaire();
    const bool traite = QPlainTextEdit::event(AEvent);
    if (AEvent->type() == QEvent::Paint && FArrondi) {
        // The outline and its border, over the memo's own painting.
        QPainter p(this);
        FArrondi->AppliquerArrondis(true, &p);
    }
    return traite;
}

void TSXSkinMemo::resizeEvent(QResizeEvent* AEvent)
{
    FArrondi->SetMAJRegion(true);
    QPlainTextEdit::resizeEvent(AEvent);
    FArrondi->AppliquerArrondis(true, nullptr);
    MettreAJourBarre();
}

void TSXSkinMemo::wheelEvent(QWheelEvent* AEvent)
{
    // One line per wheel step, whatever the size of the step.
    const int sens = AEvent->angleDelta().y() > 0 ? -1 : 1;
    verticalScrollBar()->setValue(verticalScrollBar()->value() + sens);
    AEvent->accept();
}

void TSXSkinMemo::showEvent(QShowEvent* AEvent)
{
    QPlainTextEdit::showEvent(AEvent);
    MettreAJourBarre();
}

void TSXSkinMemo::hideEvent(QHideEvent* AEvent)
{
    QPlainTextEdit::hideEvent(AEvent);
    MettreAJourBarre();
}

void TSXSkinMemo::contextMenuEvent(QContextMenuEvent* AEvent)
{
    const QPoint position = AEvent->reason() == QContextMenuEvent::Keyboard || AEvent->globalPos().x() < 0 ||
                                    AEvent->globalPos().y() < 0
                                ? mapToGlobal(rect().center())
                                : AEvent->globalPos();
    if (FPopupMenu) {
        FPopupMenu->popup(position);
        AEvent->accept();
        return;
    }
    const IPtr<IMenuMemo> remplisseur = DonnerExtension<IMenuMemo>();
    if (!remplisseur) {
        QPlainTextEdit::contextMenuEvent(AEvent);
        return;
    }
    FSysPopupMenu.reset();
    FSysPopupMenu = FairePossede<TSXSkinPopupMenu>(this);
    remplisseur->RemplirMenuMemo(*this, *FSysPopupMenu);
    if (OnPopup)
        OnPopup(FSysPopupMenu.get());
    FSysPopupMenu->Popup(position);
    AEvent->accept();
}

} // namespace orv
