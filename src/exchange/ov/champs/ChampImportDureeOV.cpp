/*
 * Sets the duration step from the number of places in an hour, and divides the value by that step
 * to count places.
 */
#include "exchange/ov/champs/ChampImportDureeOV.h"

#include <cmath>

namespace orv {

TChampImportDureeOV::TChampImportDureeOV(const QString& ANom, bool AEstObligatoire, uint32_t APlacesParHeure)
    : TChampImportDuree(ANom, AEstObligatoire)
{
    DefinirPlacesParHeure(APlacesParHeure);
}

TChampImportDureeOV::~TChampImportDureeOV() = default;

void TChampImportDureeOV::DefinirPlacesParHeure(uint32_t APlacesParHeure)
{
    TypeDuree pas;
    // Whole seconds: 2 places an hour give 3600 / 2 = 1800.
    pas.DefinirEnUnites(TypeDuree::SecondesParJour, 3600 / int64_t(APlacesParHeure == 0 ? 1 : APlacesParHeure));
    SetDureePasHoraire(pas);
}

int32_t TChampImportDureeOV::GetEnNombreDePlaces() const
{
    const TypeDuree& pas = DureePasHoraire();
    if (!ValeurEstRenseignee() || Val().EstNaN() || pas.EstInfini() || pas.EstNaN() || !(pas.FValeur > 0))
        return 0;
    // 1h30 on half-hour places is 5400 s / 1800 s = 3; a ratio of 1.5 rounds up to 2.
    return int32_t(std::lround(Val().FValeur / pas.FValeur));
}

} // namespace orv
