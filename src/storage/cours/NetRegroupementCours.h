/*
 * Declares the three stored layouts of a course grouping and the class that converts each one to
 * the common in-memory article. The current class also writes and describes the database table,
 * while the older ones only read. The registration functions at the end make the layouts and the
 * classes known to the storage code.
 */
#pragma once
// The stored course groupings ("REGROUPEMENTCOURS", ".RGC", from 0.0.0.0): a name of at most 8
// characters shared by courses. Before 6.0.99 the name alone as an 8-bit short string (9 bytes,
// each grouping read gets a new ident), before 7.0.99 the ident and that name (13 bytes), then
// the ident and the 16-bit short string (22 bytes, field by field).

#include "core/objet/MetaClasseHorsLigne.h"
#include "domain/matieres/RegroupementCours.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/NetXiOVType.h"

namespace orv {

// This struct is neither packed nor checked by a static_assert, as it is stored field by field:
// padding in memory does not reach the file.
struct TypeNetRegroupementCours
{
    uint32_t Ident = 0;
    TypeChaineCourte<8> Nom;

    static const TTypeInfo* TypeInfo();
};

#pragma pack(push, 1)
// Packing is required here. Without it the alignment of the ident would round the 13 bytes up to
// 16, and raw records would be read at the wrong offsets.
struct TypeNetRegroupementCoursAvant8_0_0
{
    uint32_t Ident;
    TypeChaineCourteAnsi<8> Nom;

    static const TTypeInfo* TypeInfo();
};

// A single member of 9 bytes leaves no room for padding, so the packing does not change this
// layout.
struct TypeNetRegroupementCoursAvant7_0_0
{
    TypeChaineCourteAnsi<8> Nom;

    static const TTypeInfo* TypeInfo();
};
#pragma pack(pop)
// These stop the build if a raw layout changes size, for example through a change to the
// short-string type.
static_assert(sizeof(TypeNetRegroupementCoursAvant8_0_0) == 13);
static_assert(sizeof(TypeNetRegroupementCoursAvant7_0_0) == 9);

class TNetRegroupementCours : public TNetXiOVType<TypeRegroupementCours, TypeNetRegroupementCours>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRegroupementCours, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    // Neither direction uses the command, and writing ignores the article number as well; the
    // parameters are there to match the base class.
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRegroupementCours& ANetArticle,
                                                    TypeRegroupementCours& AXiArticle,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeRegroupementCours& AXiArticle,
                                                  TypeNetRegroupementCours& ANetArticle,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    // Fills the columns declared by GetInfosStructure, found by name, so a renamed column must be
    // changed in both methods.
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                const TypeNetRegroupementCours& ANetArticle) override;
};

// Only reading is overridden here: a grouping read from this format is written back by the current
// class.
class TNetRegroupementCoursAvant8_0_0
    : public TNetXiOVTypeAncien<TypeRegroupementCours, TypeNetRegroupementCoursAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRegroupementCoursAvant8_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRegroupementCoursAvant8_0_0& ANetArticle,
                                                    TypeRegroupementCours& AXiArticle,
                                                    TypeNetCommande ACommande) override;
};

// Reading the same file again gives its groupings other idents, so nothing may rely on them until
// the data is saved in a format that stores them.
class TNetRegroupementCoursAvant7_0_0
    : public TNetXiOVTypeAncien<TypeRegroupementCours, TypeNetRegroupementCoursAvant7_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRegroupementCoursAvant7_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRegroupementCoursAvant7_0_0& ANetArticle,
                                                    TypeRegroupementCours& AXiArticle,
                                                    TypeNetCommande ACommande) override;
};

TypeEnregistrementNetXi EnregistrementRegroupementCours();
// Registers the sizes and storage modes of the three records, apart from the class registration
// above; a new record layout needs an entry in both.
void EnregistrerDispositionsRegroupementCours();

} // namespace orv
