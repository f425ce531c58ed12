/*
 * Declares the stored layouts of partitions and part links and the classes that convert them to
 * TypePartition and TypeLiensPartie. Each TypeNet struct is paired with one TNet class through the
 * template arguments of its base. Those built on TNetXiOVType override reading, writing and the
 * table description; those built on TNetXiOVTypeAncien override reading alone. The order, packing
 * and width of the fields belong to the file format, and the static_asserts guard the sizes of the
 * fixed layouts.
 */
#pragma once
// The stored partitions of classes ("PARTITION", ".PRT", from 0.0.0.0) and the links between
// two parts ("LIENSPARTIE", ".LPP", from 5.0.0.0).
// Partitions:
//   before 6.0.99  TypeNetPartitionAvant7_0_0: 44 bytes aligned, the class by position;
//   before 7.0.99  TypeNetPartitionAvant8_0_0: 43 bytes packed, the class by ident;
//   then           TypeNetPartition, field by field.
// A partition created from the file starts extracted and deployed, whatever its layout.
// Part links:
//   before 6.0.99  TypeNetLiensPartieAvant7_0_0: 12 bytes, both parts by position, no ident;
//   then           TypeNetLiensPartie: 13 bytes.
// A class or part that is 0 or cannot be found is read as 0 with a conversion error.

#include "core/objet/MetaClasseHorsLigne.h"
#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Partition.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/NetXiOVType.h"
#include "values/numerique/ChaineCourte.h"

namespace orv {

// Has no size check, unlike the other structs: the in-memory size depends on QString, while the
// registered size of 16 does not.
struct TypeNetPartition
{
    uint32_t Ident = 0;
    QString Nom;
    uint32_t IdentClasse = 0;
    TColor CouleurParties = 0;

    static const TTypeInfo* TypeInfo();
};

#pragma pack(push, 1)
// Needs the packing: 4 + 31 + 4 + 4 = 43. With natural alignment a byte would slip in after the
// name and move the class from offset 35 to 36.
struct TypeNetPartitionAvant8_0_0
{
    uint32_t Ident;
    TypeChaineCourteAnsi<30> Nom;
    uint32_t IdentClasse;
    TColor CouleurParties;

    static const TTypeInfo* TypeInfo();
};

// Packed although it is a current layout. It would otherwise grow from 13 to 16 bytes and no
// longer match its registered size.
struct TypeNetLiensPartie
{
    uint32_t Ident;
    uint32_t IdentRessource1;
    uint32_t IdentRessource2;
    // Written as 0 or 1; on reading, a value other than 0 means true.
    uint8_t Obligatoire;

    static const TTypeInfo* TypeInfo();
};
#pragma pack(pop)
static_assert(sizeof(TypeNetPartitionAvant8_0_0) == 43);
static_assert(sizeof(TypeNetLiensPartie) == 13);

// Relies on natural alignment and so stays after the pack(pop). The padding byte at offset 31 is
// part of the stored record.
struct TypeNetPartitionAvant7_0_0
{
    TypeChaineCourteAnsi<30> Nom;
    uint32_t Ident;
    // Signed in the file, but converted to unsigned before the lookup.
    int32_t PositionClasse;
    TColor CouleurParties;

    static const TTypeInfo* TypeInfo();
};
static_assert(sizeof(TypeNetPartitionAvant7_0_0) == 44);
// The size alone would not catch a wrong field order: with the ident before the name the struct
// would also take 44 bytes (4 + 31 + 1 + 4 + 4). The offset pins the name in first place.
static_assert(offsetof(TypeNetPartitionAvant7_0_0, Ident) == 32);

// 4 + 4 + 1 = 9 bytes of data, rounded up to 12 by the alignment of the positions.
struct TypeNetLiensPartieAvant7_0_0
{
    int32_t PositionRessource1;
    int32_t PositionRessource2;
    uint8_t Obligatoire;

    static const TTypeInfo* TypeInfo();
};
static_assert(sizeof(TypeNetLiensPartieAvant7_0_0) == 12);

// Reading and writing are inverse for the ident, name, class and colour. The extracted and
// deployed flags have no stored field, so they do not survive a save.
class TNetPartition : public TNetXiOVType<TypePartition, TypeNetPartition>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetPartition, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetPartition& ANet, TypePartition& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypePartition& AXi, TypeNetPartition& ANet,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetPartition& ANet) override;
};

class TNetPartitionAvant8_0_0 : public TNetXiOVTypeAncien<TypePartition, TypeNetPartitionAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetPartitionAvant8_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetPartitionAvant8_0_0& ANet, TypePartition& AXi,
                                                    TypeNetCommande ACommande) override;
};

// Takes the ident from the record, unlike the link reader of the same age, which has to make one.
class TNetPartitionAvant7_0_0 : public TNetXiOVTypeAncien<TypePartition, TypeNetPartitionAvant7_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetPartitionAvant7_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetPartitionAvant7_0_0& ANet, TypePartition& AXi,
                                                    TypeNetCommande ACommande) override;
};

// Reads and writes the 13-byte record, and offers the link as a table row whose two ends refer to
// resources.
class TNetLiensPartie : public TNetXiOVType<TypeLiensPartie, TypeNetLiensPartie>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetLiensPartie, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetLiensPartie& ANet, TypeLiensPartie& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeLiensPartie& AXi, TypeNetLiensPartie& ANet,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetLiensPartie& ANet) override;
};

class TNetLiensPartieAvant7_0_0 : public TNetXiOVTypeAncien<TypeLiensPartie, TypeNetLiensPartieAvant7_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetLiensPartieAvant7_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetLiensPartieAvant7_0_0& ANet, TypeLiensPartie& AXi,
                                                    TypeNetCommande ACommande) override;
};

TypeEnregistrementNetXi EnregistrementPartition();
TypeEnregistrementNetXi EnregistrementLiensPartie();
// Covers the layouts of both partitions and links, so one call is enough for the five structs
// above.
void EnregistrerDispositionsPartitions();

} // namespace orv
