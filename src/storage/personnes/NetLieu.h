#pragma once
// The stored places ("LIEU", ".LIE", in every base): a town with its country. Bases before 7.0
// stored the ANSI label and the position at which the country was read in the countries' file
// (fresh idents in reading order); bases before 8.0 the ident, the country's ident and the ANSI
// label. A place whose country cannot be found is read without country, with a conversion error.

#include "core/objet/MetaClasseHorsLigne.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/NetXiOVType.h"
#include "domain/referentiel/Lieu.h"
#include "values/numerique/ChaineCourte.h"

namespace orv {

struct TypeNetLieu
{
    uint32_t Ident = 0;
    uint32_t IdentPays = 0;
    QString Libelle;

    static const TTypeInfo* TypeInfo();
};

#pragma pack(push, 1)
struct TypeNetLieuAvant8_0_0
{
    uint32_t Ident;
    uint32_t IdentPays;
    TypeChaineCourteAnsi<30> Libelle;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetLieuAvant7_0_0
{
    TypeChaineCourteAnsi<30> Libelle;
    uint8_t Remplissage;
    int32_t PositionPays;

    static const TTypeInfo* TypeInfo();
};
#pragma pack(pop)
static_assert(sizeof(TypeNetLieuAvant8_0_0) == 39);
static_assert(sizeof(TypeNetLieuAvant7_0_0) == 36);

class TNetLieu : public TNetXiOVType<TypeLieu, TypeNetLieu>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetLieu, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetLieu& ANet) override;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetLieu& ANet, TypeLieu& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeLieu& AXi, TypeNetLieu& ANet, uint32_t ANumero,
                                                  TypeNetCommande ACommande) override;
};

class TNetLieuAvant8_0_0 : public TNetXiOVTypeAncien<TypeLieu, TypeNetLieuAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetLieuAvant8_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetLieuAvant8_0_0& ANet, TypeLieu& AXi,
                                                    TypeNetCommande ACommande) override;
};

class TNetLieuAvant7_0_0 : public TNetXiOVTypeAncien<TypeLieu, TypeNetLieuAvant7_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetLieuAvant7_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetLieuAvant7_0_0& ANet, TypeLieu& AXi,
                                                    TypeNetCommande ACommande) override;
};

TypeEnregistrementNetXi EnregistrementLieu();

} // namespace orv
