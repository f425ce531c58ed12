#pragma once
// TTableauDomaine: a fixed-length table of week sets, one per element (element numbers are
// usually places of the week). One contiguous array of 64-bit sets; every operation is one
// pass of bitwise operations without allocation, except the two that answer a new table of
// element numbers.
//
// Operations that combine whole week sets mask their result with the weeks of the school year;
// the single-week operations set or clear one bit (weeks 0 to 55, higher ones ignored) and do
// not mask. Element numbers are trusted (no bounds test), as every caller walks places of the
// week it sized the table for.
//
//   TTableauDomaine t(PlacesParSemaine);
//   t.Ajouter(semaines, place);
//   auto places = t.IndicesDeLaSemaine(12);     // the places busy in week 12, ascending

#include "platform/rtl/Possede.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

class TTableauIndices;

class TTableauDomaine
{
public:
    explicit TTableauDomaine(uint32_t ANombreIndices);

    int32_t NombreElements() const { return int32_t(FTabDomaines.size()); }
    TypeDomaine GetDomaine(int32_t AIndice) const { return TypeDomaine(FTabDomaines[size_t(AIndice)]); }
    void SetDomaine(int32_t AIndice, const TypeDomaine& ADomaine) { FTabDomaines[size_t(AIndice)] = ADomaine.FValeur; }

    void Vider();
    // Every element becomes AValeurInitiale as given (not masked).
    void Initialiser(const TypeDomaine& AValeurInitiale);
    // Over the common prefix of the two tables.
    void Copier(const TTableauDomaine& ATableauDomaine);
    void Copier(const TTableauDomaine& ATableauDomaine, const TypeDomaine& ADomaine);
    void Inverser();

    void Ajouter(uint8_t ASemaine, int32_t AIndice);
    void Ajouter(const TypeDomaine& ADomaine, int32_t AIndice);
    void Ajouter(uint8_t ASemaine, const TTableauIndices& AIndices);
    void Ajouter(const TypeDomaine& ADomaine, const TTableauIndices& AIndices);
    void Ajouter(const TypeDomaine& ADomaine);

    void Enlever(const TTableauDomaine& ATableauDomaines);
    void Enlever(uint8_t ASemaine, int32_t AIndice);
    void Enlever(const TypeDomaine& ADomaine, int32_t AIndice);
    void Enlever(uint8_t ASemaine, const TTableauIndices& AIndices);
    void Enlever(const TypeDomaine& ADomaine, const TTableauIndices& AIndices);
    void Enlever(const TypeDomaine& ADomaine);

    void CalculerIntersection(const TTableauDomaine& ATableauDomaines);

    bool Present(int32_t AIndice, uint8_t ASemaine) const;
    bool Present(int32_t AIndice, const TypeDomaine& ADomaine) const;

    // New tables (page size 16) of the element numbers, ascending.
    [[nodiscard]] Possede<TTableauIndices> IndicesDeLaSemaine(uint8_t ASemaine) const;
    [[nodiscard]] Possede<TTableauIndices> IndicesAuDomaine(const TypeDomaine& ADomaine) const;
    TypeDomaine DomaineAuxIndices(const TTableauIndices& AIndices) const;
    // The weeks in no element; all weeks for a table of no element.
    TypeDomaine DomaineSansIndice() const;
    // The weeks in every element; all weeks for a table of no element.
    TypeDomaine IntersectionElements() const;

    // The raw sets, element 0 first.
    const uint64_t* Donnees() const { return FTabDomaines.data(); }

private:
    std::vector<uint64_t> FTabDomaines;
};

} // namespace orv
