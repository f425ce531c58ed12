/*
 * Copies grid options: Cloner builds a new object and fills it through Assign.
 */
#include "controls/grillemodele/OptionsGrille.h"
#include "platform/rtl/Possede.h"

namespace orv {

TypeAplat FaireAplat(TypeCouleurGrille ACouleur, Qt::BrushStyle AStyle)
{
    return {ACouleur, AStyle};
}

TOptionsGrille::~TOptionsGrille() = default;

Possede<TOptionsGrille> TOptionsGrille::Cloner() const
{
    // Starts from a default object, since the copy constructor would carry FTheme over as well.
    auto r = FairePossede<TOptionsGrille>();
    r->Assign(*this);
    return r;
}

void TOptionsGrille::Assign(const TOptionsGrille& ASource)
{
    Taille = ASource.Taille;
    FPaint = ASource.FPaint;
    Comportement = ASource.Comportement;
    Diagnostic = ASource.Diagnostic;
}

} // namespace orv
