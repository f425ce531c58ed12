#pragma once
// TInfoCommuneGrillePlace: the common information of grids over the base's time grid, which turns
// a place number of the week into (day, row) and back.

#include "controls/grillemodele/InfoCommuneGrille.h"

#include <cstdint>

namespace orv {

class TInfoCommuneGrillePlace : public TInfoCommuneGrille
{
public:
    explicit TInfoCommuneGrillePlace(TFabriqueDiagnosticGrille AClasseDiagnostic = {});

    int32_t JourHoraireEnPlace(int32_t AJour, int32_t AHoraire) const;
    // False when the place lies beyond the last day of the time grid (the day and row are still given).
    bool PlaceEnJourHoraire(int32_t APlace, int32_t& AJour, int32_t& AHoraire) const;

    // Days of the time grid; set with the other master sizes by the derived common information.
    int32_t FNbJoursMaster = 0;
};

} // namespace orv
