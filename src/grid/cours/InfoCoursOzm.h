#pragma once
// TInfoCoursOzm: a course of the open base as the grids know it; it remembers the slices in which
// it shows because of a booking request for the grid's room.

#include "controls/grillemodele/InfoCours.h"

#include "platform/rtl/Possede.h"
#include "values/conteneurs/EnsembleInteger.h"

#include <cstdint>
#include <memory>

namespace orv {

class TBaseXiOV;
struct TypeCours;

class TInfoCoursOzm : public TInfoCours
{
public:
    TInfoCoursOzm(TBaseXiOV* AXiB, uint32_t ANumeroRef, const TypePosition& APosition);

    Possede<TInfoCours> Cloner() const override;
    // From the base's parent links; 0 for a course without parent.
    uint32_t NumeroRefPere() const override;
    void MettreAJourDonnee(const TInfoCours& AInfoCours) override;
    bool EstRefValide() const override;

    // The course's record; false when it no longer exists.
    bool Contenu(TypeCours& ACours) const;
    TBaseXiOV* XiB() const { return FXiB; }

    EnsembleInteger FTrancheDemandeReservation;

private:
    TBaseXiOV* FXiB = nullptr;
};

} // namespace orv
