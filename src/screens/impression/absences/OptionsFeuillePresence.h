#pragma once
// TOptionsFeuillePresence: the options of the attendance sheets besides those of every printed
// list: the time slot of the day (its first place and the place that starts when it ends), the
// order of the sheets, the two course filters, the row height and whether the students'
// promotions follow their names.
//
//   TOptionsFeuillePresence o(parametresTemps.PlacesParJour());
//   o.LireProps(reglages);

#include "printing/listesimprimables/OptionsImprimableListe.h"

#include <cstdint>

namespace orv {

enum class TypeTriFeuillePresence : int32_t {
    tfpParPromotion,
    tfpParHeure,
    tfpParSalle,
};

class TOptionsFeuillePresence : public TOptionsImprimableListe
{
public:
    explicit TOptionsFeuillePresence(int32_t APlacesParJour);

    int32_t PlacesParJour() const { return FPlacesParJour; }

    int32_t FPlaceDebut = 0;
    int32_t FPlaceFin = 0;
    TypeTriFeuillePresence FTri = TypeTriFeuillePresence::tfpParPromotion;
    // Only the courses that start in the slot (else those that end in it too).
    bool FCoursDuCreneau = true;
    // Only the courses whose call is compulsory.
    bool FCoursAvecAppel = false;
    int32_t FHauteurLigneEnMm = 10;
    bool FAvecPromotions = false;

    // Before the keys of every list: "PlaceDebut", "PlaceFin", "TriDesFeuilles",
    // "CoursDuCreneau", "CoursAvecAppel", "HauteurLigneEnMm", "ImprimerAvecPromos"; an absent
    // key gives its default, a sort outside the three known leaves the sort as it was.
    void LireProps(const TProprietes& AProps) override;
    void EcrireProps(TProprietes& AProps) const override;

private:
    int32_t FPlacesParJour;
};

} // namespace orv
