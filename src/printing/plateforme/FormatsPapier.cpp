/*
 * Converts paper numbers through Qt's Windows ids, with 0 and Custom as the "none" of each side.
 */
#include "printing/plateforme/FormatsPapier.h"

namespace orv {

int16_t NumeroPapierDePageSize(QPageSize::PageSizeId APageSize)
{
    if (APageSize == QPageSize::Custom)
        return 0;
    const int numero = QPageSize::windowsId(APageSize);
    // A number too large for 16 bits becomes 0 instead of being cut down to another format's
    // number.
    return numero > 0 && numero <= INT16_MAX ? static_cast<int16_t>(numero) : int16_t(0);
}

QPageSize::PageSizeId PageSizeDeNumeroPapier(int16_t ANumero)
{
    return ANumero > 0 ? QPageSize::id(ANumero) : QPageSize::Custom;
}

} // namespace orv
