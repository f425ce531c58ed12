/*
 * Answers the current course's number of weeks, read afresh at each call.
 */
#include "app/mondes/cours/EditionSemainesCoursSansEffet.h"

#include "data/xi/XiCourant.h"
#include "domain/cours/Cours.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

int32_t TEditionSemainesCoursSansEffet::Valeur() const
{
    TBaseXiOV* base = FBase ? FBase() : nullptr;
    if (!base || !base->XiCours())
        return -1;
    TypeCours c;
    const uint32_t courant = base->XiCours()->_Courant()->Numero();
    // Number 0 or a course not found gives -1; a course of 3 weeks gives 3.
    return courant != 0 && base->XiCours()->TryGet(courant, c) ? int32_t(c.NombreSemaines) : -1;
}

} // namespace orv
