/*
 * Numbers the cells of a week day after day, FNbHorairesMaster rows to a day.
 */
#include "grid/standard/InfoCommuneGrillePlace.h"

#include <utility>

namespace orv {

TInfoCommuneGrillePlace::TInfoCommuneGrillePlace(TFabriqueDiagnosticGrille AClasseDiagnostic)
    : TInfoCommuneGrille(std::move(AClasseDiagnostic))
{
}

int32_t TInfoCommuneGrillePlace::JourHoraireEnPlace(int32_t AJour, int32_t AHoraire) const
{
    // With 10 rows a day, day 2 and row 3 give place 23.
    return AHoraire + AJour * FNbHorairesMaster;
}

bool TInfoCommuneGrillePlace::PlaceEnJourHoraire(int32_t APlace, int32_t& AJour, int32_t& AHoraire) const
{
    // Avoids dividing by zero before the sizes are set.
    if (FNbHorairesMaster <= 0) {
        AJour = 0;
        AHoraire = 0;
        return false;
    }
    AJour = APlace / FNbHorairesMaster;
    AHoraire = APlace % FNbHorairesMaster;
    return APlace >= 0 && APlace < FNbHorairesMaster * FNbJoursMaster;
}

} // namespace orv
