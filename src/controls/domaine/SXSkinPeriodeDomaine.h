#pragma once
// A period marker of the week-set editor's period strip: a black triangle pointing down at the
// first week of its period. Marker 1 stands for the period that always starts at week 1 and is
// never shown.

#include "controls/anciens/GraphicPanel.h"

#include <cstdint>

namespace orv {

class TSXSkinCustomDomaine;

class TSXSkinPeriodeDomaine : public TGraphicPanel
{
public:
    TSXSkinPeriodeDomaine(TSXSkinCustomDomaine& ADomainePere, QWidget* AParent, int32_t ANumero);

    int32_t Numero() const { return FNumero; }
    int32_t NumeroSemaine() const { return FNumeroSemaine; }
    // Weeks outside 1..NombreSemaines are ignored; the marker is placed over its week.
    void SetNumeroSemaine(int32_t ASemaine);
    // Centres the marker on the left edge of its week's cell, kept inside the strip.
    void Placer();

    int32_t LargeurImage = 0;
    int32_t HauteurImage = 0;
    // During a drag: the pointer's offset from the marker's centre and the week it started on.
    int32_t FOffset = 0;
    int32_t FSemaine0 = 0;

protected:
    void Paint(QPainter& ACanvas) override;

private:
    TSXSkinCustomDomaine& FDomainePere;
    int32_t FNumero;
    int32_t FNumeroSemaine = 0;
};

} // namespace orv
