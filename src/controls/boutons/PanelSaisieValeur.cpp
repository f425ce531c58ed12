/*
 * Shows a text over the skin of an edit panel and turns a left press and release inside it into a
 * call of OnClick. A click asked for by code is posted as the same two mouse events, so it passes
 * through the same handlers as a real one.
 */
#include "controls/boutons/PanelSaisieValeur.h"
#include "platform/rtl/Possede.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include <memory>

namespace orv {

TPanelSaisieValeur::TPanelSaisieValeur(QWidget* AParent, Qt::Alignment AAlignement)
    : TSXbsSkinPanelEdit(AParent), FAlignement(AAlignement)
{
    setFrameShape(QFrame::StyledPanel);
    setMinimumHeight(22);
    setCursor(Qt::IBeamCursor);
}

void TPanelSaisieValeur::SetTexte(const QString& ATexte)
{
    FTexte = ATexte;
    update();
}

void TPanelSaisieValeur::PosterClic(const QPoint* APoint)
{
    const QPointF point = APoint ? QPointF(*APoint) : QPointF(width() / 2.0, height() / 2.0);
    const QPointF global = mapToGlobal(point);
    // The event queue takes ownership of a posted event, hence the release of the pointer. The
    // press must be queued first, since it sets the flag the release tests.
    QCoreApplication::postEvent(this, FairePossede<QMouseEvent>(QEvent::MouseButtonPress, point, global,
                                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier)
                                          .release());
    QCoreApplication::postEvent(this, FairePossede<QMouseEvent>(QEvent::MouseButtonRelease, point, global,
                                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier)
                                          .release());
}

void TPanelSaisieValeur::paintEvent(QPaintEvent* AEvent)
{
    TSXbsSkinPanelEdit::paintEvent(AEvent);
    QPainter p(this);
    p.setFont(font());
    p.drawText(ClientRectEdit(EnumTypeEdition::TE_CHAINE).adjusted(0, 0, -2, 0), int(FAlignement | Qt::AlignVCenter),
               FTexte);
}

void TPanelSaisieValeur::mousePressEvent(QMouseEvent* AEvent)
{
    // A press of another button clears the flag, so its release cannot count as a click.
    FEnfonce = AEvent->button() == Qt::LeftButton;
    AEvent->accept();
}

void TPanelSaisieValeur::mouseReleaseEvent(QMouseEvent* AEvent)
{
    // The flag is cleared before OnClick runs, so a handler that brings further events finds the
    // panel unpressed.
    const bool clic = FEnfonce && AEvent->button() == Qt::LeftButton && rect().contains(AEvent->position().toPoint());
    FEnfonce = false;
    AEvent->accept();
    if (clic && OnClick && isEnabled())
        OnClick();
}

} // namespace orv
