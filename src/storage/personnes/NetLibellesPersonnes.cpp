#include "storage/personnes/NetLibellesPersonnes.h"

#include "data/monofichier/NetBaseMonoFichier.h"
#include "platform/rtl/Possede.h"
#include "storage/personnes/ConstructionStructure.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeNetSituation::TypeInfo()
{
    static const TTypeInfo ti = ORV_RECORD(TypeNetSituation, 8, ORV_CHAMP(TypeNetSituation, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeNetSituation, Libelle, TypeInfoString()));
    return &ti;
}

const TTypeInfo* TypeNetProfession::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetProfession, 8, ORV_CHAMP(TypeNetProfession, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetProfession, Libelle, TypeInfoString()));
    return &ti;
}

const TTypeInfo* TypeNetLienParente::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetLienParente, 8, ORV_CHAMP(TypeNetLienParente, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetLienParente, Libelle, TypeInfoString()));
    return &ti;
}

template <class TypeX, class TypeNetX>
bool TNetLibellePersonne<TypeX, TypeNetX>::DeclarerStructureLibelle(TAssociationStringObject& AStructures,
                                                                    TStructureTable* AInfos, const QString& ANom)
{
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_") + ANom, QStringLiteral("ORV_") + ANom);
    s.Chaine(QStringLiteral("LIBELLE"), 50);
    AInfos->AjouterIndex(FairePossede<TStructureIndex>(
        QStringLiteral("IX_ORV_") + ANom, true,
        std::vector<TStructureChamp*>{AInfos->ChercherChamp(QStringLiteral("LIBELLE"))}));
    return true;
}

bool TNetSituation::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    return DeclarerStructureLibelle(AStructures, AInfos, QStringLiteral("SITUATION"));
}

bool TNetProfession::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    return DeclarerStructureLibelle(AStructures, AInfos, QStringLiteral("PROFESSION"));
}

bool TNetLienParente::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    return DeclarerStructureLibelle(AStructures, AInfos, QStringLiteral("LIENPARENTE"));
}

TypeEnregistrementNetXi EnregistrementSituation()
{
    return {QStringLiteral("SIT"), QString(), true, MetaClasseDe<TXiSituation>(), {8, 0, 0, 0}, {},
            &FabriqueNetXi<TNetSituation>, nullptr};
}

TypeEnregistrementNetXi EnregistrementProfession()
{
    return {QStringLiteral("PON"), QString(), true, MetaClasseDe<TXiProfession>(), {8, 0, 0, 0}, {},
            &FabriqueNetXi<TNetProfession>, nullptr};
}

TypeEnregistrementNetXi EnregistrementLienParente()
{
    return {QStringLiteral("LPA"), QStringLiteral(".LPA"), false, MetaClasseDe<TXiLienParente>(), {8, 0, 0, 0}, {},
            &FabriqueNetXi<TNetLienParente>, nullptr};
}

// The meta-classes of the classes of NetLibellesPersonnes.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetSituation, TNetLibellePersonne)
ORV_META_CLASSE_DEFINIE(TNetProfession, TNetLibellePersonne)
ORV_META_CLASSE_DEFINIE(TNetLienParente, TNetLibellePersonne)

} // namespace orv
