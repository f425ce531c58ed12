/*
 * Declares the byte-exact stored records of four relation tables and the classes that turn them
 * into in-memory articles and back. A class for a current layout overrides reading, writing and
 * the column description of its record. A class for an older layout derives from
 * TNetXiOVTypeAncien and overrides only DeserialiserArticle, so old records come in through it and
 * go out through the current class. The record structs are the file format itself, which is why
 * they sit under one-byte packing with their sizes asserted.
 */
#pragma once
// The stored relations of the resources:
//
//   "RELATIONRESSOURCES"         (".RLR")  two resources linked, mandatory or not
//   "RelationRessourceEleve"     (".RRE")  the students of a class, group, TD or option, with dates
//   "RELATIONRESSOURCEMATIERE"   (".RRM", from 5.0) the subjects of a resource and its own subject
//   "RELATIONRESSOURCEPARTITION" (".RRP", from 8.0) the partition a part resource belongs to
//
// Bases before 6.0.99 stored no idents (each relation read receives the next free ident) and
// named their resources, students and subjects by record position. A relation whose required
// reference is 0 or cannot be found is left out, and the table reports how many in one line.

#include "core/objet/MetaClasseHorsLigne.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/NetXiOVType.h"
#include "storage/ressources/LectureAvecResume.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/tables/RelationRessourceMatiere.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"

namespace orv {

#pragma pack(push, 1)
// Three 4-byte values and one bool give 13 bytes under one-byte packing. Field order and width
// decide how stored bytes are read, so a changed layout needs a new struct, with this one kept for
// the bases that already hold it.
struct TypeNetRelationRessources
{
    uint32_t Ident = 0;
    uint32_t IdentRessource1 = 0;
    uint32_t IdentRessource2 = 0;
    bool Obligatoire = false;

    static const TTypeInfo* TypeInfo();
};

// 4 + 1 + 4 + 4 + 8 + 8 = 29 bytes. Natural alignment would make it 32, with every field after
// GenreRessource moved.
struct TypeNetRelationRessourceEleve
{
    uint32_t Ident = 0;
    uint8_t GenreRessource = 0;
    uint32_t IdentRessource = 0;
    uint32_t IdentEleve = 0;
    // Starts at offset 13, so it is not aligned for a double: copy the value rather than keep a
    // pointer to it.
    double DateEntree = 0;
    double DateSortie = 0;

    static const TTypeInfo* TypeInfo();
};

// The current record without its two dates: 29 - 16 = 13 bytes. That is also the size of
// TypeNetRelationRessources, whose fields lie elsewhere, so a size cannot tell which layout a
// record has.
struct TypeNetRelationRessourceEleveAvant8_0_99
{
    uint32_t Ident = 0;
    uint8_t GenreRessource = 0;
    uint32_t IdentRessource = 0;
    uint32_t IdentEleve = 0;

    static const TTypeInfo* TypeInfo();
};

// 4 + 1 + 4 + 4 + 4 = 17 bytes.
struct TypeNetRelationRessourceMatiere
{
    uint32_t Ident = 0;
    uint8_t GenreRessource = 0;
    uint32_t IdentRessource = 0;
    uint32_t IdentMatiere = 0;
    // Has no counterpart in the record before 7.0.0, so that reader has no stored value for it.
    uint32_t IdentMatierePerso = 0;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetRelationRessourcePartition
{
    uint32_t Ident = 0;
    uint32_t IdentRessource = 0;
    uint32_t IdentPartition = 0;

    static const TTypeInfo* TypeInfo();
};

// Aligned in their time: the padding is spelt out.
struct TypeNetRelationRessourcesAvant7_0_0
{
    // A record position, signed, where the current record has an unsigned ident; the two must go
    // through different lookups.
    int32_t PositionRessource1;
    int32_t PositionRessource2;
    bool Obligatoire;
    // One-byte packing applies here too, so without these three bytes the struct would be 9 bytes
    // long instead of the stored 12.
    uint8_t Remplissage[3];

    static const TTypeInfo* TypeInfo();
};

// The filler follows the genre here, because the next field is a 4-byte position that was aligned
// to offset 4: 1 + 3 + 4 + 4 = 12.
struct TypeNetRelationRessourceEleveAvant7_0_0
{
    uint8_t GenreRessource;
    uint8_t Remplissage[3];
    int32_t PositionRessource;
    int32_t PositionEleve;

    static const TTypeInfo* TypeInfo();
};

// Byte for byte the same shape as the older student record. Only the table it comes from says that
// the last position is a subject.
struct TypeNetRelationRessourceMatiereAvant7_0_0
{
    uint8_t GenreRessource;
    uint8_t Remplissage[3];
    int32_t PositionRessource;
    int32_t PositionMatiere;

    static const TTypeInfo* TypeInfo();
};
#pragma pack(pop)
// The asserts stop the build when packing is lost or a field changes width. They do not notice two
// fields of equal size being swapped.
static_assert(sizeof(TypeNetRelationRessources) == 13);
static_assert(sizeof(TypeNetRelationRessourceEleve) == 29);
static_assert(sizeof(TypeNetRelationRessourceEleveAvant8_0_99) == 13);
static_assert(sizeof(TypeNetRelationRessourceMatiere) == 17);
static_assert(sizeof(TypeNetRelationRessourcePartition) == 12);
static_assert(sizeof(TypeNetRelationRessourcesAvant7_0_0) == 12);
static_assert(sizeof(TypeNetRelationRessourceEleveAvant7_0_0) == 12);
static_assert(sizeof(TypeNetRelationRessourceMatiereAvant7_0_0) == 12);

// --- resource-resource -------------------------------------------------------------------------

class TNetRelationRessources
    : public TNetAvecResume<TNetXiOVType<TypeRelationRessources, TypeNetRelationRessources>>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRelationRessources, TNetAvecResume)
    using TNetAvecResume::TNetAvecResume;

