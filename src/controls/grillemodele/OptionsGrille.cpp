#include "controls/grillemodele/OptionsGrille.h"

namespace orv {

TypeAplat FaireAplat(TypeCouleurGrille ACouleur, Qt::BrushStyle AStyle)
{
    return {ACouleur, AStyle};
}

TOptionsGrille::~TOptionsGrille() = default;

std::unique_ptr<TOptionsGrille> TOptionsGrille::Cloner() const
{
    auto r = std::make_unique<TOptionsGrille>();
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
