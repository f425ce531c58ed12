/*
 * Builds and queries a table of removals per place. Corriger walks the grid once, matches the
 * direct blockers of each place with the registered cousins by course number, and appends the
 * shared weeks to one flat array that FDebuts cuts into ranges. The queries turn a coordinate into
 * a position in the grid copied by Corriger, then read that range or flag. A cousin added after
 * Corriger has no removals until Corriger runs again.
 */
#include "solver/familles/CousinsHorsGenantsDirects.h"

#include "business/parcours/OperationsDomaine.h"
#include "solver/contexte/ContexteEval.h"
#include "solver/valeurs/Cousinage.h"

#include <algorithm>
#include <utility>

namespace orv {

// Both vectors grow together, so one rank indexes the cousin and its zone. Only the address is
// stored: the cousin must outlive this object.
void TCousinsHorsGenantsDirects::Ajouter(TCousinage& ACousinage, int32_t AZone)
{
    FCousins.push_back(&ACousinage);
    FZones.push_back(AZone);
}

int32_t TCousinsHorsGenantsDirects::NumeroPlace(const TypeCoordGrille& ACoord) const
{
    return FGrille.Contient(ACoord) ? FGrille.Position(ACoord) : -1;
}

void TCousinsHorsGenantsDirects::Corriger(const TContexteEval& AContexte, const TypeGrille& AGrille,
                                          TypeZoneDePlace AZoneDePlace)
{
    FGrille.Copier(AGrille);
    const int32_t nbPlaces = FGrille.NbPlaces();
    // One entry more than there are places, so that the range of the last place also has an end.
    FDebuts.assign(size_t(nbPlaces) + 1, 0);
    FRetraits.clear();
    FCousinGarde.assign(size_t(nbPlaces), false);
    // The cousins by course number, and how many each zone has.
    std::vector<std::pair<uint32_t, int32_t>> parNumero;
    parNumero.reserve(FCousins.size());
    std::vector<int32_t> parZone;
    for (int32_t i = 0; i < int32_t(FCousins.size()); ++i) {
        parNumero.emplace_back(FCousins[size_t(i)]->NumeroCousin, i);
        const int32_t z = FZones[size_t(i)];
        // A cousin with a negative zone stays out of the totals and so cannot make a place count
        // as keeping a cousin.
        if (z < 0)
            continue;
        if (size_t(z) >= parZone.size())
            parZone.resize(size_t(z) + 1, 0);
        ++parZone[size_t(z)];
    }
    std::sort(parNumero.begin(), parNumero.end());
    const TDomaineParIdParPlace* directs = AContexte.FGenantsDirects.get();

    TypeIterateurGrille it;
    it.Init(FGrille);
    while (it.MoveNext()) {
        const int32_t n = FGrille.Position(it.Courant);
        const int32_t zone = AZoneDePlace(it.Courant);
        int32_t effaces = 0;
        for (const TInfoPlace* info = directs ? directs->GetInfo(it.Courant) : nullptr; info; info = info->FInfoSuivante) {
            const auto numero = uint32_t(info->Reference);
            // Rank -1 sorts before every real rank, so the search lands on the first cousin with
            // this number. With (42, 0) and (42, 2) stored, looking for (42, -1) finds (42, 0),
            // and the loop then reaches both.
            auto p = std::lower_bound(parNumero.begin(), parNumero.end(), std::pair<uint32_t, int32_t>(numero, -1));
            for (; p != parNumero.end() && p->first == numero; ++p) {
                if (FZones[size_t(p->second)] != zone)
                    continue;
                const TypeDomaine& semaines = FCousins[size_t(p->second)]->DomaineCousinage;
                const TypeDomaine retrait = semaines & info->Domaine;
                if (retrait.EstVide())
                    continue;
                FRetraits.push_back({p->second, retrait});
                // A cousin of weeks 1 to 10 blocked in weeks 5 to 20 loses only 5 to 10 and is not
                // counted as erased.
                if (retrait == semaines)
                    ++effaces;
            }
        }
        FDebuts[size_t(n) + 1] = int32_t(FRetraits.size());
        // With three cousins in the zone, two erased still leave the flag true and three make it
        // false; a zone without cousins gives 0 < 0, hence false.
        FCousinGarde[size_t(n)] = zone >= 0 && size_t(zone) < parZone.size() && effaces < parZone[size_t(zone)];
    }
    // The iterator walks the places in order; places it skipped keep empty ranges.
    for (int32_t n = 1; n <= nbPlaces; ++n)
        FDebuts[size_t(n)] = std::max(FDebuts[size_t(n)], FDebuts[size_t(n) - 1]);
}

std::span<const TCousinsHorsGenantsDirects::TypeRetrait>
TCousinsHorsGenantsDirects::Retraits(const TypeCoordGrille& ACoord) const
{
    const int32_t n = NumeroPlace(ACoord);
    if (n < 0 || size_t(n) + 1 >= FDebuts.size())
        return {};
    // The span points into FRetraits, so the next Corriger invalidates it.
    return std::span<const TypeRetrait>(FRetraits.data() + FDebuts[size_t(n)],
                                        size_t(FDebuts[size_t(n) + 1] - FDebuts[size_t(n)]));
}

TypeDomaine TCousinsHorsGenantsDirects::SemainesA(const TypeCoordGrille& ACoord, int32_t ACousin) const
{
    // The rank is not checked and must come from Cousins().
    TypeDomaine d = FCousins[size_t(ACousin)]->DomaineCousinage;
    for (const TypeRetrait& r : Retraits(ACoord))
        if (r.Cousin == ACousin)
            d = DifferenceDomaines(d, r.Semaines);
    return d;
}

bool TCousinsHorsGenantsDirects::UnCousinGardeUneSemaine(const TypeCoordGrille& ACoord) const
{
    const int32_t n = NumeroPlace(ACoord);
    return n >= 0 && size_t(n) < FCousinGarde.size() && FCousinGarde[size_t(n)];
}

bool TCousinsHorsGenantsDirects::UnePlaceGardeUnCousin() const
{
    return std::find(FCousinGarde.begin(), FCousinGarde.end(), true) != FCousinGarde.end();
}

} // namespace orv
