#pragma once
// A title band of the cell grid: the labels of the columns (horizontal band) or of the rows
// (vertical band), one a cell, following the cells as they scroll, with their separators.

#include "controls/anciens/CustomGrille.h"
#include "controls/anciens/OzMPanel.h"
#include "controls/anciens/TypesGrille.h"

#include <QHash>
#include <QRect>
#include <QStringList>

namespace orv {

class TCadreLibelles : public TOzMCustomPanel
{
public:
    TCadreLibelles(TCustomGrille& AGrille, TDirectionStyle AStyle);

    TDirectionStyle CadreStyle() const { return FCadreStyle; }
    TCadreAdjust CadreAdjust() const { return FCadreAdjust; }
    void SetCadreAdjust(TCadreAdjust AAdjust);
    QStringList Libelles;
    bool Transparent = false;
    // Below 1 the row labels are written across; from 1, rotated by that many degrees.
    int Orientation = 0;
    TypeSeparateur Separateur = TypeSeparateur::sp_Aucun;

    // The rectangle of label i (from 1) as last painted, in band coordinates.
    QRect RectangleLibelle(int AIndice) const { return FRectangles.value(AIndice); }
    // The label under a point of the band, 0 when none.
    int PointSurLibelle(const QPoint& APoint) const;

    // Where the cell zone's origin lies in the band's coordinates along the band, and where the
    // visible cells start and end.
    int OrigineZone() const;

protected:
    void paintEvent(QPaintEvent* AEvenement) override;
    void mousePressEvent(QMouseEvent* AEvenement) override;
    void mouseMoveEvent(QMouseEvent* AEvenement) override;
    void mouseDoubleClickEvent(QMouseEvent* AEvenement) override;
    void leaveEvent(QEvent* AEvenement) override;

private:
    void PeindreColonnes(QPainter& APeintre, const QRect& AZoneRepeinte);
    void PeindreLignes(QPainter& APeintre, const QRect& AZoneRepeinte);
    const TCustomGrille::TSurDblClickLibelle& EvenementDoubleClic() const;

    TCustomGrille& FGrille;
    TDirectionStyle FCadreStyle;
    TCadreAdjust FCadreAdjust = TCadreAdjust::caLeft;
    QHash<int, QRect> FRectangles;
};

} // namespace orv
