#pragma once
// Links between parts (TD or options, of one class or of two): the courses of two linked parts
// may not be simultaneous. A link is stored once, in the direction it was made, and looked up
// from either end; at most one link goes from a given part 1 to a given part 2.

#include "data/xi/XiClientServeurType.h"

#include <vector>

namespace orv {

class TXiRessource;

struct TypeLiensPartie
{
    uint32_t Ident = 0;
    bool Obligatoire = false;
    uint32_t NumeroRessource1 = 0;
    uint32_t NumeroRessource2 = 0;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeLiensPartie, TXiClientServeur_>;
extern template class TXiClientServeur<TypeLiensPartie>;
class TXiLiensPartie_Base : public TXiClientServeur<TypeLiensPartie>
{
public:
    ORV_TABLE_XI(TXiLiensPartie_Base, TXiClientServeur<TypeLiensPartie>)

    explicit TXiLiensPartie_Base(TXiRessource* ATableRessource) : FTableRessource(ATableRessource) {}

    // Both parts refer to the resources, 0 not allowed.
    void InitialiserReferencement() override;

    // The link from part 1 to part 2 (not the reverse one), 0 when none.
    uint32_t NumeroArticleDeRessource1EtRessource2(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2);
    // The links whose first part is ANumero, by second part.
    std::vector<uint32_t> NumerosArticlesDeRessource1Numero(uint32_t ANumero);
    // The links whose second part is ANumero, by first part.
    std::vector<uint32_t> NumerosArticlesDeRessource2Numero(uint32_t ANumero);
    // The second parts of the links from ANumero, one per link, ascending.
    std::vector<uint32_t> NumerosRessource2sDeRessource1Numero(uint32_t ANumero);
    // The first parts of the links to ANumero, one per link, ascending.
    std::vector<uint32_t> NumerosRessource1sDeRessource2Numero(uint32_t ANumero);

    TIndexComparaison<TypeLiensPartie>* FIndexParRessource1EtRessource2 =
        CreerIndex(true, {QStringLiteral("NumeroRessource1"), QStringLiteral("NumeroRessource2")});
    TIndexComparaison<TypeLiensPartie>* FIndexParRessource2EtRessource1 =
        CreerIndex(false, {QStringLiteral("NumeroRessource2"), QStringLiteral("NumeroRessource1")});

protected:
    TXiRessource* FTableRessource;
};

class TXiLiensPartie : public TXiLiensPartie_Base
{
public:
    ORV_TABLE_XI(TXiLiensPartie, TXiLiensPartie_Base)
    using TXiLiensPartie_Base::TXiLiensPartie_Base;

    // Every part linked to ANumero in either direction, ascending, each once (ANumero itself
    // when a link goes from it to itself).
    std::vector<uint32_t> NumerosRessourcesLiees1ou2(uint32_t ANumero);
};

} // namespace orv
