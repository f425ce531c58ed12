#pragma once
// What the load tests share about the operations on arrays of numbers: the option they pass (an
// article that fails does not stop the others), and, for the deletions, the error an array
// operation answers instead of raising, raised so that the run counts the article as not deleted;
// the deepest reason is raised, as the arrays here hold one article.

#include "core/objet/IPtr.h"
#include "core/serialisation/Resultat.h"
#include "values/conteneurs/ResultatOperationTableau.h"

namespace orv {

inline constexpr auto KContinuerSiErreur = TypeOptionOperationTableau::OOT_ContinuerSiErreur;

inline void LeverSiErreur(const IPtr<IResultat>& AResultat)
{
    if (!AResultat || !AResultat->GetEstUneErreur())
        return;
    IPtr<IResultat> raison = AResultat;
    for (const IPtr<IResultat>& r : AResultat->Descendants())
        if (r && r->GetEstUneErreur())
            raison = r;
    raison->DeclencherException();
}

} // namespace orv
