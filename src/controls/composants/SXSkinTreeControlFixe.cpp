/*
 * Gives the owner control a tree view that keeps little state of its own. Left-button presses,
 * moves and releases go to the owner, which decides what they mean, and painting asks it for box
 * pictures, text colours and expand pictures, so a change in the owner shows at the next repaint.
 * The insertion line is the exception: it is set here and drawn over the finished rows. Events
 * that can arrive during teardown test EnDestruction before calling back.
 */
#include "controls/composants/SXSkinTreeControlFixe.h"

#include "controls/composants/SXSkinTreeControl.h"
#include "platform/rtl/Possede.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <memory>

namespace orv {

namespace {

// Paints each node from its data: its box picture and the colour of its text.
class TDelegueNoeud : public QStyledItemDelegate
{
public:
    TDelegueNoeud(TSXSkinTreeControlFixe& AArbre, TSXSkinTreeControl& AOwner)
        : QStyledItemDelegate(&AArbre), FArbre(AArbre), FOwner(AOwner)
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem* AOption, const QModelIndex& AIndex) const override
    {
        // The base call comes first because it refills the option from the model and would
        // overwrite the values set below.
        QStyledItemDelegate::initStyleOption(AOption, AIndex);
        const TNoeudArbre* noeud = FArbre.NoeudDe(AIndex);
        if (!noeud)
            return;
        AOption->icon = FOwner.ImageDe(noeud);
        // The style reserves room for the picture and draws it only with this flag, which the base
        // sets only when the model itself supplies a decoration.
        AOption->features |= QStyleOptionViewItem::HasDecoration;
        AOption->decorationSize = QSize(11, 11);
        const QColor couleur = FOwner.CouleurTexteDe(noeud);
        AOption->palette.setColor(QPalette::Text, couleur);
        // Same colour for both roles, so a greyed node still looks greyed when selected.
        AOption->palette.setColor(QPalette::HighlightedText, couleur);
    }

private:
    TSXSkinTreeControlFixe& FArbre;
    TSXSkinTreeControl& FOwner;
};

} // namespace

TNoeudArbre* TSXSkinTreeControlFixe::NoeudDe(const QModelIndex& AIndex) const
{
    // The unchecked cast holds only while the tree contains nothing but TNoeudArbre items. An
    // invalid index gives nullptr.
    return static_cast<TNoeudArbre*>(itemFromIndex(AIndex));
}

TSXSkinTreeControlFixe::TSXSkinTreeControlFixe(TSXSkinTreeControl& AOwner, QWidget* AParent)
    : QTreeWidget(AParent), FOwner(AOwner)
{
    setObjectName(QStringLiteral("TreeControl"));
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(false);
    setIndentation(16);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(11, 11));
    setExpandsOnDoubleClick(false);
    // Without tracking, Qt sends moves only while a button is down, and hovering would go
    // unnoticed.
    setMouseTracking(true);
    // The view does not take ownership of a delegate; its QObject parent, this tree, deletes it,
    // hence the release.
    setItemDelegate(FairePossede<TDelegueNoeud>(*this, AOwner).release());
}

void TSXSkinTreeControlFixe::SetLigneInsertion(const QRect& ALigne)
{
    // Setting the same rectangle again costs no repaint. An empty one removes the line.
    if (ALigne == FLigneInsertion)
        return;
    FLigneInsertion = ALigne;
    viewport()->update();
}

void TSXSkinTreeControlFixe::mousePressEvent(QMouseEvent* AEvent)
{
    if (AEvent->button() == Qt::LeftButton)
        FOwner.SourisEnfoncee(AEvent->position().toPoint());
    // The branch column's own clicks (expand, collapse) stay the view's.
    if (!itemAt(AEvent->position().toPoint()) ||
        FOwner.Zone(AEvent->position().toPoint()) == TSXSkinTreeControl::TZoneNoeud::Marge)
        QTreeWidget::mousePressEvent(AEvent);
}

