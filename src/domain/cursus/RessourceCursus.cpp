/*
 * Describes the record that places a resource on a cursus, possibly for a period of a calendar,
 * and answers lookups and counts over it. Searches fill a mask with the known number and compare
 * the leading field of an index, or both fields for an exact pair. The index chosen sets the
 * order: by period, by cursus or by article number. Finding the cursus for a given period is the
 * exception, as it walks the articles of the resource one by one.
 */
#include "domain/cursus/RessourceCursus.h"

#include "domain/cursus/Cursus.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/ressources/Ressource.h"
#include "values/types/DescripteurType.h"

#include <set>

namespace orv {

const TTypeInfo* TypeRessourceCursus::TypeInfo()
{
    // Shared and built once, on the first call. 20 is five fields of four bytes; a new field
    // changes both the list and the size.
    static const TTypeInfo ti =
        ORV_RECORD(TypeRessourceCursus, 20, ORV_CHAMP(TypeRessourceCursus, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeRessourceCursus, NumeroRessource, TypeInfoCardinal()),
                   ORV_CHAMP(TypeRessourceCursus, NumeroCursus, TypeInfoCardinal()),
                   ORV_CHAMP(TypeRessourceCursus, NumeroCalendrier, TypeInfoCardinal()),
                   ORV_CHAMP(TypeRessourceCursus, PeriodeCalendrier, TypeInfoCardinal()));
    return &ti;
}

void TXiRessourceCursus_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeRessourceCursus>::InitialiserReferencement();
    // The true lets the calendar be 0, for a promotion tied to none; any other number must exist.
    // The cursus and the resource may not be 0.
    DeclarerReference(QStringLiteral("NumeroCalendrier"), FTableCalendrier, true);
    DeclarerReference(QStringLiteral("NumeroCursus"), FTableCursus, false);
    DeclarerReference(QStringLiteral("NumeroRessource"), FTableRessource, false);
}

uint32_t TXiRessourceCursus_Base::NumeroArticleDeRessourceEtCursus(uint32_t ANumeroRessource, uint32_t ANumeroCursus)
{
    TypeRessourceCursus masque;
    masque.NumeroRessource = ANumeroRessource;
    masque.NumeroCursus = ANumeroCursus;
    // A resource follows a cursus once, whatever the period, so this pair identifies a single
    // article.
    return FIndexParRessourceEtCursus->TrouverNumero(masque);
}

std::vector<uint32_t> TXiRessourceCursus_Base::NumerosArticlesDeCalendrierNumero(uint32_t ANumero)
{
    TypeRessourceCursus masque;
    masque.NumeroCalendrier = ANumero;
    // A 0 is not a wildcard here: it selects the articles that have no calendar.
    return FIndexParCalendrier->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRessourceCursus_Base::NumerosArticlesDeCursusNumero(uint32_t ANumero)
{
    TypeRessourceCursus masque;
    masque.NumeroCursus = ANumero;
    return FIndexParCursus->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRessourceCursus_Base::NumerosArticlesDeRessourceNumero(uint32_t ANumero)
{
    TypeRessourceCursus masque;
    masque.NumeroRessource = ANumero;
    // Going through this index gives the relations of the resource by period, even when a later
    // period was stored first.
    return FIndexParRessourceEtPeriode->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRessourceCursus_Base::NumerosCursusDeRessourceNumero(uint32_t ANumero)
{
    TypeRessourceCursus masque;
    masque.NumeroRessource = ANumero;
    std::vector<uint32_t> r;
    // Uses the index by cursus instead of the one by period, so the result is in increasing cursus
    // number.
    for (uint32_t n : FIndexParRessourceEtCursus->TrouverNumeros(masque, 1))
        r.push_back(Get(n).NumeroCursus);
    return r;
}

std::vector<uint32_t> TXiRessourceCursus_Base::NumerosRessourcesDeCursusNumero(uint32_t ANumero)
{
    std::vector<uint32_t> r;
    // Gives one entry per relation, in relation order; NumerosPromotionsDeCursus sorts by resource
    // instead.
    for (uint32_t n : NumerosArticlesDeCursusNumero(ANumero))
        r.push_back(Get(n).NumeroRessource);
    return r;
}

int32_t TXiRessourceCursus::NombreArticlesDeRessourceNumero(uint32_t ANumeroRessource)
{
    TypeRessourceCursus masque;
    masque.NumeroRessource = ANumeroRessource;
    // Counts matching index entries, so no list of numbers is built here; a resource without a
    // cursus gives 0.
    return int32_t(FIndexParRessource->NombreArticlesEgaux(masque, 1));
}

int32_t TXiRessourceCursus::NombreArticlesDeCalendrierNumero(uint32_t ANumeroCalendrier)
{
    TypeRessourceCursus masque;
    masque.NumeroCalendrier = ANumeroCalendrier;
    return int32_t(FIndexParCalendrier->NombreArticlesEgaux(masque, 1));
}

int32_t TXiRessourceCursus::NombreArticlesDeCursusNumero(uint32_t ANumeroCursus)
{
    TypeRessourceCursus masque;
    masque.NumeroCursus = ANumeroCursus;
    return int32_t(FIndexParCursus->NombreArticlesEgaux(masque, 1));
}

// Returns the cursus of the first article whose calendar and period both equal those asked, or 0
// when none does. Period 0 matches only articles stored with 0.
uint32_t TXiRessourceCursus::NumeroCursusDeLaRessourceSurLaPeriodeDuCalendrier(uint32_t ANumeroRessource,
                                                                              uint32_t ANumeroCalendrier,
                                                                              uint32_t APeriodeCalendrier)
{
    TypeRessourceCursus masque;
    masque.NumeroRessource = ANumeroRessource;
    TypeRessourceCursus article;
    for (TypeIter<TypeRessourceCursus> it = FIndexParRessource->InitSearch(masque, 1);
         it.LireSuivant(article) && article.NumeroRessource == ANumeroRessource;)
        if (article.NumeroCalendrier == ANumeroCalendrier && article.PeriodeCalendrier == APeriodeCalendrier)
            return article.NumeroCursus;
    return 0;
}

std::vector<uint32_t> TXiRessourceCursus::NumerosPromotionsDeCursus(uint32_t ANumeroCursus)
{
    TypeRessourceCursus masque;
    masque.NumeroCursus = ANumeroCursus;
    // The set sorts the resources by number and keeps each one once.
    std::set<uint32_t> ressources;
    for (uint32_t n : FIndexParCursus->TrouverNumeros(masque, 1))
        ressources.insert(Get(n).NumeroRessource);
    return std::vector<uint32_t>(ressources.begin(), ressources.end());
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeRessourceCursus, TXiClientServeur_>;
// Instantiated here for the whole program, so this file must be linked wherever the table is used.
template class TXiClientServeur<TypeRessourceCursus>;
ORV_TABLE_XI_DEFINIE(TXiRessourceCursus_Base, TXiClientServeur<TypeRessourceCursus>)
ORV_TABLE_XI_DEFINIE(TXiRessourceCursus, TXiRessourceCursus_Base)

} // namespace orv
