/*
 * Paints a panel in two layers: paintEvent calls the virtual PeindreFond for the background, then
 * has FArrondi apply the rounded outline over it. FArrondi is shared by painting, resizing and
 * reparenting, so the outline keeps up with the panel's size and parent. The captioned panel adds
 * its text in PeindreFond, under the border.
 */
#include "controls/formes/SXPanelArrondi.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace orv {

TSXCustomPanelArrondi::TSXCustomPanelArrondi(QWidget* AParent) : QWidget(AParent), FArrondi(this)
{
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(8);
    setFont(police);
    FArrondi.SetLargeurBordure(1);
    FArrondi.SuivreParent();
}

bool TSXCustomPanelArrondi::event(QEvent* AEvent)
{
    if (AEvent->type() == QEvent::ParentChange)
        FArrondi.SuivreParent();
    return QWidget::event(AEvent);
}

void TSXCustomPanelArrondi::PeindreFond(QPainter& APeintre)
{
    APeintre.fillRect(rect(), palette().color(backgroundRole()));
}

void TSXCustomPanelArrondi::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PeindreFond(p);
    FArrondi.AppliquerArrondis(true, &p);
}

void TSXCustomPanelArrondi::resizeEvent(QResizeEvent* AEvent)
{
    // The region is marked for update first, since the new size makes the old one stale.
    FArrondi.SetMAJRegion(true);
    FArrondi.AppliquerArrondis(true, nullptr);
    QWidget::resizeEvent(AEvent);
}

TSXPanelArrondi::TSXPanelArrondi(QWidget* AParent) : TSXCustomPanelArrondi(AParent) {}

void TSXPanelArrondi::SetCaption(const QString& ACaption)
{
    if (FCaption == ACaption)
        return;
    FCaption = ACaption;
    update();
}

void TSXPanelArrondi::PeindreFond(QPainter& APeintre)
{
    TSXCustomPanelArrondi::PeindreFond(APeintre);
    if (FCaption.isEmpty())
        return;
    APeintre.save();
    APeintre.setFont(font());
    APeintre.setPen(palette().color(foregroundRole()));
    APeintre.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, FCaption);
    APeintre.restore();
}

void TSXPanelArrondi::mousePressEvent(QMouseEvent* AEvent)
{
    FEnfonce = AEvent->button() == Qt::LeftButton;
    TSXCustomPanelArrondi::mousePressEvent(AEvent);
}

void TSXPanelArrondi::mouseReleaseEvent(QMouseEvent* AEvent)
{
    // Qt sends the release to the widget that was pressed, even outside it, so the position
    // decides: dragging out cancels the click.
    const bool clic = FEnfonce && AEvent->button() == Qt::LeftButton && rect().contains(AEvent->position().toPoint());
    FEnfonce = false;
    TSXCustomPanelArrondi::mouseReleaseEvent(AEvent);
    // OnClick runs last, with FEnfonce already reset.
    if (clic && isEnabled() && OnClick)
        OnClick();
}

} // namespace orv
