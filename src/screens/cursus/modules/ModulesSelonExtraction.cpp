/*
 * Walks every module of the base, keeps those that pass the visibility filter and the requested
 * extraction state, and returns their numbers sorted and unique.
 */
#include "screens/cursus/modules/ModulesSelonExtraction.h"

#include "domain/cursus/Cursus.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "screens/cursus/SupAffCursus.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>

namespace orv {

std::vector<uint32_t> NumerosModulesSelonExtraction(const TContexteCursus& AContexte,
                                                    const std::function<bool(uint32_t)>& AVisibleSelonFiltrage,
                                                    int32_t AGenre)
{
    std::vector<uint32_t> modules;
    // Needed because the test in the loop would treat any other value, such as 3, like kind 1.
    if (AGenre < 0 || AGenre > 2)
        return modules;
    for (const uint32_t n : AContexte.Base.XiModule()->NumerosArticles()) {
        if (AVisibleSelonFiltrage && !AVisibleSelonFiltrage(n))
            continue;
        const bool extrait = AContexte.Parametres.EstExtrait(TypeEnsembleExtraits::Modules, n);
        // For kind 0 the comparison keeps extracted modules (true == true), for kind 1 the others
        // (false == false).
        if (AGenre == 2 || (AGenre == 0) == extrait)
            modules.push_back(n);
    }
    std::sort(modules.begin(), modules.end());
    // std::unique drops only adjacent duplicates, hence the sort first.
    modules.erase(std::unique(modules.begin(), modules.end()), modules.end());
    return modules;
}

} // namespace orv
