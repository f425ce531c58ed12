#pragma once
// The resources an evaluation works on. An evaluated resource (TRessourceEvaluee) is one
// resource of the evaluated course (a teacher, a class, a part, a room or a room group) as its
// constraints see it: the weeks it takes part in the course, the relations that tie it to the
// course, and its cousinages sorted by dependency. A cousin resource (TRessourceCousine) is a
// resource through which another course (a cousin) is related to an evaluated resource.
//
// Both are carved from the block allocators of their evaluation context and live as long as it
// does; the lists hold references only.

#include "domain/ressources/Ressource.h"
#include "solver/valeurs/Cousinage.h"
#include "domain/cours/Cours.h"
#include "values/temps/Domaine.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace orv {

class TBaseXiOV;

// How a cousinage depends on the evaluated course.
enum class TypeDependanceCousinage : uint8_t {
    cFixe,            // another course, placed, during evaluated weeks
    cSynchrone,       // never built; constraints treat it as cSynchroneSelf
    cSynchroneSelf,   // the evaluated course itself, through another of its resources
    cHorsDomaine,     // another course, placed, outside the evaluated weeks
    cHorsDomaineSelf, // the evaluated course itself outside the evaluated weeks, at its place
    cNonPlace,        // another course, not placed, during evaluated weeks
};
inline constexpr int32_t NombreDependancesCousinage = 6;

// A set of dependencies, bit n for value n.
struct TypeDependancesCousinages
{
    uint8_t FBits = 0;

    constexpr TypeDependancesCousinages() = default;
    constexpr TypeDependancesCousinages(std::initializer_list<TypeDependanceCousinage> AListe)
    {
        for (TypeDependanceCousinage d : AListe)
            Inclure(d);
    }
    constexpr void Inclure(TypeDependanceCousinage A) { FBits |= uint8_t(1u << uint8_t(A)); }
    constexpr bool Contient(TypeDependanceCousinage A) const { return (FBits >> uint8_t(A)) & 1u; }
    constexpr bool EstVide() const { return FBits == 0; }
    friend constexpr bool operator==(TypeDependancesCousinages, TypeDependancesCousinages) = default;
};

enum class TypeCategorieCousinage : uint8_t {
    cParSuperposition, // one course at a time
    cParOccurrences,   // several simultaneous courses up to a count (a room group)
};

using TCousinages = std::vector<TCousinage*>;

class TRessourceCousine
{
public:
    TRessourceCousine() = default;
    virtual ~TRessourceCousine() = default;
    TRessourceCousine(const TRessourceCousine&) = delete;
    TRessourceCousine& operator=(const TRessourceCousine&) = delete;
};

// A resource of the base as a cousin resource: its number and a copy of its record.
class TRessourceOV : public TRessourceCousine
{
public:
    void Initialiser(uint32_t ANumero, const TypeRessource& AContenu);
    bool EstGroupeSalles() const;

    uint32_t FNumero = 0;
    TypeRessource FContenu;
};

class TRessourceEvaluee
{
public:
    TRessourceEvaluee() = default;
    virtual ~TRessourceEvaluee() = default;
    TRessourceEvaluee(const TRessourceEvaluee&) = delete;
    TRessourceEvaluee& operator=(const TRessourceEvaluee&) = delete;

    virtual TypeCategorieCousinage GetCategorie() const = 0;
    // Whether a course on the cousin resource occupies this resource as a whole.
    virtual bool CouvertePar(const TRessourceCousine* ACousine) const = 0;

    // A copy of the list of that dependency.
    TCousinages GetCousinages(TypeDependanceCousinage ADependance) const;
    // The list itself (for the walks that only read it).
    const TCousinages& Cousinages(TypeDependanceCousinage ADependance) const
    {
        return FCousinages[size_t(ADependance)];
    }
    // Listed for cHorsDomaine and cHorsDomaineSelf always, otherwise only when its weeks are not
    // empty.
    void DeclarerCousinage(TCousinage* ACousinage, TypeDependanceCousinage ADependance);
    // Asks the construction for the cousinages of that dependency; a value outside the
    // enumeration is ignored.
    void AjouterDependanceCousinage(TypeDependanceCousinage ADependance);
    void ClearCousinages();

    TypeDependancesCousinages FDependencesCousinage;
    std::vector<uint32_t> RelationsAssociees;
    TypeDomaine DomainePresence;

private:
    std::array<TCousinages, NombreDependancesCousinage> FCousinages;
};

class TRessourceEvalueeOV : public TRessourceEvaluee
{
public:
    void Initialiser(const TRessourceOV& ARessource, const std::vector<uint32_t>& ARelations,
                     const TypeDomaine& ADomainePresence);

    // cParOccurrences for a room group (a room of more than one room), else cParSuperposition.
    TypeCategorieCousinage GetCategorie() const override;
    // The same resource; or, for a part of a class (TD, Option), a class.
    bool CouvertePar(const TRessourceCousine* ACousine) const override;
    bool EstGroupeSalles() const;
    TypeGenreRessource Genre() const { return FContenu.Genre; }

    uint32_t FNumero = 0;
    TypeRessource FContenu;
};

class TCousinageOV : public TCousinage
{
public:
    // Every field: the duration from the course record, which is copied whole; the cousin is
    // protected when its record says so and the connected user may not override it.
    void Initialiser(TBaseXiOV& ABase, TRessourceEvaluee* ARessourceEvaluee, TRessourceCousine* ARessourceCousine,
                     uint32_t ANumeroRelation, uint32_t ANumeroCours, const TypeCoordGrille& ACoordCousin,
                     const TypeDomaine& ADomaineCousinage, const TypeCours& AContenuCours);

    TRessourceEvalueeOV* RessourceEvalueeOV() const { return static_cast<TRessourceEvalueeOV*>(RessourceEvaluee); }
    TRessourceOV* RessourceCousineOV() const { return static_cast<TRessourceOV*>(RessourceCousine); }

    uint32_t FNumeroRelation = 0;
    TypeCours FContenuCours;
    bool FCousinProtege = false;
};

} // namespace orv
