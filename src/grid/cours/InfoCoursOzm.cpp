/*
 * Looks a block's course up in the base by number at each question, so that existence, parent and
 * record follow the base's present state and no record is kept in the block.
 */
#include "grid/cours/InfoCoursOzm.h"

#include "domain/cours/Cours.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationParenteCours.h"

namespace orv {

TInfoCoursOzm::TInfoCoursOzm(TBaseXiOV* AXiB, uint32_t ANumeroRef, const TypePosition& APosition)
    : TInfoCours(ANumeroRef, APosition), FXiB(AXiB)
{
}

Possede<TInfoCours> TInfoCoursOzm::Cloner() const
{
    // The constructor takes no booking slices, so they are copied by hand; another field would
    // need the same here and in MettreAJourDonnee.
    auto c = FairePossede<TInfoCoursOzm>(FXiB, NumeroRef, Position);
    c->FTrancheDemandeReservation = FTrancheDemandeReservation;
    return c;
}

uint32_t TInfoCoursOzm::NumeroRefPere() const
{
    return FXiB != nullptr ? FXiB->XiRelationParenteCours()->NumeroDuPere(NumeroRef) : 0;
}

void TInfoCoursOzm::MettreAJourDonnee(const TInfoCours& AInfoCours)
{
    TInfoCours::MettreAJourDonnee(AInfoCours);
    // A block of another kind has no slices to give, so those already held stay.
    if (const auto* o = dynamic_cast<const TInfoCoursOzm*>(&AInfoCours))
        FTrancheDemandeReservation = o->FTrancheDemandeReservation;
}

bool TInfoCoursOzm::EstRefValide() const
{
    return TInfoCours::EstRefValide() && FXiB != nullptr && FXiB->XiCours()->Existe(NumeroRef);
}

bool TInfoCoursOzm::Contenu(TypeCours& ACours) const
{
    return FXiB != nullptr && FXiB->XiCours()->TryGet(NumeroRef, ACours);
}

} // namespace orv
