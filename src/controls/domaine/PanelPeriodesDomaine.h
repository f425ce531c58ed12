#pragma once
// The period strip above the week cells: one marker per period start (DomainePeriodes), with the
// period's name between a marker and the next. In mePeriode a marker is dragged to move its
// period's start; dropped on its neighbour's week, or at the end of the row, its period goes.
// A double-click between markers starts a period there; on a marker it may remove it.

#include "controls/anciens/GraphicPanel.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

class TSXSkinCustomDomaine;
class TSXSkinPeriodeDomaine;

class TPanelPeriodesDomaine : public TGraphicPanel
{
public:
    explicit TPanelPeriodesDomaine(TSXSkinCustomDomaine& ADomainePere);
    ~TPanelPeriodesDomaine() override;

    // Frees every marker and label and makes them anew from DomainePeriodes.
    void Reconstruire();
    // Places the markers and the labels between them (the strip's height and cells known).
    void Disposer(int32_t ALargeurCellule);

    int32_t NombrePeriodes() const { return int32_t(FMarqueurs.size()); }
    // Marker k (from 1) and its label.
    TSXSkinPeriodeDomaine& Marqueur(int32_t AK) const { return *FMarqueurs[size_t(AK - 1)]; }
    TGraphicPanel& Etiquette(int32_t AK) const { return *FEtiquettes[size_t(AK - 1)]; }
    // The marker whose period holds the week; 0 when there are none.
    int32_t PeriodeDeSemaine(int32_t ASemaine) const;
    // The first marker whose span holds the abscissa strictly; 0 when none.
    int32_t PeriodeEnX(int32_t AX) const;
    // The marker being dragged (0 none, -1 while its drop is handled).
    int32_t NumeroPeriodeDragging() const { return FNumeroPeriodeDragging; }
    // The text a label shows.
    QString TexteEtiquette(int32_t AK) const;

protected:
    void mousePressEvent(QMouseEvent* AEvenement) override;
    void mouseMoveEvent(QMouseEvent* AEvenement) override;
    void mouseReleaseEvent(QMouseEvent* AEvenement) override;
    void mouseDoubleClickEvent(QMouseEvent* AEvenement) override;

private:
    void AjouterPeriode(int32_t ASemaine);
    void Terminer();

    TSXSkinCustomDomaine& FDomainePere;
    std::vector<Possede<TSXSkinPeriodeDomaine>> FMarqueurs;
    std::vector<Possede<TGraphicPanel>> FEtiquettes;
    int32_t FNumeroPeriodeDragging = 0;
    // The span the dragged marker's centre is held in.
    int32_t FConfinementGauche = 0;
    int32_t FConfinementDroite = 0;
};

} // namespace orv
