#pragma once
// The choice rows of a travel delay: a stored delay (0 none; minutes; -1 to -14 days; the three
// week codes) and the row of the hour, day or week list that shows it, and back.
//
//   int32_t ligne = 0;
//   PresentationDelaiTrajet(90, 4, 20, ligne);   // TPDTHeure, ligne 5 (90 minutes at 4 places an hour)
//   DelaiDeLigne(TypePresentationDureeTrajet::TPDTSemaine, 1, 4);   // -2147483646

#include "domain/referentiel/Site.h"

#include <cstdint>

namespace orv {

inline constexpr int32_t NombreLignesDelaiJour = 14;
inline constexpr int32_t NombreLignesDelaiSemaine = 3;

// The hour list has one row a place of the day.
int32_t NombreLignesDelai(TypePresentationDureeTrajet AGenre, uint32_t APlacesParJour);
// The delay of a row; 0 for TPDTAucun or a places-per-hour of 0.
int32_t DelaiDeLigne(TypePresentationDureeTrajet AGenre, int32_t ALigne, uint32_t APlacesParHeure);
// The kind and row of a delay; a time between two rows takes the row above it (the shortest
// delay that still covers it), kept within the list.
TypePresentationDureeTrajet PresentationDelaiTrajet(int32_t ADelai, uint32_t APlacesParHeure,
                                                    uint32_t APlacesParJour, int32_t& ALigne);

} // namespace orv
