#pragma once
// The special-states print dialog in the program: its maker in the registry of print dialogs under
// "TFicheImpEtatsParticuliers" (the catalogue opens it for "SPECIAL.ETATSPARTICULIERS", the path
// of "Imprimer les états particuliers"), over its world made here over the timetable print
// dialogs' world of the open base. Between bases the maker makes nothing.
//
//   FImpressionEtatsParticuliers = FairePossede<TImpressionEtatsParticuliers>(TRegistreFichesImpression::Programme(),
//       [this] { return FEcransImpression ? FEcransImpression->MondeEmploi() : nullptr; }, coursChoisis);
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/InscriptionsFichesImpression.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TMondeImpressionEmploiProgramme;
class TMondeImpressionEtatsParticuliersProgramme;

class TImpressionEtatsParticuliers
{
public:
    // ARegistre outlives this object; ACoursChoisis answers the courses the user chose.
    TImpressionEtatsParticuliers(TRegistreFichesImpression& ARegistre,
                                 std::function<TMondeImpressionEmploiProgramme*()> AEmploi,
                                 std::function<std::vector<uint32_t>()> ACoursChoisis);
    ~TImpressionEtatsParticuliers();

private:
    Possede<TMondeImpressionEtatsParticuliersProgramme> FMonde;
    TInscriptionsFichesImpression FInscriptions;
};

} // namespace orv
