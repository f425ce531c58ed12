/*
 * Keeps a one-line edit's outline, drop-down button and context menu in step with its state.
 * Changes of skin, size or button lead to AppliquerContour, which asks AvecContourArrondi afresh,
 * so no outline state is stored here. The button and its keys both end in the virtual Derouler. A
 * context menu request rebuilds the menu before opening it, so the enabled commands match the
 * field and clipboard at that moment.
 */
#include "controls/saisie/SXbsCustomSkinEdit.h"

#include "controls/boutons/ContourArrondi.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/saisie/Messages.h"
#include "platform/rtl/Possede.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>

namespace orv {

namespace {

// The small arrow of the drop-down button.
QIcon IconeDeroulante()
{
    QPixmap image(9, 9);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygon({QPoint(1, 3), QPoint(8, 3), QPoint(4, 7)}));
    return QIcon(image);
}

} // namespace

TSXbsCustomSkinEdit::TSXbsCustomSkinEdit(QWidget* AParent) : TControleSkinPack<QLineEdit>(QStringLiteral("edit"), AParent)
{
    resize(width(), 17);
}

// Defaulted here because the header only forward-declares TSXSkinPopupMenu, and destroying FMenu
// needs the full type.
TSXbsCustomSkinEdit::~TSXbsCustomSkinEdit() = default;

bool TSXbsCustomSkinEdit::AvecBoutonDeroulant() const
{
    // This is the action's own visibility flag, so it can be true before the field itself is on
    // screen.
    return FBoutonDeroulant != nullptr && FBoutonDeroulant->isVisible();
}

void TSXbsCustomSkinEdit::SetAvecBoutonDeroulant(bool AValeur)
{
    if (AValeur == AvecBoutonDeroulant())
        return;
    // The action is made and connected once, at the first request; later calls only hide or show
    // it.
    if (AValeur && !FBoutonDeroulant) {
        FBoutonDeroulant = addAction(IconeDeroulante(), QLineEdit::TrailingPosition);
        QObject::connect(FBoutonDeroulant, &QAction::triggered, this, [this] { Derouler(); });
    }
    // Never null here: asking for false with no button has already returned above, since both
    // sides were false.
    FBoutonDeroulant->setVisible(AValeur);
    // The button's visibility decides AvecContourArrondi, so the outline is recomputed after it
    // changes.
    AppliquerContour();
}

bool TSXbsCustomSkinEdit::AvecContourArrondi() const
{
    return SkinData() != nullptr && SkinData()->AvecSkin() && !AvecBoutonDeroulant();
}

void TSXbsCustomSkinEdit::AppliquerContour()
{
    AppliquerContourArrondi(*this, AvecContourArrondi());
}

void TSXbsCustomSkinEdit::ChangeSkinData()
{
    AppliquerContour();
}

void TSXbsCustomSkinEdit::resizeEvent(QResizeEvent* AEvent)
{
    QLineEdit::resizeEvent(AEvent);
    AppliquerContour();
}

void TSXbsCustomSkinEdit::focusOutEvent(QFocusEvent* AEvent)
{
    // The text is shown from its beginning once the field is left. A pop-up over the field (its
    // own context menu) does not leave it: the selection its commands act on is kept.
    if (AEvent->reason() != Qt::PopupFocusReason)
        setCursorPosition(0);
    QLineEdit::focusOutEvent(AEvent);
}

QMenu* TSXbsCustomSkinEdit::MenuContextuel() const
{
    return FMenu.get();
}

QMenu* TSXbsCustomSkinEdit::ConstruireMenuContextuel()
{
    // Frees the previous menu, so a pointer kept from an earlier call is no longer valid.
    FMenu.reset();
    FMenu = FairePossede<TSXSkinPopupMenu>(this);
    QMenu& menu = *FMenu;
    const bool selection = hasSelectedText();
    const bool modifiable = !isReadOnly();
    // Without a selection the caret stands for an empty one: an empty field counts as wholly
    // selected.
    const int debut = selection ? selectionStart() : cursorPosition();
    // With no selection the length is 0 and fin equals debut. For a text of 5 characters, a caret
    // at 0 gives 0 to 0, so "select all" stays enabled; a full selection gives 0 to 5 and disables
    // it.
    const int fin = debut + int(selectedText().size());
    const bool toutSelectionne = debut == 0 && fin == int(text().size());
    const QClipboard* pressePapiers = QApplication::clipboard();
    const bool texteAColler = pressePapiers != nullptr && !pressePapiers->text().isEmpty();

    auto ajouter = [&](const QString& ALegende, bool AActif, auto AAction) {
        QAction* action = menu.addAction(ALegende);
        action->setEnabled(AActif);
        QObject::connect(action, &QAction::triggered, this, AAction);
    };
    ajouter(saisie::MsgAnnuler(), isUndoAvailable(), [this] { undo(); });
    menu.addSeparator();
    ajouter(saisie::MsgCouper(), selection && modifiable, [this] { cut(); });
    ajouter(saisie::MsgCopier(), selection, [this] { copy(); });
    ajouter(saisie::MsgColler(), texteAColler && modifiable, [this] { paste(); });
    // Enabled only with a selection, so del() removes the selected text, not the character after
    // the caret.
    ajouter(saisie::MsgSupprimer(), selection && modifiable, [this] { del(); });
    menu.addSeparator();
    QAction* tout = menu.addAction(saisie::MsgSelectionnerTout());
    tout->setEnabled(!toutSelectionne);
    QObject::connect(tout, &QAction::triggered, this, [this] {
        selectAll();
        update();
    });
    return FMenu.get();
}

void TSXbsCustomSkinEdit::contextMenuEvent(QContextMenuEvent* AEvent)
{
    ConstruireMenuContextuel();
    // From the keyboard the menu opens at the centre of the field.
    const QPoint position = AEvent->reason() == QContextMenuEvent::Keyboard ? mapToGlobal(rect().center())
                                                                           : AEvent->globalPos();
    FMenu->Popup(position);
    AEvent->accept();
}

void TSXbsCustomSkinEdit::keyPressEvent(QKeyEvent* AEvent)
{
    const bool demandeDeroulement = AEvent->key() == Qt::Key_F4 ||
                                    (AEvent->key() == Qt::Key_Down && (AEvent->modifiers() & Qt::AltModifier));
    // Without a visible button these keys go on to QLineEdit like the others.
    if (demandeDeroulement && AvecBoutonDeroulant()) {
        Derouler();
        AEvent->accept();
        return;
    }
    QLineEdit::keyPressEvent(AEvent);
}

} // namespace orv
