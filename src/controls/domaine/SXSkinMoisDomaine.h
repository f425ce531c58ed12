#pragma once
// The months strip under the week cells: each month of the row as a box lined up with the cells
// of its days, named in full or shortened when a month is too narrow for "septembre". In meMois
// the months are picked with the mouse as weeks are on the cell row: a press on a month whose
// weeks meet the mask starts a change that the drag extends, every step starting again from the
// month set saved at the press; the result is carried by Mois, Domaine being left empty.

#include "controls/anciens/OzMPanel.h"
#include "platform/rtl/DateTime.h"
#include "values/temps/Domaine.h"

#include <cstdint>

namespace orv {

class TSXSkinCustomDomaine;

class TSXSkinMoisDomaine : public TOzMPanel
{
public:
    explicit TSXSkinMoisDomaine(TSXSkinCustomDomaine& ADomainePere);

    int32_t LargeurRectangle() const { return FLargeurRectangle; }
    void RecalculerLargeurRectangle();
    // The scale from the editor's days to the strip's pixels, recomputed before each paint.
    void CalculerEchelle();
    // Pixels per day, times 1000.
    int32_t MPixelsParJour() const { return FMPixelsParJour; }
    // Abscissa of the first day of the first month (zero or left of the cells' start).
    int32_t Gauche() const { return FGauche; }
    // The month rank at an abscissa, from 1.
    int32_t MoisEnX(int32_t AX) const;
    // The box of month rank AMois.
    QRect RectMois(int32_t AMois) const;
    bool Dragging() const { return FDragging; }

protected:
    void paintEvent(QPaintEvent* AEvenement) override;
    void resizeEvent(QResizeEvent* AEvenement) override;
    void mousePressEvent(QMouseEvent* AEvenement) override;
    void mouseMoveEvent(QMouseEvent* AEvenement) override;
    void mouseReleaseEvent(QMouseEvent* AEvenement) override;
    void mouseDoubleClickEvent(QMouseEvent* AEvenement) override;

private:
    void ModifierSelection(int32_t AMois);
    int32_t XMois(int32_t AMois) const;
    int32_t XConfine(int32_t AX) const;

    TSXSkinCustomDomaine& FDomainePere;
    int32_t FLargeurRectangle = 0;
    int32_t FMPixelsParJour = 0;
    TDateTime FPremierJour;
    TDateTime FDernierJour;
    int32_t FLargeurMoisMax = 0;
    int32_t FGauche = 0;
    bool FDragging = false;
    TypeDomaineMensuel FMoisSauve;
    int32_t FMoisMove = -1;
    int32_t FMois0 = 0;
    int32_t FMoisDrag = 0;
    bool FAncienShift = false;
    int32_t FConfinementGauche = 0;
    int32_t FConfinementDroite = 0;
};

} // namespace orv
