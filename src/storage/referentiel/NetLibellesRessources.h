/*
 * Declares the conversion of class and room labels between their in-memory records and their
 * stored layouts. Both kinds follow one pattern: a current layout that can be read, written and
 * described as a database table, and two older layouts for which only the reading is overridden.
 * The TypeNet structs mirror what is stored, and the TNet classes turn them into TypeLibelleClasse
 * or TypeLibelleSalle. Whatever layout a file has, the reading ends in the same in-memory type.
 */
#pragma once
// The stored full labels of classes ("LIBELLECLASSE", ".LCL") and rooms ("LIBELLESALLE",
// ".LSL"), both from 0.0.0.0:
//   before 6.0.99  TypeNet...Avant7_0_0: 80 bytes aligned, the resource by position, the label
//                  as an 8-bit short string of capacity 73, no ident (a new one is given);
//   before 7.0.99  TypeNet...Avant8_0_0: 82 bytes packed, the ident and the resource's ident;
//   then           TypeNetLibelleClasse / TypeNetLibelleSalle, field by field.
// A resource that is 0 or cannot be found is read as 0 with a conversion error; a stored label
// longer than its capacity stops the reading.

#include "core/objet/MetaClasseHorsLigne.h"
#include "domain/etablissements/LibelleClasse.h"
#include "domain/etablissements/LibelleSalle.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/NetXiOVType.h"
#include "values/numerique/ChaineCourte.h"

namespace orv {

// A QString owns memory elsewhere and cannot be filled by copying stored bytes, so this layout has
// to be taken field by field; the older structs hold their text inside the record.
struct TypeNetLibelleClasse
{
    uint32_t Ident = 0;
    uint32_t IdentClasse = 0;
    QString NomComplet;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetLibelleSalle
{
    uint32_t Ident = 0;
    uint32_t IdentSalle = 0;
    QString NomComplet;

    static const TTypeInfo* TypeInfo();
};

#pragma pack(push, 1)
// Must stay inside the pack(1) region. The short string takes 74 bytes, one for the length and 73
// for the text, so the record is 4 + 4 + 74 = 82; natural alignment would round it up to 84.
struct TypeNetLibelleClasseAvant8_0_0
{
    uint32_t Ident;
    uint32_t IdentClasse;
    TypeChaineCourteAnsi<73> NomComplet;

    static const TTypeInfo* TypeInfo();
};
struct TypeNetLibelleSalleAvant8_0_0
{
    uint32_t Ident;
    uint32_t IdentSalle;
    TypeChaineCourteAnsi<73> NomComplet;

    static const TTypeInfo* TypeInfo();
};
#pragma pack(pop)
// Stops the build if a field or the packing changes, since records already stored keep this exact
// size.
static_assert(sizeof(TypeNetLibelleClasseAvant8_0_0) == 82);
static_assert(sizeof(TypeNetLibelleSalleAvant8_0_0) == 82);

// Must stay outside the pack(1) region: 4 + 74 = 78, which the alignment of the int32_t rounds up
// to 80. The last 2 bytes are padding and carry no data.
struct TypeNetLibelleClasseAvant7_0_0
{
    int32_t PositionClasse;
    TypeChaineCourteAnsi<73> NomComplet;

    static const TTypeInfo* TypeInfo();
};
struct TypeNetLibelleSalleAvant7_0_0
{
    int32_t PositionSalle;
    TypeChaineCourteAnsi<73> NomComplet;

    static const TTypeInfo* TypeInfo();
};
static_assert(sizeof(TypeNetLibelleClasseAvant7_0_0) == 80);
static_assert(sizeof(TypeNetLibelleSalleAvant7_0_0) == 80);

// The one class for class labels that overrides both directions, so reading and writing must stay
// inverse of each other here.
class TNetLibelleClasse : public TNetXiOVType<TypeLibelleClasse, TypeNetLibelleClasse>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetLibelleClasse, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetLibelleClasse& ANet, TypeLibelleClasse& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeLibelleClasse& AXi, TypeNetLibelleClasse& ANet,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetLibelleClasse& ANet) override;
};

// Overrides the reading alone: the 8-bit label and the class ident of the packed record go into
// the same TypeLibelleClasse that the current layout fills.
class TNetLibelleClasseAvant8_0_0 : public TNetXiOVTypeAncien<TypeLibelleClasse, TypeNetLibelleClasseAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetLibelleClasseAvant8_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetLibelleClasseAvant8_0_0& ANet, TypeLibelleClasse& AXi,
                                                    TypeNetCommande ACommande) override;
};

// The ident of the label cannot come from ANet, which has no field for it, and the class has to be
// found from a position instead of an ident.
class TNetLibelleClasseAvant7_0_0 : public TNetXiOVTypeAncien<TypeLibelleClasse, TypeNetLibelleClasseAvant7_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetLibelleClasseAvant7_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetLibelleClasseAvant7_0_0& ANet, TypeLibelleClasse& AXi,
                                                    TypeNetCommande ACommande) override;
};

// Twin of TNetLibelleClasse for rooms. The two share no code of their own, so a change of rule in
// one has to be carried over to the other by hand.
class TNetLibelleSalle : public TNetXiOVType<TypeLibelleSalle, TypeNetLibelleSalle>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetLibelleSalle, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetLibelleSalle& ANet, TypeLibelleSalle& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeLibelleSalle& AXi, TypeNetLibelleSalle& ANet,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetLibelleSalle& ANet) override;
};

class TNetLibelleSalleAvant8_0_0 : public TNetXiOVTypeAncien<TypeLibelleSalle, TypeNetLibelleSalleAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetLibelleSalleAvant8_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetLibelleSalleAvant8_0_0& ANet, TypeLibelleSalle& AXi,
                                                    TypeNetCommande ACommande) override;
};

// Differs from the reader of the packed layout in the same two points as for classes: no stored
// ident, and the room given by its position.
class TNetLibelleSalleAvant7_0_0 : public TNetXiOVTypeAncien<TypeLibelleSalle, TypeNetLibelleSalleAvant7_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetLibelleSalleAvant7_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetLibelleSalleAvant7_0_0& ANet, TypeLibelleSalle& AXi,
                                                    TypeNetCommande ACommande) override;
};

// Both descriptions are returned by value, so the caller owns its copy.
TypeEnregistrementNetXi EnregistrementLibelleClasse();
TypeEnregistrementNetXi EnregistrementLibelleSalle();
void EnregistrerDispositionsLibellesRessources();

} // namespace orv
