#pragma once
// Travel times between sites: one article per ordered pair of sites (departure A, arrival B).
// The two directions of a pair are two articles, each with a duration of its own. The table
// stores the duration as given; DureeTrajetSite.h says how it reads.

#include "data/xi/XiClientServeurType.h"

#include <vector>

namespace orv {

class TXiSite;

struct TypeTrajetSite
{
    uint32_t Ident = 0;
    uint32_t NumeroSiteA = 0;
    uint32_t NumeroSiteB = 0;
    int32_t DureeTrajet = 0;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeTrajetSite, TXiClientServeur_>;
extern template class TXiClientServeur<TypeTrajetSite>;
class TXiTrajetSite_Base : public TXiClientServeur<TypeTrajetSite>
{
public:
    ORV_TABLE_XI(TXiTrajetSite_Base, TXiClientServeur<TypeTrajetSite>)

    explicit TXiTrajetSite_Base(TXiSite* ATableSite) : FTableSite(ATableSite) {}

    // Both sites are required and must exist.
    void InitialiserReferencement() override;

    // The entry of that ordered pair, 0 when there is none.
    uint32_t NumeroArticleDeSiteAEtSiteB(uint32_t ANumeroSiteA, uint32_t ANumeroSiteB);
    // The entries leaving that site, by arrival site.
    std::vector<uint32_t> NumerosArticlesDeSiteANumero(uint32_t ANumero);
    // The entries arriving at that site, by departure site.
    std::vector<uint32_t> NumerosArticlesDeSiteBNumero(uint32_t ANumero);
    // The arrival sites of the entries leaving that site, ascending.
    std::vector<uint32_t> NumerosSiteBsDeSiteANumero(uint32_t ANumero);
    // The departure sites of the entries arriving at that site, ascending.
    std::vector<uint32_t> NumerosSiteAsDeSiteBNumero(uint32_t ANumero);

    TIndexComparaison<TypeTrajetSite>* IndexParSiteAEtSiteB() const { return FIndexParSiteAEtSiteB; }
    TIndexComparaison<TypeTrajetSite>* IndexParSiteBEtSiteA() const { return FIndexParSiteBEtSiteA; }

protected:
    TXiSite* FTableSite;
    TIndexComparaison<TypeTrajetSite>* FIndexParSiteAEtSiteB =
        CreerIndex(true, {QStringLiteral("NumeroSiteA"), QStringLiteral("NumeroSiteB")});
    // Never two articles on one key, since the pair is unique.
    TIndexComparaison<TypeTrajetSite>* FIndexParSiteBEtSiteA =
        CreerIndex(false, {QStringLiteral("NumeroSiteB"), QStringLiteral("NumeroSiteA")});
};

class TXiTrajetSite : public TXiTrajetSite_Base
{
public:
    ORV_TABLE_XI(TXiTrajetSite, TXiTrajetSite_Base)
    using TXiTrajetSite_Base::TXiTrajetSite_Base;

    // Every entry of which the site is the departure or the arrival, ascending, each once.
    std::vector<uint32_t> NumerosArticlesDeSiteNumero(uint32_t ANumero) const;
    // The entry's fields, 0 when there is no such entry.
    int32_t DureeTrajetSite(uint32_t ANumeroTrajetSite) const;
    uint32_t NumeroSiteATrajetSite(uint32_t ANumeroTrajetSite) const;
    uint32_t NumeroSiteBTrajetSite(uint32_t ANumeroTrajetSite) const;
};

} // namespace orv