void TSXSkinTreeControlFixe::mouseReleaseEvent(QMouseEvent* AEvent)
{
    // SourisRelachee stands before the OnMouseUp test so that the release is handled even when no
    // callback is set.
    if (AEvent->button() == Qt::LeftButton && FOwner.SourisRelachee(AEvent->position().toPoint()) && FOwner.OnMouseUp)
        FOwner.OnMouseUp();
    FOwner.CheckScrollBars();
}

void TSXSkinTreeControlFixe::mouseMoveEvent(QMouseEvent* AEvent)
{
    // In a move event button() is always NoButton; buttons() tells what is held.
    if (AEvent->buttons() & Qt::LeftButton)
        FOwner.SourisDeplacee(AEvent->position().toPoint());
    FOwner.SurvolDeplace(AEvent->position().toPoint(), AEvent->globalPosition().toPoint());
}

void TSXSkinTreeControlFixe::leaveEvent(QEvent* AEvent)
{
    QTreeWidget::leaveEvent(AEvent);
    if (!FOwner.EnDestruction())
        FOwner.SurvolTermine();
}

void TSXSkinTreeControlFixe::mouseDoubleClickEvent(QMouseEvent* AEvent)
{
    // A double-click is two clicks: the second press toggles back as the first did.
    mousePressEvent(AEvent);
}

void TSXSkinTreeControlFixe::keyPressEvent(QKeyEvent* AEvent)
{
    QTreeWidget::keyPressEvent(AEvent);
    FOwner.CheckScrollBars();
}

void TSXSkinTreeControlFixe::keyReleaseEvent(QKeyEvent* AEvent)
{
    QTreeWidget::keyReleaseEvent(AEvent);
    // A held key produces repeated releases too; ignoring them gives one toggle per keystroke.
    if ((AEvent->key() == Qt::Key_Space || AEvent->key() == Qt::Key_Return) && !AEvent->isAutoRepeat())
        FOwner.BasculerNoeud(FOwner.Selected());
}

void TSXSkinTreeControlFixe::focusOutEvent(QFocusEvent* AEvent)
{
    QTreeWidget::focusOutEvent(AEvent);
    if (!FOwner.EnDestruction())
        FOwner.FocusPerdu();
}

void TSXSkinTreeControlFixe::paintEvent(QPaintEvent* AEvent)
{
    QTreeWidget::paintEvent(AEvent);
    if (FLigneInsertion.isEmpty())
        return;
    // Opened on the viewport, where a scroll area paints, and after the base so the rows do not
    // cover the line.
    QPainter peintre(viewport());
    peintre.fillRect(FLigneInsertion, CouleurTraitInsertion);
}

void TSXSkinTreeControlFixe::resizeEvent(QResizeEvent* AEvent)
{
    QTreeWidget::resizeEvent(AEvent);
    if (!FOwner.EnDestruction())
        FOwner.CheckScrollBars();
}

} // namespace orv

namespace orv {

void TSXSkinTreeControlFixe::drawBranches(QPainter* APainter, const QRect& ARect, const QModelIndex& AIndex) const
{
    // Only the owner's expand picture, centred in the node's own column, just left of its box.
    const TSXSkinTreeControl::TEtatDeploiement etat = FOwner.EtatDeploiementDe(NoeudDe(AIndex));
    const QImage& image = FOwner.ImageDeploiement(etat);
    if (image.isNull())
        return;
    // ARect spans the indentation of all ancestor levels, so the node's own column is its last
    // one. With ARect from x 0 to 47 and an indentation of 16, the column starts at 32, and a
    // picture 10 wide is drawn at 35.
    const int colonne = ARect.right() + 1 - indentation();
    APainter->drawImage(QPoint(colonne + (indentation() - image.width()) / 2, ARect.center().y() - image.height() / 2 + 1),
                        image);
}

} // namespace orv
