/*
 * Draws a black triangle over the first week of a period and keeps it aligned with that week's
 * cell. The constructor takes the marker's size from the parent editor's cell width; setting a
 * week then triggers placement, which the painting relies on for its tip.
 */
#include "controls/domaine/SXSkinPeriodeDomaine.h"

#include "controls/domaine/SXSkinCustomDomaine.h"

#include <QPainter>
#include <QPolygon>

namespace orv {

TSXSkinPeriodeDomaine::TSXSkinPeriodeDomaine(TSXSkinCustomDomaine& ADomainePere, QWidget* AParent, int32_t ANumero)
    : TGraphicPanel(AParent), FDomainePere(ADomainePere), FNumero(ANumero)
{
    SetBevelOuter(TBevelCut::bvNone);
    // Markers take no mouse: the strip handles presses and drags over them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setEnabled(false);
    // Marker 1 keeps a zero size, and Placer leaves it alone too, so giving it a week stores the
    // number without showing it.
    if (ANumero < 2) {
        setGeometry(0, 0, 0, 0);
        hide();
        return;
    }
    const int32_t LCellule = FDomainePere.LargeurCellule();
    LargeurImage = LCellule - 2;
    HauteurImage = LCellule;
    show();
}

void TSXSkinPeriodeDomaine::SetNumeroSemaine(int32_t ASemaine)
{
    if (ASemaine < 1 || ASemaine > FDomainePere.NombreSemaines())
        return;
    FNumeroSemaine = ASemaine;
    Placer();
}

void TSXSkinPeriodeDomaine::Placer()
{
    if (FNumero < 2)
        return;
    const int32_t LLargeurBande = parentWidget() ? parentWidget()->width() : 0;
    // LargeurImage + 2 restores the cell width. With 12-pixel cells the image is 10 wide, so week
    // 3 gives 2 * 12 - 5 = 19 and the tip falls at 24, that cell's left edge.
    int32_t LGauche = (FNumeroSemaine - 1) * (LargeurImage + 2) - LargeurImage / 2;
    if (LGauche < 0)
        LGauche = 1;
    if (LGauche > LLargeurBande - LargeurImage)
        LGauche = LLargeurBande - LargeurImage - 1;
    const QRect LRect(LGauche, 0, std::max(0, LargeurImage), parentWidget() ? parentWidget()->height() : 0);
    if (LRect != geometry())
        setGeometry(LRect);
}

void TSXSkinPeriodeDomaine::Paint(QPainter& ACanvas)
{
    ACanvas.save();
    ACanvas.setPen(Qt::black);
    ACanvas.setBrush(Qt::black);
    const QPoint LPoints[3] = {QPoint(0, 0), QPoint(LargeurImage, 0), QPoint(LargeurImage / 2, height())};
    ACanvas.drawPolygon(LPoints, 3);
    ACanvas.restore();
    TGraphicPanel::Paint(ACanvas);
}

} // namespace orv
