#include "controls/grillevue/DragGabarit.h"

#include "controls/grillevue/GabaritDeplacement.h"
#include "controls/grillevue/MultiGrille.h"
#include "controls/grillevue/SXGrille.h"

namespace orv {

TSXGabaritDeplacement* TDragGabarit::Gabarit() const
{
    return dynamic_cast<TSXGabaritDeplacement*>(FGrille->ControleParNumero(FNumeroGabarit));
}

TypeCurseur TDragGabarit::GetDragCursor(bool, QPoint) const
{
    const TSXGabaritDeplacement* g = Gabarit();
    return g ? g->Curseur() : crDefaut;
}

bool TDragGabarit::Deplacer(QPoint APoint)
{
    TSXGabaritDeplacement* g = Gabarit();
    if (!g)
        return false;
    ++FNbPas;
    const TypeMajGrille maj = FGrille->GlisserGabarit(g, APoint);
    // The refresh may free the template: it is looked up again at the next step.
    if (TSXMultiGrille* multi = FGrille->MultiGrille())
        multi->Actualiser(maj, nullptr, g);
    return true;
}

} // namespace orv
