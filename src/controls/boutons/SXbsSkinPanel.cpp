/*
 * Paints a frame's background from the skin picture at the widget's current size, or as a plain
 * QFrame when the record or the picture is missing. The outline is reapplied on a skin change and
 * on each resize, because it depends on both. The edit variant adds a font and computes the
 * rectangle for an editor placed inside.
 */
#include "controls/boutons/SXbsSkinPanel.h"

#include "controls/boutons/ContourArrondi.h"
#include "controls/boutons/ImageSkin.h"

#include <QPainter>

namespace orv {

TSXbsSkinPanel::TSXbsSkinPanel(QWidget* AParent) : TControleSkinPack<QFrame>(QStringLiteral("panel"), AParent)
{
    resize(width(), 17);
}

void TSXbsSkinPanel::ChangeSkinData()
{
    AppliquerContourArrondi(*this, Enregistrement() != nullptr);
}

void TSXbsSkinPanel::resizeEvent(QResizeEvent* AEvent)
{
    QFrame::resizeEvent(AEvent);
    AppliquerContourArrondi(*this, Enregistrement() != nullptr);
}

void TSXbsSkinPanel::paintEvent(QPaintEvent* AEvent)
{
    const TEnregistrementSkin* e = Enregistrement();
    if (!e || !ImageSkin()) {
        QFrame::paintEvent(AEvent);
        return;
    }
    QPainter p(this);
    p.drawImage(0, 0, AvecMagentaTransparent(ConstruireImageSkin(*ImageSkin(), e->SkinRect, *e, size())));
}

TSXbsSkinPanelEdit::TSXbsSkinPanelEdit(QWidget* AParent) : TSXbsSkinPanel(AParent)
{
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(8);
    police.setBold(true);
    setFont(police);
}

QRect TSXbsSkinPanelEdit::ClientRectEdit(EnumTypeEdition AEnumTypeEdition) const
{
    // As (left, top, right, bottom) edges: right and bottom lie just outside the rectangle.
    const QRect client = contentsRect();
    int gauche = client.left(), haut = client.top(), droite = client.right() + 1;
    const int bas = client.bottom() + 1;
    gauche += 2;
    if (AEnumTypeEdition == EnumTypeEdition::TE_CHAINE) {
        haut += 2;
    } else {
        haut += 1;
        droite -= 1;
    }
    // This constructor takes the last pixel inside, hence the minus ones. For contents of 100 by
    // 20 at the origin, TE_CHAINE gives 98 by 18 at (2, 2), and the other types give 97 by 19 at
    // (2, 1).
    return QRect(QPoint(gauche, haut), QPoint(droite - 1, bas - 1));
}

} // namespace orv
