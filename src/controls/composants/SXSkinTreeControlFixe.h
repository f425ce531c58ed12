#pragma once
// TSXSkinTreeControlFixe: the tree view inside the tree of choices. It has no native scroll
// bars nor border (the owner's skinned bars scroll it) and hands its mouse, keyboard and focus
// events to the owner, which decides what a click does; it paints the insertion line of a
// drag the owner sets.

#include <QTreeWidget>

namespace orv {

class TNoeudArbre;
class TSXSkinTreeControl;

class TSXSkinTreeControlFixe : public QTreeWidget
{
public:
    TSXSkinTreeControlFixe(TSXSkinTreeControl& AOwner, QWidget* AParent);

    TNoeudArbre* NoeudDe(const QModelIndex& AIndex) const;

    // The insertion line in the viewport's coordinates; empty for none.
    void SetLigneInsertion(const QRect& ALigne);
    const QRect& LigneInsertion() const { return FLigneInsertion; }
    QColor CouleurTraitInsertion = QColor(0, 120, 215);

    // The events as the owner handles them, also reached by the tests.
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;
    void mouseMoveEvent(QMouseEvent* AEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* AEvent) override;

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;
    void keyReleaseEvent(QKeyEvent* AEvent) override;
    void focusOutEvent(QFocusEvent* AEvent) override;
    void leaveEvent(QEvent* AEvent) override;
    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    // The owner's expand pictures in place of the native branch signs (AvecChoixReduction).
    void drawBranches(QPainter* APainter, const QRect& ARect, const QModelIndex& AIndex) const override;

private:
    TSXSkinTreeControl& FOwner;
    QRect FLigneInsertion;
};

} // namespace orv
