#include "controls/composants/SXSkinTreeControlFixe.h"

#include "controls/composants/SXSkinTreeControl.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace orv {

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
    setMouseTracking(true);
}

void TSXSkinTreeControlFixe::SetLigneInsertion(const QRect& ALigne)
{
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
    if (AEvent->button() == Qt::LeftButton && FOwner.SourisRelachee(AEvent->position().toPoint()) && FOwner.OnMouseUp)
        FOwner.OnMouseUp();
    FOwner.CheckScrollBars();
}

void TSXSkinTreeControlFixe::mouseMoveEvent(QMouseEvent* AEvent)
{
    if (AEvent->buttons() & Qt::LeftButton)
        FOwner.SourisDeplacee(AEvent->position().toPoint());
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
