#include "printing/options/Marges.h"

#include <cmath>

namespace orv {

int32_t TMargesBase::GetMargeEnPixels(int ASlot) const
{
    const long double longueur = FMarges[size_t(ASlot)];
    const bool horizontale = ASlot % 2 == 0;
    switch (Unite) {
    case TypeUniteImp::impCentimetre: {
        const TConvertisseurUnitesImp& c = DonnerConvertisseurCourant();
        return horizontale ? c.CentimetresEnPixelsX(longueur) : c.CentimetresEnPixelsY(longueur);
    }
    case TypeUniteImp::impPixel:
        return static_cast<int32_t>(std::floor(longueur + 0.5L));
    case TypeUniteImp::impInch: {
        const TConvertisseurUnitesImp& c = DonnerConvertisseurCourant();
        return horizontale ? c.InchesEnPixelsX(longueur) : c.InchesEnPixelsY(longueur);
    }
    }
    return 0;
}

void TMargesBase::Assign(const TMargesBase& ASource)
{
    Unite = ASource.Unite;
    FMarges = ASource.FMarges;
}

void TMarges::SetMargeEnPixels(int ASlot, int32_t AValeur)
{
    FMarges[size_t(ASlot)] = AValeur;
    Unite = TypeUniteImp::impPixel;
}

TypeMillimetres TMarges::EnMillimetres(long double ADim, bool AEstHorizontale) const
{
    switch (Unite) {
    case TypeUniteImp::impCentimetre:
        return ADim * 10;
    case TypeUniteImp::impInch:
        return ADim * 2.54L * 10;
    case TypeUniteImp::impPixel: {
        const TConvertisseurUnitesImp& c = DonnerConvertisseurCourant();
        const int32_t pixels = static_cast<int32_t>(std::nearbyint(ADim));
        return AEstHorizontale ? c.PixelsEcranXEnMillimetres(c.PixelsEnPixelsEcranX(pixels))
                               : c.PixelsEcranYEnMillimetres(c.PixelsEnPixelsEcranY(pixels));
    }
    }
    return 0;
}

} // namespace orv
