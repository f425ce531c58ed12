#pragma once
// The stored course memos ("MEMOCOURS", ".MCR", from 0.0.0.0): a free text a course points to.
// Before 6.0.99 a raw 264-byte record (an unused position, the ident, the text as an 8-bit short
// string of 255 characters), before 7.0.99 the ident and that text (260 bytes), then the ident
// and a text of any length, field by field.

#include "core/objet/MetaClasseHorsLigne.h"
#include "domain/matieres/MemoCours.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/NetXiOVType.h"
#include "values/numerique/ChaineCourte.h"

namespace orv {

struct TypeNetMemoCours
{
    uint32_t Ident = 0;
    QString Texte;

    static const TTypeInfo* TypeInfo();
};

#pragma pack(push, 1)
struct TypeNetMemoCoursAvant8_0_0
{
    uint32_t Ident;
    TypeChaineCourteAnsi<255> Texte;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetMemoCoursAvant7_0_0
{
    int32_t Position;
    uint32_t Ident;
    TypeChaineCourteAnsi<255> Texte;

    static const TTypeInfo* TypeInfo();
};
#pragma pack(pop)
static_assert(sizeof(TypeNetMemoCoursAvant8_0_0) == 260);
static_assert(sizeof(TypeNetMemoCoursAvant7_0_0) == 264);

class TNetMemoCours : public TNetXiOVType<TypeMemoCours, TypeNetMemoCours>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetMemoCours, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetMemoCours& ANetArticle, TypeMemoCours& AXiArticle,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeMemoCours& AXiArticle, TypeNetMemoCours& ANetArticle,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetMemoCours& ANetArticle) override;
};

class TNetMemoCoursAvant8_0_0 : public TNetXiOVTypeAncien<TypeMemoCours, TypeNetMemoCoursAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetMemoCoursAvant8_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetMemoCoursAvant8_0_0& ANetArticle,
                                                    TypeMemoCours& AXiArticle,
                                                    TypeNetCommande ACommande) override;
};

class TNetMemoCoursAvant7_0_0 : public TNetXiOVTypeAncien<TypeMemoCours, TypeNetMemoCoursAvant7_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetMemoCoursAvant7_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetMemoCoursAvant7_0_0& ANetArticle,
                                                    TypeMemoCours& AXiArticle,
                                                    TypeNetCommande ACommande) override;
};

// The width of the memo texts in the SQL export: a memo is a text of any length.
inline constexpr int32_t LargeurTexteMemoSQL = 4000;

TypeEnregistrementNetXi EnregistrementMemoCours();
void EnregistrerDispositionsMemoCours();

} // namespace orv
