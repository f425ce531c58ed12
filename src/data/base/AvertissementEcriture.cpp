/*
 * Searches a result tree depth first, stopping at the first blocking leaf; a null tree blocks
 * nothing, and a node with children is judged by them, not by its own flag.
 */
#include "data/base/AvertissementEcriture.h"

namespace orv {

bool ContientErreurBloquante(IResultat* AResultat)
{
    if (!AResultat || dynamic_cast<TAvertissementEcriture*>(AResultat))
        return false;
    const IResultats fils = AResultat->Fils();
    if (fils.isEmpty())
        return AResultat->GetEstUneErreur();
    for (const IPtr<IResultat>& f : fils)
        if (ContientErreurBloquante(f.get()))
            return true;
    return false;
}

ORV_META_CLASSE_DEFINIE(TAvertissementEcriture, TErreur)

} // namespace orv
