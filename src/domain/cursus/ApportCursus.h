#pragma once
// Contributions: for one subject of a cursus, the amount of teaching of one course type, in
// centi-hours (100 to the hour; times 36 gives seconds). A subject of a cursus has at most one
// contribution per course type; their sum is its total duration.

#include "data/xi/XiClientServeurType.h"

#include <cstdint>
#include <vector>

namespace orv {

class TXiMatiereCursus;
class TXiTypologieCours;

struct TypeApportCursus
{
    uint32_t Ident = 0;
    uint32_t NumeroMatiereCursus = 0;
    uint32_t NumeroType = 0;
    int32_t QuotiteMatiere = 0;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeApportCursus, TXiClientServeur_>;
extern template class TXiClientServeur<TypeApportCursus>;
class TXiApportCursus_Base : public TXiClientServeur<TypeApportCursus>
{
public:
    ORV_TABLE_XI(TXiApportCursus_Base, TXiClientServeur<TypeApportCursus>)

    TXiApportCursus_Base(TXiMatiereCursus* ATableMatiereCursus, TXiTypologieCours* ATableTypologieCours)
        : FTableMatiereCursus(ATableMatiereCursus), FTableTypologieCours(ATableTypologieCours)
    {
    }

    // The subject of a cursus and the course type, both required.
    void InitialiserReferencement() override;

    // The contribution of that course type to that subject of a cursus; 0 when none.
    uint32_t NumeroArticleDeMatiereCursusEtType(uint32_t ANumeroMatiereCursus, uint32_t ANumeroType);
    // The contributions of the subject of a cursus, by course type.
    std::vector<uint32_t> NumerosArticlesDeMatiereCursusNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeTypeNumero(uint32_t ANumero);
    // The course types of the contributions of the subject of a cursus, increasing.
    std::vector<uint32_t> NumerosTypesDeMatiereCursusNumero(uint32_t ANumero);
    // The subjects of a cursus of the contributions of that course type, by contribution number.
    std::vector<uint32_t> NumerosMatieresCursusDeTypeNumero(uint32_t ANumero);

    TIndexComparaison<TypeApportCursus>* FIndexParMatiereCursusEtType =
        CreerIndex(true, {QStringLiteral("NumeroMatiereCursus"), QStringLiteral("NumeroType")});
    TIndexComparaison<TypeApportCursus>* FIndexParMatiereCursus =
        CreerIndex(false, {QStringLiteral("NumeroMatiereCursus")});
    TIndexComparaison<TypeApportCursus>* FIndexParType = CreerIndex(false, {QStringLiteral("NumeroType")});

protected:
    TXiMatiereCursus* FTableMatiereCursus;
    TXiTypologieCours* FTableTypologieCours;
};

class TXiApportCursus : public TXiApportCursus_Base
{
public:
    ORV_TABLE_XI(TXiApportCursus, TXiApportCursus_Base)
    using TXiApportCursus_Base::TXiApportCursus_Base;

    uint32_t GetNumeroArticleDeMatiereCursusEtType(uint32_t ANumeroMatiereCursus, uint32_t ANumeroType)
    {
        return NumeroArticleDeMatiereCursusEtType(ANumeroMatiereCursus, ANumeroType);
    }
    int32_t NombreArticlesDeTypeNumero(uint32_t ANumeroType);
};

} // namespace orv
