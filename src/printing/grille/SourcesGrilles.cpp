/*
 * Supplies the defaults of the grid walk: a slot has one label line, taken from the derived
 * class's TexteTranche, its style is that of the legends, and emptiness is tested by building the
 * current grid's courses.
 */
#include "printing/grille/SourcesGrilles.h"

#include "platform/rtl/Possede.h"
#include "printing/grille/CoursDansGrille.h"
#include "printing/grille/OptionsImprimableGrille.h"

namespace orv {

QStringList TSourcesGrilles::TextesTranche(TypeTrancheImp ATranche, bool ANomLong,
                                           const TOptionsImprimableGrille& AOptions, bool) const
{
    return {TexteTranche(ATranche, ANomLong, AOptions)};
}

TFontStyles TSourcesGrilles::StyleTexteTranche(TypeTrancheImp, const TOptionsImprimableGrille& AOptions) const
{
    return AOptions.StylePoliceLegendes;
}

bool TSourcesGrilles::GrilleCouranteEstVide(const TOptionsImprimableGrille& AOptions)
{
    const Possede<TCoursDansGrille> cours = CreerCoursDansGrilleCourante(AOptions);
    // True asks for the first course only, which is enough here.
    cours->InitialiserCours(AOptions, true);
    return cours->EstVide();
}

} // namespace orv
