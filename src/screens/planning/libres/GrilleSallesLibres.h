#pragma once
// The place grid of the free-room screen: one column per day, one row per place of a day; each
// cell shows how many rooms are free from that start place, the chosen place's block in red or
// yellow. The screen answers what a cell shows and what a click or a drag on a cell does.
//
// Threads: the user-interface thread only.

#include "screens/planning/libres/ResultatSallesLibres.h"

#include <QStringList>
#include <QWidget>

#include <functional>

namespace orv {

class TGrilleSallesLibres : public QWidget
{
public:
    using TFonctionCellule = std::function<TResultatSallesLibres::TCellule(uint32_t AColonne, uint32_t ALigne)>;
    using TSurCellule = std::function<void(uint32_t AColonne, uint32_t ALigne)>;

    TGrilleSallesLibres(QWidget* AParent, const TReglagesEcranSallesLibres& AReglages);

    void DefinirTitres(const QStringList& AColonnes, const QStringList& ALignes);
    int32_t NombreColonnes() const { return int32_t(FTitresColonnes.size()); }
    int32_t NombreLignes() const { return int32_t(FTitresLignes.size()); }
    // The cell's rectangle in the widget.
    QRect RectangleCellule(uint32_t AColonne, uint32_t ALigne) const;
    QSize sizeHint() const override;

    TFonctionCellule Cellule;
    TSurCellule SurChoix, SurGlissement;
    std::function<void()> SurFinGlissement;

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseMoveEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;

private:
    bool CelluleSous(const QPoint& APoint, uint32_t& AColonne, uint32_t& ALigne) const;

    const TReglagesEcranSallesLibres& FReglages;
    QStringList FTitresColonnes, FTitresLignes;
};

} // namespace orv
