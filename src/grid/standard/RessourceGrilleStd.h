#pragma once
// Which resources a standard grid shows and over which weeks, in three kinds:
//   TRessourceGrilleUnique   one resource for every slice (a resource's timetable);
//   TRessourceGrillePlanning one resource per slice (a planning), read from the caller's table;
//   TRessourcesGrilleMulti   a list of resources shown together in every slice.

#include "values/conteneurs/RessourceEx.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <map>
#include <vector>

namespace orv {

class TRessourceGrilleStd
{
public:
    explicit TRessourceGrilleStd(const TypeDomaine& ADomaine) : FDomaine(ADomaine) {}
    virtual ~TRessourceGrilleStd() = default;
    TRessourceGrilleStd(const TRessourceGrilleStd&) = delete;
    TRessourceGrilleStd& operator=(const TRessourceGrilleStd&) = delete;

    // The resource of a slice; the empty resource when it has none.
    virtual TypeRessourceEx PourTranche(int32_t ATranche) const = 0;
    // All the resources shown; empty when they are per slice.
    virtual std::vector<TypeRessourceEx> Toutes() const = 0;

    TypeDomaine FDomaine;
};

class TRessourceGrilleUnique : public TRessourceGrilleStd
{
public:
    TRessourceGrilleUnique(const TypeRessourceEx& ARessource, const TypeDomaine& ADomaine);
    TypeRessourceEx PourTranche(int32_t ATranche) const override;
    std::vector<TypeRessourceEx> Toutes() const override;

    TypeRessourceEx FRessource;
};

// Slice -> resource, kept by the planning's common information.
using TypeRessourcesParTranche = std::map<int32_t, TypeRessourceEx>;

class TRessourceGrillePlanning : public TRessourceGrilleStd
{
public:
    // Keeps a reference to the caller's table, which must outlive this object.
    TRessourceGrillePlanning(const TypeRessourcesParTranche* ARessources, const TypeDomaine& ADomaine);
    TypeRessourceEx PourTranche(int32_t ATranche) const override;
    std::vector<TypeRessourceEx> Toutes() const override;

    const TypeRessourcesParTranche* FRessources = nullptr;
};

class TRessourcesGrilleMulti : public TRessourceGrilleStd
{
public:
    TRessourcesGrilleMulti(std::vector<TypeRessourceEx> ARessources, const TypeDomaine& ADomaine);
    // None: empty; one: it; several of one kind: (that kind, 0); several kinds: empty.
    TypeRessourceEx PourTranche(int32_t ATranche) const override;
    std::vector<TypeRessourceEx> Toutes() const override;

    std::vector<TypeRessourceEx> FRessources;
};

} // namespace orv