    // The columns declared here and the values set by GetValeursStructureNet meet by column name,
    // so a rename has to be made in both.
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetRelationRessources& ANet) override;
    // The result is an error object, empty when there is nothing to report; nodiscard keeps a
    // caller from dropping it unnoticed.
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRelationRessources& ANet, TypeRelationRessources& AXi,
                                                    TypeNetCommande ACommande) override;
    // The way back from article to stored record. A field added to the record has to be handled
    // both here and in DeserialiserArticle, or it is lost at the next save.
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeRelationRessources& AXi, TypeNetRelationRessources& ANet,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
};

// Read-only layout: there is no SerialiserArticle override, and the article type is the same as
// for the current class, so later code does not see which layout a relation came from.
class TNetRelationRessourcesAvant7_0_0
    : public TNetAvecResume<TNetXiOVTypeAncien<TypeRelationRessources, TypeNetRelationRessourcesAvant7_0_0>>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRelationRessourcesAvant7_0_0, TNetAvecResume)
    using TNetAvecResume::TNetAvecResume;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRelationRessourcesAvant7_0_0& ANet,
                                                    TypeRelationRessources& AXi,
                                                    TypeNetCommande ACommande) override;
};

// --- resource-student --------------------------------------------------------------------------

class TNetRelationRessourceEleve
    : public TNetAvecResume<TNetXiOVType<TypeRelationRessourceEleve, TypeNetRelationRessourceEleve>>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRelationRessourceEleve, TNetAvecResume)
    using TNetAvecResume::TNetAvecResume;

    // Both dates need a column here as well as a value in GetValeursStructureNet.
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                const TypeNetRelationRessourceEleve& ANet) override;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRelationRessourceEleve& ANet,
                                                    TypeRelationRessourceEleve& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeRelationRessourceEleve& AXi,
                                                  TypeNetRelationRessourceEleve& ANet,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
};

// Differs from the current class only in its record, which has idents but no dates.
class TNetRelationRessourceEleveAvant8_0_99
    : public TNetAvecResume<TNetXiOVTypeAncien<TypeRelationRessourceEleve, TypeNetRelationRessourceEleveAvant8_0_99>>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRelationRessourceEleveAvant8_0_99, TNetAvecResume)
    using TNetAvecResume::TNetAvecResume;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRelationRessourceEleveAvant8_0_99& ANet,
                                                    TypeRelationRessourceEleve& AXi,
                                                    TypeNetCommande ACommande) override;
};

// Reads positions rather than idents, so it depends on the resource and student tables being
// loaded first.
class TNetRelationRessourceEleveAvant7_0_0
    : public TNetAvecResume<TNetXiOVTypeAncien<TypeRelationRessourceEleve, TypeNetRelationRessourceEleveAvant7_0_0>>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRelationRessourceEleveAvant7_0_0, TNetAvecResume)
    using TNetAvecResume::TNetAvecResume;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRelationRessourceEleveAvant7_0_0& ANet,
                                                    TypeRelationRessourceEleve& AXi,
                                                    TypeNetCommande ACommande) override;
};

// --- resource-subject --------------------------------------------------------------------------

class TNetRelationRessourceMatiere
    : public TNetAvecResume<TNetXiOVType<TypeRelationRessourceMatiere, TypeNetRelationRessourceMatiere>>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRelationRessourceMatiere, TNetAvecResume)
    using TNetAvecResume::TNetAvecResume;

    // The record has two subject references, IdentMatiere and IdentMatierePerso; their columns
    // must stay distinct.
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                const TypeNetRelationRessourceMatiere& ANet) override;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRelationRessourceMatiere& ANet,
                                                    TypeRelationRessourceMatiere& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeRelationRessourceMatiere& AXi,
                                                  TypeNetRelationRessourceMatiere& ANet,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
};

// The article is the one the current class fills, though this record stores a single subject
// position.
class TNetRelationRessourceMatiereAvant7_0_0
    : public TNetAvecResume<
          TNetXiOVTypeAncien<TypeRelationRessourceMatiere, TypeNetRelationRessourceMatiereAvant7_0_0>>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRelationRessourceMatiereAvant7_0_0, TNetAvecResume)
    using TNetAvecResume::TNetAvecResume;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRelationRessourceMatiereAvant7_0_0& ANet,
                                                    TypeRelationRessourceMatiere& AXi,
                                                    TypeNetCommande ACommande) override;
};

// --- resource-partition ------------------------------------------------------------------------

class TNetRelationRessourcePartition
    : public TNetAvecResume<TNetXiOVType<TypeRelationRessourcePartition, TypeNetRelationRessourcePartition>>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRelationRessourcePartition, TNetAvecResume)
    using TNetAvecResume::TNetAvecResume;

    // This relation has no older class beside it: its 12-byte record is the one layout declared
    // for the table.
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                const TypeNetRelationRessourcePartition& ANet) override;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRelationRessourcePartition& ANet,
                                                    TypeRelationRessourcePartition& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeRelationRessourcePartition& AXi,
                                                  TypeNetRelationRessourcePartition& ANet,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
};

// One registration per table. A further older layout has to be added to the registration of its
// table as well as declared above, otherwise it is not chosen when a base is opened.
TypeEnregistrementNetXi EnregistrementRelationRessources();
TypeEnregistrementNetXi EnregistrementRelationRessourceEleve();
TypeEnregistrementNetXi EnregistrementRelationRessourceMatiere();
TypeEnregistrementNetXi EnregistrementRelationRessourcePartition();

} // namespace orv
