#pragma once
// Promotions following a cursus: one article per resource (a class) and cursus, with the
// calendar (0 for none) and the period concerned (0 the whole year, 1 to 5 that period of the
// calendar). A resource follows a given cursus at most once, but may follow different cursus in
// different periods of one calendar.

#include "data/xi/XiClientServeurType.h"

#include <cstdint>
#include <vector>

namespace orv {

class TXiCalendrier;
class TXiCursus;
class TXiRessource;

struct TypeRessourceCursus
{
    uint32_t Ident = 0;
    uint32_t NumeroRessource = 0;
    uint32_t NumeroCursus = 0;
    uint32_t NumeroCalendrier = 0;
    uint32_t PeriodeCalendrier = 0;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeRessourceCursus, TXiClientServeur_>;
extern template class TXiClientServeur<TypeRessourceCursus>;
class TXiRessourceCursus_Base : public TXiClientServeur<TypeRessourceCursus>
{
public:
    ORV_TABLE_XI(TXiRessourceCursus_Base, TXiClientServeur<TypeRessourceCursus>)

    TXiRessourceCursus_Base(TXiCalendrier* ATableCalendrier, TXiCursus* ATableCursus, TXiRessource* ATableRessource)
        : FTableCalendrier(ATableCalendrier), FTableCursus(ATableCursus), FTableRessource(ATableRessource)
    {
    }

    // The calendar (0 allowed), the cursus and the resource.
    void InitialiserReferencement() override;

    // The article of that resource and cursus; 0 when none.
    uint32_t NumeroArticleDeRessourceEtCursus(uint32_t ANumeroRessource, uint32_t ANumeroCursus);
    std::vector<uint32_t> NumerosArticlesDeCalendrierNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeCursusNumero(uint32_t ANumero);
    // The articles of the resource, by period.
    std::vector<uint32_t> NumerosArticlesDeRessourceNumero(uint32_t ANumero);
    // The cursus of the resource, increasing.
    std::vector<uint32_t> NumerosCursusDeRessourceNumero(uint32_t ANumero);
    // The resources of the cursus, by article number.
    std::vector<uint32_t> NumerosRessourcesDeCursusNumero(uint32_t ANumero);

    TIndexComparaison<TypeRessourceCursus>* FIndexParRessourceEtCursus =
        CreerIndex(true, {QStringLiteral("NumeroRessource"), QStringLiteral("NumeroCursus")});
    TIndexComparaison<TypeRessourceCursus>* FIndexParRessource = CreerIndex(false, {QStringLiteral("NumeroRessource")});
    TIndexComparaison<TypeRessourceCursus>* FIndexParRessourceEtPeriode =
        CreerIndex(false, {QStringLiteral("NumeroRessource"), QStringLiteral("PeriodeCalendrier")});
    TIndexComparaison<TypeRessourceCursus>* FIndexParCalendrier =
        CreerIndex(false, {QStringLiteral("NumeroCalendrier")});
    TIndexComparaison<TypeRessourceCursus>* FIndexParCursus = CreerIndex(false, {QStringLiteral("NumeroCursus")});

protected:
    TXiCalendrier* FTableCalendrier;
    TXiCursus* FTableCursus;
    TXiRessource* FTableRessource;
};

class TXiRessourceCursus : public TXiRessourceCursus_Base
{
public:
    ORV_TABLE_XI(TXiRessourceCursus, TXiRessourceCursus_Base)
    using TXiRessourceCursus_Base::TXiRessourceCursus_Base;

    uint32_t NumeroArticleDeNumeroRessourceEtNumeroCursus(uint32_t ANumeroRessource, uint32_t ANumeroCursus)
    {
        return NumeroArticleDeRessourceEtCursus(ANumeroRessource, ANumeroCursus);
    }
    int32_t NombreArticlesDeRessourceNumero(uint32_t ANumeroRessource);
    int32_t NombreArticlesDeCalendrierNumero(uint32_t ANumeroCalendrier);
    int32_t NombreArticlesDeCursusNumero(uint32_t ANumeroCursus);
    // The cursus the resource follows in exactly that period of that calendar (a period 0 only
    // matches articles covering the whole year); among several, the lowest article number; 0
    // when none.
    uint32_t NumeroCursusDeLaRessourceSurLaPeriodeDuCalendrier(uint32_t ANumeroRessource, uint32_t ANumeroCalendrier,
                                                              uint32_t APeriodeCalendrier);
    // The resources following the cursus, increasing, each once.
    std::vector<uint32_t> NumerosPromotionsDeCursus(uint32_t ANumeroCursus);
};

} // namespace orv
