/*
 * Runs one service call and folds its three ways of failing, a raised exception, an error result
 * and a count of failed articles, into one outcome the caller can test.
 */
#include "screens/cursus/detail/IssueServiceCursus.h"

#include "core/serialisation/Resultat.h"
#include "platform/rtl/Exception.h"
#include "values/conteneurs/ResultatOperationTableau.h"

namespace orv {

TIssueServiceCursus AppelerServiceCursus(const std::function<IPtr<IResultat>()>& AAppel)
{
    TIssueServiceCursus issue;
    try {
        IPtr<IResultat> resultat = AAppel();
        // A null result keeps the defaults, so it counts as a success.
        if (!resultat)
            return issue;
        if (IPtr<IResultatOperationTableau> tableau = Supports<IResultatOperationTableau>(resultat.get()))
            issue.Echecs = tableau->NombreEchecs();
        issue.Reussi = !resultat->GetEstUneErreur() && issue.Echecs == 0;
        issue.Raison = resultat->GetStrMessage();
        // Without a message of its own, the result lends the first non-empty one among its
        // descendants.
        if (issue.Raison.isEmpty())
            for (const IPtr<IResultat>& fils : resultat->Descendants())
                if (fils && !(issue.Raison = fils->GetStrMessage()).isEmpty())
                    break;
    } catch (const Exception& E) {
        issue.Reussi = false;
        issue.Exception = true;
        issue.Raison = E.Message();
    }
    return issue;
}

} // namespace orv
