#pragma once
// For the tests of the day-by-time grids: a time grid of Monday to Friday (or the days given),
// 4 places an hour, the week of 2 September 2024 as the first, the labels "p<place>" with only
// those listed as shown on screen.

#include "screens/planning/jourshoraires/TempsJoursHoraires.h"

#include "platform/rtl/DateTime.h"

#include <set>

namespace orv::test {

inline TTempsJoursHoraires TempsEssai(uint32_t APlacesParJour = 8, uint32_t APlacesParHeure = 4,
                                      TypeEnsembleJoursOV AJours = JoursLundiAVendredi,
                                      std::set<uint32_t> AVisibles = {})
{
    TTempsJoursHoraires t;
    t.PlacesParHeure = APlacesParHeure;
    t.PlacesParJour = APlacesParJour;
    t.JoursOuvres.SetValeur(AJours);
    t.PremiereDate = EncodeDate(2024, 9, 2);
    t.LibelleHeure = [](TypePositionPlage APosition, uint32_t APlace) {
        return QStringLiteral("%1%2").arg(QChar(APosition == TypePositionPlage::H_Debut ? u'd' : u'f')).arg(APlace);
    };
    t.VisibleEcran = [AVisibles](TypePositionPlage APosition, uint32_t APlace) {
        return AVisibles.count(APlace * 2 + (APosition == TypePositionPlage::H_Fin ? 1 : 0)) != 0;
    };
    return t;
}

// The key TempsEssai's VisibleEcran looks for.
inline uint32_t CleVisible(TypePositionPlage APosition, uint32_t APlace)
{
    return APlace * 2 + (APosition == TypePositionPlage::H_Fin ? 1 : 0);
}

} // namespace orv::test
