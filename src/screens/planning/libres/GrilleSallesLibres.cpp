/*
 * Draws a titled grid of equal cells and turns mouse positions into column and row numbers counted
 * from 0. The titles given to DefinirTitres fix the number of cells; what a cell shows is asked of
 * the Cellule callback at each repaint, so no cell content is stored here. Presses, drags and
 * releases go out through SurChoix, SurGlissement and SurFinGlissement, which may be left unset.
 * The settings are held by reference and must outlive the widget.
 */
#include "screens/planning/libres/GrilleSallesLibres.h"

#include <QMouseEvent>
#include <QPainter>

namespace orv {

TGrilleSallesLibres::TGrilleSallesLibres(QWidget* AParent, const TReglagesEcranSallesLibres& AReglages)
    : QWidget(AParent), FReglages(AReglages)
{
    setObjectName(QStringLiteral("GrilleSalles"));
    setMouseTracking(false);
}

void TGrilleSallesLibres::DefinirTitres(const QStringList& AColonnes, const QStringList& ALignes)
{
    FTitresColonnes = AColonnes;
    FTitresLignes = ALignes;
    // The size hint depends on the title counts, so the layout has to ask for it again.
    updateGeometry();
    update();
}

QSize TGrilleSallesLibres::sizeHint() const
{
    return QSize(FReglages.LargeurTitresLignes + NombreColonnes() * FReglages.LargeurColonneGrille + 1,
                 FReglages.HauteurTitresColonnes + NombreLignes() * FReglages.HauteurLigneGrille + 1);
}

QRect TGrilleSallesLibres::RectangleCellule(uint32_t AColonne, uint32_t ALigne) const
{
    return QRect(FReglages.LargeurTitresLignes + int32_t(AColonne) * FReglages.LargeurColonneGrille,
                 FReglages.HauteurTitresColonnes + int32_t(ALigne) * FReglages.HauteurLigneGrille,
                 FReglages.LargeurColonneGrille, FReglages.HauteurLigneGrille);
}

bool TGrilleSallesLibres::CelluleSous(const QPoint& APoint, uint32_t& AColonne, uint32_t& ALigne) const
{
    const int32_t x = APoint.x() - FReglages.LargeurTitresLignes;
    const int32_t y = APoint.y() - FReglages.HauteurTitresColonnes;
    // Tested before dividing: integer division rounds towards zero, so a point just inside the
    // titles would otherwise land in column or row 0. With titles 80 wide and columns 50 wide, x =
    // 185 gives 105 / 50 = column 2.
    if (x < 0 || y < 0)
        return false;
    const int32_t c = x / FReglages.LargeurColonneGrille;
    const int32_t l = y / FReglages.HauteurLigneGrille;
    if (c >= NombreColonnes() || l >= NombreLignes())
        return false;
    AColonne = uint32_t(c);
    ALigne = uint32_t(l);
    return true;
}

void TGrilleSallesLibres::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), FReglages.FondGrille);
    p.setPen(Qt::black);
    for (int32_t c = 0; c < NombreColonnes(); ++c)
        p.drawText(QRect(FReglages.LargeurTitresLignes + c * FReglages.LargeurColonneGrille, 0,
                         FReglages.LargeurColonneGrille, FReglages.HauteurTitresColonnes),
                   Qt::AlignCenter, FTitresColonnes.at(c));
    for (int32_t l = 0; l < NombreLignes(); ++l)
        p.drawText(QRect(0, FReglages.HauteurTitresColonnes + l * FReglages.HauteurLigneGrille,
                         FReglages.LargeurTitresLignes - 2, FReglages.HauteurLigneGrille),
                   Qt::AlignRight | Qt::AlignVCenter, FTitresLignes.at(l));
    const QColor trait(160, 160, 160);
    for (int32_t c = 0; c < NombreColonnes(); ++c)
        for (int32_t l = 0; l < NombreLignes(); ++l) {
            const QRect r = RectangleCellule(uint32_t(c), uint32_t(l));
            // A disabled grid, or one without a callback, still shows its titles and outlines but
            // no cell content.
            if (Cellule && isEnabled()) {
                const TResultatSallesLibres::TCellule cellule = Cellule(uint32_t(c), uint32_t(l));
                if (cellule.Rempli)
                    p.fillRect(r, cellule.Fond);
                if (const QString texte = cellule.Texte(); !texte.isEmpty()) {
                    QFont f = font();
                    f.setBold(cellule.Clair);
                    p.setFont(f);
                    p.setPen(cellule.Clair ? Qt::white : Qt::black);
                    p.drawText(r.adjusted(4, 2, -4, -3), Qt::AlignHCenter | Qt::AlignTop, texte);
                }
            }
            p.setPen(trait);
            // drawRect paints one pixel beyond the given width and height, so the shrunk rectangle
            // keeps the outline inside its cell.
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
}

void TGrilleSallesLibres::mousePressEvent(QMouseEvent* AEvent)
{
    uint32_t c = 0, l = 0;
    if (AEvent->button() == Qt::LeftButton && CelluleSous(AEvent->position().toPoint(), c, l) && SurChoix)
        SurChoix(c, l);
}

void TGrilleSallesLibres::mouseMoveEvent(QMouseEvent* AEvent)
{
    uint32_t c = 0, l = 0;
    // A move event carries no button of its own, hence the held buttons are tested. The callback
    // can run many times for the same cell.
    if ((AEvent->buttons() & Qt::LeftButton) && CelluleSous(AEvent->position().toPoint(), c, l) && SurGlissement)
        SurGlissement(c, l);
}

void TGrilleSallesLibres::mouseReleaseEvent(QMouseEvent*)
{
    // Neither button nor position is tested, so a drag that ends outside the cells is also closed.
    if (SurFinGlissement)
        SurFinGlissement();
}

} // namespace orv
