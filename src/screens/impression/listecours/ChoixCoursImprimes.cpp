/*
 * Filters the course numbers by printed state, bringing a kept course's parent in just ahead of
 * it, and decides which line of a family shows a value.
 */
#include "screens/impression/listecours/ChoixCoursImprimes.h"

#include <unordered_set>

namespace orv {

std::vector<uint32_t> ChoisirCoursImprimes(const std::vector<uint32_t>& ACours,
                                           const TOptionsImpCoursListe::TypeEtats& AEtats,
                                           const std::function<TypeEtatCours(uint32_t)>& AEtat,
                                           const std::function<uint32_t(uint32_t)>& APere)
{
    std::vector<uint32_t> r;
    std::unordered_set<uint32_t> presents;
    for (uint32_t c : ACours) {
        if (!AEtats.Contient(AEtat(c)) || presents.count(c) != 0)
            continue;
        const uint32_t pere = APere(c);
        // The parent skips the state filter, and insert().second is false once it is listed, so it
        // appears once. Being in presents, it is also dropped if ACours names it later: {11, 10}
        // gives {10, 11}.
        if (pere != 0 && presents.insert(pere).second)
            r.push_back(pere);
        presents.insert(c);
        r.push_back(c);
    }
    return r;
}

bool ValeurSurLaLigne(TypeFamilleLigneCours AFamille, bool ATousLesFilsPartagent)
{
    switch (AFamille) {
    case TypeFamilleLigneCours::Pere:
        return ATousLesFilsPartagent;
    case TypeFamilleLigneCours::Fils:
    case TypeFamilleLigneCours::DernierFils:
        return !ATousLesFilsPartagent;
    case TypeFamilleLigneCours::Simple:
        break;
    }
    return true;
}

} // namespace orv
