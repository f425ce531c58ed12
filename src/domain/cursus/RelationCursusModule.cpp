/*
 * Describes the record that ties a cursus to a module and answers lookups from either side. Two
 * indexes hold the same pair in opposite field order, so each side can be searched by its leading
 * field and the other side comes out sorted. The methods returning module or cursus numbers first
 * collect article numbers, then read each article.
 */
#include "domain/cursus/RelationCursusModule.h"

#include "domain/cursus/Cursus.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeRelationCursusModule::TypeInfo()
{
    // One shared descriptor, built on first use. The size 12 covers three four-byte fields and
    // must follow any change to the record.
    static const TTypeInfo ti =
        ORV_RECORD(TypeRelationCursusModule, 12, ORV_CHAMP(TypeRelationCursusModule, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeRelationCursusModule, NumeroCursus, TypeInfoCardinal()),
                   ORV_CHAMP(TypeRelationCursusModule, NumeroModule, TypeInfoCardinal()));
    return &ti;
}

void TXiRelationCursusModule_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeRelationCursusModule>::InitialiserReferencement();
    // Neither reference accepts 0, and a module or cursus still named by a relation cannot be
    // deleted.
    DeclarerReference(QStringLiteral("NumeroCursus"), FTableCursus, false);
    DeclarerReference(QStringLiteral("NumeroModule"), FTableModule, false);
}

uint32_t TXiRelationCursusModule_Base::NumeroArticleDeCursusEtModule(uint32_t ANumeroCursus, uint32_t ANumeroModule)
{
    TypeRelationCursusModule masque;
    masque.NumeroCursus = ANumeroCursus;
    masque.NumeroModule = ANumeroModule;
    // The full pair is searched in the unique index, so there is no second match to choose
    // between.
    return FIndexParCursusEtModule->TrouverNumero(masque);
}

std::vector<uint32_t> TXiRelationCursusModule_Base::NumerosArticlesDeCursusNumero(uint32_t ANumero)
{
    TypeRelationCursusModule masque;
    masque.NumeroCursus = ANumero;
    // Only the leading field, the cursus, is compared; the module left at 0 in the mask plays no
    // part.
    return FIndexParCursusEtModule->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRelationCursusModule_Base::NumerosArticlesDeModuleNumero(uint32_t ANumero)
{
    TypeRelationCursusModule masque;
    masque.NumeroModule = ANumero;
    // Needs the index that starts with the module: the other one could not be searched by module
    // alone.
    return FIndexParModuleEtCursus->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRelationCursusModule_Base::NumerosModulesDeCursusNumero(uint32_t ANumero)
{
    std::vector<uint32_t> r;
    // Keeps the index order, which is by module; the unique pair rules out repeats.
    for (uint32_t n : NumerosArticlesDeCursusNumero(ANumero))
        r.push_back(Get(n).NumeroModule);
    return r;
}

std::vector<uint32_t> TXiRelationCursusModule_Base::NumerosCursusDeModuleNumero(uint32_t ANumero)
{
    std::vector<uint32_t> r;
    for (uint32_t n : NumerosArticlesDeModuleNumero(ANumero))
        r.push_back(Get(n).NumeroCursus);
    return r;
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeRelationCursusModule, TXiClientServeur_>;
// The header declares these instances extern, so the files that include it rely on the definitions
// made here to link.
template class TXiClientServeur<TypeRelationCursusModule>;
ORV_TABLE_XI_DEFINIE(TXiRelationCursusModule_Base, TXiClientServeur<TypeRelationCursusModule>)
ORV_TABLE_XI_DEFINIE(TXiRelationCursusModule, TXiRelationCursusModule_Base)

} // namespace orv
