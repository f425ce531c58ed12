#include "printing/grille/RenduGrille.h"

#include "printing/plateforme/ConvertisseurUnitesImp.h"

#include <algorithm>

namespace orv {

namespace {

// Millimetres along X, in pixels of the pages being generated, never below one pixel.
int32_t MillimetresEnPixelsAuMoinsUn(long double AMillimetres)
{
    return std::max(1, DonnerConvertisseurCourant().CentimetresEnPixelsX(AMillimetres / 10));
}

} // namespace

int32_t TRenduGrille::PenWidthDemiPension() const
{
    return MillimetresEnPixelsAuMoinsUn(PenWidthMMDemiPension);
}

int32_t TRenduGrille::PenWidthRecreation() const
{
    return MillimetresEnPixelsAuMoinsUn(PenWidthMMRecreation);
}

int32_t TRenduGrille::PenWidthJourSemaine() const
{
    return MillimetresEnPixelsAuMoinsUn(PenWidthMMJourSemaine);
}

int32_t TRenduGrille::MargesHorairesDansCours() const
{
    return MillimetresEnPixelsAuMoinsUn(FMargesMMHorairesDansCours);
}

} // namespace orv
