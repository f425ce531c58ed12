/*
 * Makes the month calendar a pop-up window with a rounded outline: the constructor sets up the
 * rounding object, AppliquerSkin gives it its border colours, and painting applies it over the
 * finished calendar.
 */
#include "controls/calendrier/SXbsSkinPopupMonthCalendar.h"

#include <QKeyEvent>
#include <QPainter>

namespace orv {

TSXbsSkinPopupMonthCalendar::TSXbsSkinPopupMonthCalendar(QWidget* AParent, const TFormatSettings& AReglages)
    : TSXbsSkinMonthCalendar(QStringLiteral("Calendar"), AParent, AReglages), FArrondi(this)
{
    // A pop-up window closes at a click outside it, like the system's drop-down windows.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    FArrondi.SetRayonCourbure(8);
    FArrondi.SetCoinsArrondis(CoinsArrondisParDefaut);
    FArrondi.SetParentRayonCourbure(false);
    FArrondi.SetParentCoinsArrondis(false);
    FArrondi.SetBordure(true);
    FArrondi.SetLargeurBordure(1);
    FArrondi.SetMAJRegion(true);
    // A virtual call made while the base constructor runs cannot reach this override, so the
    // border colours are set from here, once FArrondi exists.
    AppliquerSkin();
}

void TSXbsSkinPopupMonthCalendar::AppliquerSkin()
{
    TSXbsSkinMonthCalendar::AppliquerSkin();
    FArrondi.CouleurBordure().SetCouleurActive(JeuCouleurs().CouleurFoncee);
    FArrondi.CouleurBordure().SetCouleurInactive(JeuCouleurs().CouleurFoncee);
}

void TSXbsSkinPopupMonthCalendar::paintEvent(QPaintEvent* AEvent)
{
    TSXbsSkinMonthCalendar::paintEvent(AEvent);
    // Opened only after the base has painted: the outline must lie on top, and Qt allows one
    // active painter per widget.
    QPainter p(this);
    FArrondi.AppliquerArrondis(true, &p);
}

void TSXbsSkinPopupMonthCalendar::resizeEvent(QResizeEvent* AEvent)
{
    FArrondi.SetMAJRegion(true);
    TSXbsSkinMonthCalendar::resizeEvent(AEvent);
}

} // namespace orv

namespace orv {

void TSXbsSkinPopupMonthCalendar::keyPressEvent(QKeyEvent* AEvent)
{
    // Escape stops here, so the calendar's own key handling never sees it.
    if (AEvent->key() == Qt::Key_Escape) {
        hide();
        AEvent->accept();
        return;
    }
    TSXbsSkinMonthCalendar::keyPressEvent(AEvent);
}

} // namespace orv
