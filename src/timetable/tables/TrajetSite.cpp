/*
 * Implements the travel times table: two required links to sites, searches by departure or
 * arrival, and reads of a single field. Two indexes hold the same pair in opposite orders, so that
 * each search by one site can use the first field of a key. The methods returning sites start from
 * the article numbers found that way and read each article for the site at the other end.
 */
#include "timetable/tables/TrajetSite.h"

#include "domain/referentiel/Site.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeTrajetSite::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeTrajetSite, 16, ORV_CHAMP(TypeTrajetSite, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeTrajetSite, NumeroSiteA, TypeInfoCardinal()),
                   ORV_CHAMP(TypeTrajetSite, NumeroSiteB, TypeInfoCardinal()),
                   ORV_CHAMP(TypeTrajetSite, DureeTrajet, TypeInfoInteger()));
    return &ti;
}

void TXiTrajetSite_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeTrajetSite>::InitialiserReferencement();
    DeclarerReference(QStringLiteral("NumeroSiteA"), FTableSite, false);
    // Both fields refer to the same table, and 0 is refused for each.
    DeclarerReference(QStringLiteral("NumeroSiteB"), FTableSite, false);
}

uint32_t TXiTrajetSite_Base::NumeroArticleDeSiteAEtSiteB(uint32_t ANumeroSiteA, uint32_t ANumeroSiteB)
{
    // The order of the pair matters: the journey from 1 to 2 and the journey from 2 to 1 are
    // different keys.
    TypeTrajetSite masque;
    masque.NumeroSiteA = ANumeroSiteA;
    masque.NumeroSiteB = ANumeroSiteB;
    return FIndexParSiteAEtSiteB->TrouverNumero(masque);
}

std::vector<uint32_t> TXiTrajetSite_Base::NumerosArticlesDeSiteANumero(uint32_t ANumero)
{
    TypeTrajetSite masque;
    masque.NumeroSiteA = ANumero;
    // Compares the departure alone. With the pairs (1,2), (1,3) and (2,1), site 1 gives the first
    // two, in order of arrival.
    return FIndexParSiteAEtSiteB->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiTrajetSite_Base::NumerosArticlesDeSiteBNumero(uint32_t ANumero)
{
    TypeTrajetSite masque;
    masque.NumeroSiteB = ANumero;
    // Needs the index that begins with the arrival, since the other one can only be searched by
    // departure first. With the same three pairs, site 1 gives only (2,1).
    return FIndexParSiteBEtSiteA->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiTrajetSite_Base::NumerosSiteBsDeSiteANumero(uint32_t ANumero)
{
    std::vector<uint32_t> sites;
    TypeTrajetSite t;
    // The articles come in order of arrival, so the sites need no sorting. None is repeated,
    // because the index allows one article per pair.
    for (uint32_t n : NumerosArticlesDeSiteANumero(ANumero))
        if (TryGet(n, t))
            sites.push_back(t.NumeroSiteB);
    return sites;
}

std::vector<uint32_t> TXiTrajetSite_Base::NumerosSiteAsDeSiteBNumero(uint32_t ANumero)
{
    std::vector<uint32_t> sites;
    TypeTrajetSite t;
    // Mirrors the method above with the ends exchanged: the arrival is fixed, and the departures
    // come out ascending from the second index.
    for (uint32_t n : NumerosArticlesDeSiteBNumero(ANumero))
        if (TryGet(n, t))
            sites.push_back(t.NumeroSiteA);
    return sites;
}

std::vector<uint32_t> TXiTrajetSite::NumerosArticlesDeSiteNumero(uint32_t ANumero) const
{
    std::vector<uint32_t> trajets;
    TypeTrajetSite t;
    // Goes through the whole table instead of joining the two indexed lists. The single test on
    // both ends adds an article once even when its departure and arrival are the same site, and
    // the numbers keep the table's order.
    for (uint32_t n : NumerosArticles())
        if (TryGet(n, t) && (t.NumeroSiteA == ANumero || t.NumeroSiteB == ANumero))
            trajets.push_back(n);
    return trajets;
}

int32_t TXiTrajetSite::DureeTrajetSite(uint32_t ANumeroTrajetSite) const
{
    TypeTrajetSite t;
    // A result of 0 can mean an unknown entry or a stored duration of 0; the caller cannot tell
    // them apart from this value.
    return TryGet(ANumeroTrajetSite, t) ? t.DureeTrajet : 0;
}

uint32_t TXiTrajetSite::NumeroSiteATrajetSite(uint32_t ANumeroTrajetSite) const
{
    TypeTrajetSite t;
    // Here 0 does tell that the entry is unknown, since a stored entry must name an existing site.
    return TryGet(ANumeroTrajetSite, t) ? t.NumeroSiteA : 0;
}

uint32_t TXiTrajetSite::NumeroSiteBTrajetSite(uint32_t ANumeroTrajetSite) const
{
    TypeTrajetSite t;
    return TryGet(ANumeroTrajetSite, t) ? t.NumeroSiteB : 0;
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeTrajetSite, TXiClientServeur_>;
template class TXiClientServeur<TypeTrajetSite>;
ORV_TABLE_XI_DEFINIE(TXiTrajetSite_Base, TXiClientServeur<TypeTrajetSite>)
ORV_TABLE_XI_DEFINIE(TXiTrajetSite, TXiTrajetSite_Base)

} // namespace orv
