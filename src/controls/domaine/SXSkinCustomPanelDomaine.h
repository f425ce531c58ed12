#pragma once
// The cell row of the week-set editor: week i is the cell from (i - 1) L + 1 to i L + 1, L being
// (width - 1) div NombreSemaines. A press on a masked week starts a change of the selection that
// the drag extends and the release ends; every step starts again from the selection saved at the
// press (SelectionDomaine.h), so a drag that comes back restores the weeks it crossed. While a
// press runs, the pointer is held on the pressed cell (no drag, or Shift) or on the row.
//
// A row narrower than its weeks has a cell width of 0: no week lies under the pointer and no
// cell is drawn, so hovering and pressing do nothing.

#include "controls/anciens/OzMPanel.h"
#include "controls/domaine/TypesDomaine.h"
#include "platform/rtl/Possede.h"
#include "values/temps/Domaine.h"

#include <QImage>

class QPainter;

#include <cstdint>
#include <memory>

class QTimer;

namespace orv {

class TFantome;
class TSXSkinCustomDomaine;

class TSXSkinCustomPanelDomaine : public TOzMPanel
{
public:
    explicit TSXSkinCustomPanelDomaine(TSXSkinCustomDomaine& ADomainePere);
    ~TSXSkinCustomPanelDomaine() override;

    TSXSkinCustomDomaine& DomainePere() const { return FDomainePere; }
    int32_t LargeurRectangle() const { return FLargeurRectangle; }
    void RecalculerLargeurRectangle();
    bool Dragging() const { return FDragging; }
    // The week under the mouse, -1 when none.
    int32_t SemaineMove() const { return FSemaineMove; }

    // The week at an abscissa, clamped to 1..NombreSemaines; -1 when the cells have no width.
    int32_t SemaineEnX(int32_t AX) const;
    // The cell of a week (clamped to 1..NombreSemaines); empty when the cells have no width.
    QRect RectSemaine(int32_t ASemaine) const;
    bool DansCellules(const QPoint& APoint) const;
    // Repaints the cells from the first to the last week of the set.
    void InvaliderSemaines(const TypeDomaine& ADomaine);

    void AfficherFantome(int32_t ASemaine);
    void CacherFantome();
    bool FantomeVisible() const;

    // The padlock drawn on locked weeks; none draws no padlock.
    void SetImageCadenas(const QImage& AImage) { FImageCadenas = AImage; }

protected:
    void paintEvent(QPaintEvent* AEvenement) override;
    void resizeEvent(QResizeEvent* AEvenement) override;
    void mousePressEvent(QMouseEvent* AEvenement) override;
    void mouseMoveEvent(QMouseEvent* AEvenement) override;
    void mouseReleaseEvent(QMouseEvent* AEvenement) override;
    void mouseDoubleClickEvent(QMouseEvent* AEvenement) override;
    void leaveEvent(QEvent* AEvenement) override;

private:
    void ModifierSelection(int32_t ASemaine, TypeEtatTouchesDomaine ATouches);
    // The abscissa held inside the span the press allows.
    int32_t XConfine(int32_t AX) const;
    void DessinerCellule(QPainter& APeintre, int32_t ASemaine, const QRect& ARect, int32_t& ACouleurPeriode);
    void DessinerCadenas(QPainter& APeintre, const QRect& ARect, bool AAuCoin, bool AGris);
    bool CadenasAAfficher(int32_t ASemaine) const;

    TSXSkinCustomDomaine& FDomainePere;
    int32_t FLargeurRectangle = 0;
    bool FDragging = false;
    TypeDomaine FDomaineSauve;
    int32_t FSemaineMove = -1;
    int32_t FSemaine0 = 0;
    int32_t FSemaineDrag = 0;
    bool FAncienShift = false;
    // The span of abscissas the pointer is held in while a press runs.
    int32_t FConfinementGauche = 0;
    int32_t FConfinementDroite = 0;
    Possede<TFantome> FFantome;
    Possede<QTimer> FTimerFantome;
    QImage FImageCadenas;
};

} // namespace orv
