#pragma once
// Personalisation of a promotion's cursus: the contributions retained for one resource-cursus
// article, each chosen at most once.

#include "data/xi/XiClientServeurType.h"

#include <cstdint>
#include <vector>

namespace orv {

class TXiApportCursus;
class TXiRessourceCursus;

struct TypePersonnalisationCursus
{
    uint32_t Ident = 0;
    uint32_t NoRessourceCursus = 0;
    uint32_t NoApportCursus = 0;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypePersonnalisationCursus, TXiClientServeur_>;
extern template class TXiClientServeur<TypePersonnalisationCursus>;
class TXiPersonnalisationCursus_Base : public TXiClientServeur<TypePersonnalisationCursus>
{
public:
    ORV_TABLE_XI(TXiPersonnalisationCursus_Base, TXiClientServeur<TypePersonnalisationCursus>)

    TXiPersonnalisationCursus_Base(TXiApportCursus* ATableApportCursus, TXiRessourceCursus* ATableRessourceCursus)
        : FTableApportCursus(ATableApportCursus), FTableRessourceCursus(ATableRessourceCursus)
    {
    }

    // The contribution and the resource-cursus article, both required.
    void InitialiserReferencement() override;

    // The article of that pair; 0 when none.
    uint32_t NumeroArticleDeRessourceCursusEtApportCursus(uint32_t ANoRessourceCursus, uint32_t ANoApportCursus);
    std::vector<uint32_t> NumerosArticlesDApportCursusNumero(uint32_t ANumero);
    // The articles of the resource-cursus article, by contribution.
    std::vector<uint32_t> NumerosArticlesDeRessourceCursusNumero(uint32_t ANumero);
    // The contributions chosen for the resource-cursus article, increasing.
    std::vector<uint32_t> NumerosApportCursusDeRessourceCursusNumero(uint32_t ANumero);
    // The resource-cursus articles that chose the contribution, by article number.
    std::vector<uint32_t> NumerosRessourcesCursusDApportCursusNumero(uint32_t ANumero);

    TIndexComparaison<TypePersonnalisationCursus>* FIndexParRessourceCursusEtApportCursus =
        CreerIndex(true, {QStringLiteral("NoRessourceCursus"), QStringLiteral("NoApportCursus")});
    TIndexComparaison<TypePersonnalisationCursus>* FIndexParApportCursus =
        CreerIndex(false, {QStringLiteral("NoApportCursus")});

protected:
    TXiApportCursus* FTableApportCursus;
    TXiRessourceCursus* FTableRessourceCursus;
};

class TXiPersonnalisationCursus : public TXiPersonnalisationCursus_Base
{
public:
    ORV_TABLE_XI(TXiPersonnalisationCursus, TXiPersonnalisationCursus_Base)
    using TXiPersonnalisationCursus_Base::TXiPersonnalisationCursus_Base;
};

} // namespace orv
