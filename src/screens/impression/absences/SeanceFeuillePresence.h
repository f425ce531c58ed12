#pragma once
// TSeanceFeuillePresence: one lesson an attendance sheet is printed for, a course on the week or
// weeks of the lesson.
//
//   TSeanceFeuillePresence seance(12, 7u);            // course 12, week 7
//   TSeanceFeuillePresence seances(12, domaine);      // course 12, the weeks of domaine

#include "values/temps/Domaine.h"

#include <cstdint>

namespace orv {

struct TSeanceFeuillePresence
{
    // Weeks past 55 are not weeks of any year: the lesson then has no week.
    TSeanceFeuillePresence(uint32_t ANumeroCours, uint32_t ASemaine) : NumeroCours(ANumeroCours)
    {
        if (ASemaine <= 55)
            DomaineSeance.Ajouter(ASemaine);
    }
    TSeanceFeuillePresence(uint32_t ANumeroCours, const TypeDomaine& ADomaine)
        : NumeroCours(ANumeroCours), DomaineSeance(ADomaine)
    {
    }

    uint32_t NumeroCours = 0;
    TypeDomaine DomaineSeance;
};

} // namespace orv
