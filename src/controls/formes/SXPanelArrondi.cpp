#include "controls/formes/SXPanelArrondi.h"

#include <QEvent>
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
    FArrondi.SetMAJRegion(true);
    FArrondi.AppliquerArrondis(true, nullptr);
    QWidget::resizeEvent(AEvent);
}

} // namespace orv
