#pragma once
// The modules of each cursus: one article per cursus and module; a module may belong to several
// cursus and a cursus hold several modules.

#include "data/xi/XiClientServeurType.h"

#include <cstdint>
#include <vector>

namespace orv {

class TXiCursus;
class TXiModule;

struct TypeRelationCursusModule
{
    uint32_t Ident = 0;
    uint32_t NumeroCursus = 0;
    uint32_t NumeroModule = 0;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeRelationCursusModule, TXiClientServeur_>;
extern template class TXiClientServeur<TypeRelationCursusModule>;
class TXiRelationCursusModule_Base : public TXiClientServeur<TypeRelationCursusModule>
{
public:
    ORV_TABLE_XI(TXiRelationCursusModule_Base, TXiClientServeur<TypeRelationCursusModule>)

    TXiRelationCursusModule_Base(TXiCursus* ATableCursus, TXiModule* ATableModule)
        : FTableCursus(ATableCursus), FTableModule(ATableModule)
    {
    }

    // The cursus and the module, both required.
    void InitialiserReferencement() override;

    // The relation of that pair; 0 when none.
    uint32_t NumeroArticleDeCursusEtModule(uint32_t ANumeroCursus, uint32_t ANumeroModule);
    // The relations of the cursus, by module number.
    std::vector<uint32_t> NumerosArticlesDeCursusNumero(uint32_t ANumero);
    // The relations of the module, by cursus number.
    std::vector<uint32_t> NumerosArticlesDeModuleNumero(uint32_t ANumero);
    // The modules of the cursus, increasing, each once.
    std::vector<uint32_t> NumerosModulesDeCursusNumero(uint32_t ANumero);
    // The cursus of the module, increasing, each once.
    std::vector<uint32_t> NumerosCursusDeModuleNumero(uint32_t ANumero);

    TIndexComparaison<TypeRelationCursusModule>* FIndexParCursusEtModule =
        CreerIndex(true, {QStringLiteral("NumeroCursus"), QStringLiteral("NumeroModule")});
    TIndexComparaison<TypeRelationCursusModule>* FIndexParModuleEtCursus =
        CreerIndex(false, {QStringLiteral("NumeroModule"), QStringLiteral("NumeroCursus")});

protected:
    TXiCursus* FTableCursus;
    TXiModule* FTableModule;
};

class TXiRelationCursusModule : public TXiRelationCursusModule_Base
{
public:
    ORV_TABLE_XI(TXiRelationCursusModule, TXiRelationCursusModule_Base)
    using TXiRelationCursusModule_Base::TXiRelationCursusModule_Base;
};

} // namespace orv
