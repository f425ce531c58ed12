/*
 * Turns list rows into stored delays and back. Rows to minutes rounds down and minutes to places
 * rounds up, so up to 60 places an hour a row's delay finds its own row again.
 */
#include "screens/planning/parametres/PresentationDelaiTrajet.h"

#include "timetable/tables/DureeTrajetSite.h"

#include <algorithm>

namespace orv {

int32_t NombreLignesDelai(TypePresentationDureeTrajet AGenre, uint32_t APlacesParJour)
{
    switch (AGenre) {
    // Capped before the cast, so a huge day cannot become a negative count.
    case TypePresentationDureeTrajet::TPDTHeure: return int32_t(std::min<uint32_t>(APlacesParJour, 10000));
    case TypePresentationDureeTrajet::TPDTJour: return NombreLignesDelaiJour;
    case TypePresentationDureeTrajet::TPDTSemaine: return NombreLignesDelaiSemaine;
    case TypePresentationDureeTrajet::TPDTAucun: break;
    }
    return 0;
}

int32_t DelaiDeLigne(TypePresentationDureeTrajet AGenre, int32_t ALigne, uint32_t APlacesParHeure)
{
    switch (AGenre) {
    case TypePresentationDureeTrajet::TPDTHeure:
        // Row 5 at 4 places an hour: 360 / 4 = 90 minutes.
        return APlacesParHeure == 0 ? 0 : int32_t((int64_t(ALigne) * 60 + 60) / APlacesParHeure);
    case TypePresentationDureeTrajet::TPDTJour: return -(std::clamp(ALigne, 0, NombreLignesDelaiJour - 1) + 1);
    case TypePresentationDureeTrajet::TPDTSemaine:
        return cDureeTrajetUneSemaine + std::clamp(ALigne, 0, NombreLignesDelaiSemaine - 1);
    case TypePresentationDureeTrajet::TPDTAucun: break;
    }
    return 0;
}

TypePresentationDureeTrajet PresentationDelaiTrajet(int32_t ADelai, uint32_t APlacesParHeure, uint32_t APlacesParJour,
                                                    int32_t& ALigne)
{
    ALigne = 0;
    if (ADelai == 0)
        return TypePresentationDureeTrajet::TPDTAucun;
    if (ADelai > 0) {
        // Row r stands for (r + 1) places: the places that cover the minutes, less one.
        const int64_t places = (int64_t(ADelai) * APlacesParHeure + 59) / 60;
        // An empty day keeps the upper bound at 0; std::clamp needs it no lower than the lower
        // one.
        const int64_t derniere = std::max<int64_t>(int64_t(APlacesParJour) - 1, 0);
        // 100 minutes at 4 places an hour: 459 / 60 = 7 places, so row 6.
        ALigne = int32_t(std::clamp<int64_t>(places - 1, 0, derniere));
        return TypePresentationDureeTrajet::TPDTHeure;
    }
    // Tested before the days: week codes are negative too and would all end on the last day row.
    if (ADelai >= cDureeTrajetUneSemaine && ADelai <= cDureeTrajetQuatreSemaines) {
        ALigne = ADelai - cDureeTrajetUneSemaine;
        return TypePresentationDureeTrajet::TPDTSemaine;
    }
    // Widened before negating, as the lowest int32_t has no opposite. -3 gives row 2; -20 is held
    // at row 13.
    ALigne = int32_t(std::clamp<int64_t>(-int64_t(ADelai) - 1, 0, NombreLignesDelaiJour - 1));
    return TypePresentationDureeTrajet::TPDTJour;
}

} // namespace orv
