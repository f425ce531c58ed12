/*
 * Draws a disabled scroll bar as one picture cut from the skin and leaves an enabled one to
 * QScrollBar. LireEnregistrement copies the disabled rectangle and the corner points out of the
 * skin record into fields. paintEvent later combines those fields with the current record, while a
 * skin change or a resize applies the rounded outline again.
 */
#include "controls/boutons/SXbsSkinScrollBar.h"

#include "controls/boutons/ContourArrondi.h"
#include "controls/boutons/ImageSkin.h"

#include <QPainter>

namespace orv {

TSXbsSkinScrollBar::TSXbsSkinScrollBar(Qt::Orientation AOrientation, QWidget* AParent)
    : TControleSkinPack<QScrollBar>(QStringLiteral("scrollbar"), AParent)
{
    setOrientation(AOrientation);
}

void TSXbsSkinScrollBar::LireEnregistrement(const TEnregistrementSkin& AEnregistrement)
{
    DisabledSkinRect = AEnregistrement.DisabledSkinRect.isEmpty() ? AEnregistrement.SkinRect : AEnregistrement.DisabledSkinRect;
    // The disabled picture shares the corner points of the normal one.
    DisabledLTPoint = AEnregistrement.LTPoint;
    DisabledRTPoint = AEnregistrement.RTPoint;
    DisabledLBPoint = AEnregistrement.LBPoint;
    DisabledRBPoint = AEnregistrement.RBPoint;
}

void TSXbsSkinScrollBar::ChangeSkinData()
{
    AppliquerContourArrondi(*this, Enregistrement() != nullptr);
}

void TSXbsSkinScrollBar::resizeEvent(QResizeEvent* AEvent)
{
    QScrollBar::resizeEvent(AEvent);
    AppliquerContourArrondi(*this, Enregistrement() != nullptr);
}

void TSXbsSkinScrollBar::paintEvent(QPaintEvent* AEvent)
{
    const TEnregistrementSkin* e = Enregistrement();
    if (isEnabled() || !e || !ImageSkin()) {
        QScrollBar::paintEvent(AEvent);
        return;
    }
    if (e->ResizeMode != 2 && e->ResizeMode != 3)
        return;
    // A copy, so that the corner points can be replaced without touching the record itself; the
    // rectangle goes to ConstruireImageSkin as a separate argument.
    TEnregistrementSkin inactif = *e;
    inactif.LTPoint = DisabledLTPoint;
    inactif.RTPoint = DisabledRTPoint;
    inactif.LBPoint = DisabledLBPoint;
    inactif.RBPoint = DisabledRBPoint;
    QPainter p(this);
    p.drawImage(0, 0, ConstruireImageSkin(*ImageSkin(), DisabledSkinRect, inactif, size()));
}

} // namespace orv
