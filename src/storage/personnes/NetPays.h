/*
 * Pairs each stored layout with the class that converts it to or from the in-memory article.
 * TNetPays and TNetProvince work in both directions and also feed the table export. The two older
 * country classes can only read, and they produce the same TypePays as the current one.
 */
#pragma once
// The stored countries ("PAYS", ".PAY", in every base) and provinces ("PROVINCE", ".PRV", from
// 8.0.5). A country is a code, a name and a nationality: bases before 7.0 stored the three ANSI
// texts alone (fresh idents in reading order), bases before 8.0 the ident and the ANSI texts.
// A province is an ident and a name, in one layout.

#include "core/objet/MetaClasseHorsLigne.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/NetXiOVType.h"
#include "domain/referentiel/Pays.h"
#include "domain/referentiel/Province.h"
#include "values/numerique/ChaineCourte.h"

namespace orv {

struct TypeNetPays
{
    // 0 is not usable as the ident of a stored country, because a place whose country ident is 0
    // counts as having no country.
    uint32_t Ident = 0;
    QString Code;
    QString Nom;
    QString Nationalite;

    static const TTypeInfo* TypeInfo();
};

#pragma pack(push, 1)
// Byte offsets in the stored record: Ident 0, Code 4, Nom 8, Nationalite 39, end 70. Reordering or
// resizing a member breaks the reading of existing bases.
struct TypeNetPaysAvant8_0_0
{
    uint32_t Ident;
    TypeChaineCourteAnsi<3> Code;
    TypeChaineCourteAnsi<30> Nom;
    TypeChaineCourteAnsi<30> Nationalite;

    static const TTypeInfo* TypeInfo();
};

// Offsets here are Code 0, Nom 4, Nationalite 35, end 66.
struct TypeNetPaysAvant7_0_0
{
    TypeChaineCourteAnsi<3> Code;
    TypeChaineCourteAnsi<30> Nom;
    TypeChaineCourteAnsi<30> Nationalite;

    static const TTypeInfo* TypeInfo();
};
#pragma pack(pop)
// Without the packing this would be 72, rounded up to the alignment of Ident.
static_assert(sizeof(TypeNetPaysAvant8_0_0) == 70);
// Places of a 6.0 base name their country by the position where its record starts. The second
// country starts at 66, so a wrong size would also lose the link from places to countries.
static_assert(sizeof(TypeNetPaysAvant7_0_0) == 66);

struct TypeNetProvince
{
    uint32_t Ident = 0;
    QString Nom;

    static const TTypeInfo* TypeInfo();
};

class TNetPays : public TNetXiOVType<TypePays, TypeNetPays>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetPays, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetPays& ANet) override;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetPays& ANet, TypePays& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypePays& AXi, TypeNetPays& ANet, uint32_t ANumero,
                                                  TypeNetCommande ACommande) override;
};

class TNetPaysAvant8_0_0 : public TNetXiOVTypeAncien<TypePays, TypeNetPaysAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetPaysAvant8_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetPaysAvant8_0_0& ANet, TypePays& AXi,
                                                    TypeNetCommande ACommande) override;
};

class TNetPaysAvant7_0_0 : public TNetXiOVTypeAncien<TypePays, TypeNetPaysAvant7_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetPaysAvant7_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetPaysAvant7_0_0& ANet, TypePays& AXi,
                                                    TypeNetCommande ACommande) override;
};

class TNetProvince : public TNetXiOVType<TypeProvince, TypeNetProvince>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetProvince, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetProvince& ANet) override;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetProvince& ANet, TypeProvince& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeProvince& AXi, TypeNetProvince& ANet, uint32_t ANumero,
                                                  TypeNetCommande ACommande) override;
};

// Both functions merely return a description by value; calling them registers nothing.
TypeEnregistrementNetXi EnregistrementPays();
TypeEnregistrementNetXi EnregistrementProvince();

} // namespace orv
