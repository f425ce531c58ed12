#pragma once
// Per resource of the open base, what its course relations hold, kept from one evaluation to
// the next: the relations in the order of the relation table (by course number), each with its
// course and weeks; and, for the placed courses that are not parent courses, per place of the
// week the weeks taken (one 64-bit set) and the (course, relation, weeks) that take them.
//
// The index follows the base's change notifications on courses and course relations: a change
// drops what it knows of the resources concerned, a rollback drops everything, and the next
// question rebuilds what it needs from the tables. The changes are published by the stored
// tables: a base whose course or relation table has no stored table behind it publishes
// nothing, and neither does a base in simulation; the index then answers nothing (callers read
// the tables) and keeps nothing.
//
//   TIndexOccupation& index = TIndexOccupation::De(base);   // one per base, made on first use
//   if (const TOccupationRessource* o = index.Ressource(prof))
//       for (const TypeRelationIndexee& r : o->Relations()) ...
//
// Threads: the user-interface thread only.

#include "core/objet/ObjetInterfacable.h"
#include "platform/rtl/Possede.h"
#include "values/temps/Domaine.h"

#include <QStringList>

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace orv {

class TBaseXiOV;
class TPublisher;

struct TypeRelationIndexee
{
    uint32_t Relation = 0;
    uint32_t Cours = 0;
    TypeDomaine Semaines; // the relation's weeks
    friend bool operator==(const TypeRelationIndexee&, const TypeRelationIndexee&) = default;
};

struct TypeOccupant
{
    uint32_t Cours = 0;
    uint32_t Relation = 0;
    TypeDomaine Semaines; // the relation's weeks within the course's placed weeks
    friend bool operator==(const TypeOccupant&, const TypeOccupant&) = default;
};

class TOccupationRessource
{
public:
    // Reads the resource's relations and their courses; APlaces places a week.
    void Construire(TBaseXiOV& ABase, uint32_t ARessource, uint32_t APlaces);

    const std::vector<TypeRelationIndexee>& Relations() const { return FRelations; }
    // Empty beyond the week.
    TypeDomaine SemainesOccupees(uint32_t APlace) const;
    std::span<const TypeOccupant> Occupants(uint32_t APlace) const;

private:
    std::vector<TypeRelationIndexee> FRelations;
    std::vector<TypeDomaine> FOccupees;
    // The occupants of place p in [FDebuts[p], FDebuts[p + 1]).
    std::vector<int32_t> FDebuts;
    std::vector<TypeOccupant> FOccupants;
};

struct IIndexOccupation : virtual IInterface
{
    ORV_INTERFACE("{5C0E2B7A-93D1-4F6B-8A2E-1D7C4B9E3F60}")
};

class TIndexOccupation : public TObjetInterfacable, public virtual IIndexOccupation
{
public:
    // Subscribes to the base's course and relation tables for as long as the base lives.
    explicit TIndexOccupation(TBaseXiOV* ABase);
    ORV_INTERFACES(TObjetInterfacable, IIndexOccupation)

    // The index of the base, made and attached to it on first use.
    static TIndexOccupation& De(TBaseXiOV& ABase);

    // The resource's entry, built when missing; none while the base is in simulation.
    const TOccupationRessource* Ressource(uint32_t ANumero);
    // How many entries were built so far.
    int32_t NombreConstructions() const { return FNombreConstructions; }
    // Whether the changes of the course and relation tables reach the index: they have stored
    // tables behind them, or (tests) their changes are published by hand.
    bool ChangementsPublies() const;
    void SetChangementsPubliesSansStockage(bool AVal) { FChangementsPubliesSansStockage = AVal; }

private:
    void Oublier(uint32_t ARessource);
    void OublierRessourcesDuCours(uint32_t ACours);
    void SurCours(TPublisher* ASender, const QStringList& AEvenement, void* AArg);
    void SurRelation(TPublisher* ASender, const QStringList& AEvenement, void* AArg);

    TBaseXiOV* FBase;
    std::unordered_map<uint32_t, Possede<TOccupationRessource>> FParRessource;
    int32_t FNombreConstructions = 0;
    bool FChangementsPubliesSansStockage = false;
};

} // namespace orv
