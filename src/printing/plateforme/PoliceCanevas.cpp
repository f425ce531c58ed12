/*
 * Converts between point sizes and pixel heights at the font's resolution, and builds the matching
 * Qt font.
 */
#include "printing/plateforme/PoliceCanevas.h"

#include "printing/plateforme/ArrondiImpression.h"

#include <QFont>

#include <algorithm>

namespace orv {

int32_t TPoliceCanevas::Taille() const
{
    return -MulDivImp(Hauteur, 72, PixelsParPouce);
}

void TPoliceCanevas::SetTaille(int32_t ATaillePoints)
{
    Hauteur = -MulDivImp(ATaillePoints, PixelsParPouce, 72);
}

QFont TPoliceCanevas::VersQFont() const
{
    QFont f(Nom);
    // QFont accepts only pixel sizes above zero, so a height of 0 becomes 1.
    f.setPixelSize(std::max(1, HauteurCaractere()));
    f.setBold((Style & fsBold) != 0);
    f.setItalic((Style & fsItalic) != 0);
    f.setUnderline((Style & fsUnderline) != 0);
    f.setStrikeOut((Style & fsStrikeOut) != 0);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

} // namespace orv
