/*
 * Shows a borderless window centred on the primary screen and keeps the other windows disabled
 * through an object that lives from the show event to the hide event.
 */
#include "runtime/patience/FormePatience.h"

#include "platform/rtl/Possede.h"
#include "runtime/patience/DesactivationFenetres.h"
#include "runtime/patience/LogoPatience.h"


#include <QGuiApplication>
#include <QImage>
#include <QScreen>

namespace orv {

TFormePatience::TFormePatience(QWidget* AOwner, int ALargeur, int AHauteur, const QString& ACaption)
    : QWidget(AOwner, Qt::Window | Qt::FramelessWindowHint)
{
    setWindowTitle(ACaption);
    resize(ALargeur, AHauteur);
}

TFormePatience::~TFormePatience()
{
    // Covers a form destroyed while shown: QWidget's destructor can no longer reach this class's
    // hideEvent.
    FWindowList.reset();
}

QImage TFormePatience::Logo()
{
    return LogoPatience();
}

void TFormePatience::Centrer()
{
    if (QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
}

void TFormePatience::Montrer()
{
    Centrer();
    show();
    // Paints now, since the work that follows may not return to the event loop.
    repaint();
}

void TFormePatience::showEvent(QShowEvent* AEvent)
{
    // A repeated show event keeps the existing object.
    if (!FWindowList)
        FWindowList = FairePossede<TDesactivationFenetres>(this);
    QWidget::showEvent(AEvent);
}

void TFormePatience::hideEvent(QHideEvent* AEvent)
{
    FWindowList.reset();
    QWidget::hideEvent(AEvent);
}

} // namespace orv
