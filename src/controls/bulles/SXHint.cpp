/*
 * Measures, shows and paints a text in a frameless tool-tip window, and says which events should
 * close it. A caller asks CalcHintRect for the size, moves that rectangle into place and passes it
 * to ActivateHintData, which shows the window and then keeps the settings pointer. IsHintMsg reads
 * the settings through that pointer, so they must outlive the window.
 */
#include "controls/bulles/SXHint.h"
#include "platform/rtl/Possede.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QThread>
#include <QToolTip>

namespace orv {

TSXHint::TSXHint() : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint)
{
    // Showing the hint must not take the activation away from the window in use.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setPalette(QToolTip::palette());
}

TSXHint::~TSXHint() = default;

QRect TSXHint::RectangleTexte(int ALargeurMax, const QString& ATexte) const
{
    const QRect texte = fontMetrics().boundingRect(QRect(0, 0, ALargeurMax, 0), Qt::TextWordWrap, ATexte);
    // paintEvent insets the text by 2 on the left and right and by 1 above and below, so 2 of the
    // 6 pixels across stay spare.
    return QRect(0, 0, texte.width() + 6, texte.height() + 2);
}

QRect TSXHint::CalcHintRect(int ALargeurMax, const QString& ATexte, const TSXHintData*)
{
    return RectangleTexte(ALargeurMax, ATexte);
}

void TSXHint::ActivateHint(const QRect& ARect, const QString& ATexte)
{
    FTexte = ATexte;
    setGeometry(ARect);
    show();
    // show does nothing for a window already visible, so a new text needs its own repaint.
    update();
}

void TSXHint::ActivateHintData(const QRect& ARect, const QString& ATexte, Possede<TSXHintData> AData)
{
    ActivateHint(ARect, ATexte);
    // Null data leaves the earlier settings in place.
    if (AData)
        FProprietes = AData->Proprietes;
}

bool TSXHint::IsHintMsg(const QEvent& AEvent) const
{
    switch (AEvent.type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        return !FProprietes || FProprietes->SensibleClavier;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::ApplicationActivate:
    case QEvent::ApplicationDeactivate:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        return true;
    default:
        return false;
    }
}

bool TSXHint::ShouldHideHint() const
{
    return QThread::currentThread() == qApp->thread();
}

void TSXHint::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.fillRect(rect(), palette().toolTipBase());
    peintre.setPen(palette().toolTipText().color());
    peintre.drawText(rect().adjusted(2, 1, -2, -1), Qt::TextWordWrap, FTexte);
}

void TSXHintSansAnimation::ActivateHint(const QRect& ARect, const QString& ATexte)
{
    const bool animation = QApplication::isEffectEnabled(Qt::UI_AnimateTooltip);
    if (animation)
        QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
    TSXHint::ActivateHint(ARect, ATexte);
    // Turned on again only if it was on before, since the effect is a setting of the whole
    // application.
    if (animation)
        QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, true);
}

} // namespace orv
