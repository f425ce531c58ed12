/*
 * Keeps two lists of children in step, the view's own and the one in the node data, when nodes are
 * added and destroyed.
 */
#include "controls/composants/SXSkinDataNoeud.h"

#include "controls/composants/OrdresNodeTreeControl.h"

namespace orv {

TSXSkinDataNoeud::TSXSkinDataNoeud(TNoeudArbre* APere, TypeControlNoeud ATypeControl, int32_t AIdent,
                                   TOrdresNodeTreeControl* AOrdresNoeud, int32_t AElementOrdonne)
    : FPere(APere), FOrdresNoeud(AOrdresNoeud), FElementOrdonne(AElementOrdonne), FTypeControl(ATypeControl),
      FIdent(AIdent)
{
}

void TSXSkinDataNoeud::AjouterFils(TNoeudArbre* ANoeud)
{
    if (ANoeud)
        FListeFils.append(ANoeud);
}

int TSXSkinDataNoeud::GetOrdre() const
{
    return FOrdresNoeud ? FOrdresNoeud->IndiceDe(FElementOrdonne) : -1;
}

TNoeudArbre::~TNoeudArbre()
{
    // The children go first, while this node's data still lists them.
    qDeleteAll(takeChildren());
    if (TNoeudArbre* pere = FData->Pere())
        pere->Data().RetirerFils(this);
}

} // namespace orv
