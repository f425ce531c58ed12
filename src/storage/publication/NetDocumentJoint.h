#pragma once
// The stored attached documents and their links to the contents of programmes:
//
//   "DOJ" (".DOJ", from 7.0.0.0): the owner teacher, the external file and the path the file had
//   on the client. Before 7.0.99 TypeNetDocumentJointAvant8_0_0 (268 bytes packed, the path an
//   8-bit short string of capacity 255), then TypeNetDocumentJoint field by field.
//   "RDJ" (".RDJ", from 7.0.0.0): TypeNetRelationDocumentJoint (12 bytes), one layout.
//
// Every reference is required: an ident 0 or one naming no article is a conversion error, and
// the article is kept with 0. Structures "ORV_DOCUMENTJOINT" and "ORV_REL_DOCUMENTJOINT" (unique
// on content and document).

#include "core/objet/MetaClasseHorsLigne.h"
#include "domain/documents/DocumentJoint.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/NetXiOVType.h"
#include "timetable/tables/RelationDocumentJoint.h"
#include "values/numerique/ChaineCourte.h"

namespace orv {

struct TypeNetDocumentJoint
{
    uint32_t Ident = 0;
    uint32_t IdentProfesseur = 0;
    uint32_t IdentFichierExterne = 0;
    QString PathOriginalSurClient;

    static const TTypeInfo* TypeInfo();
};

#pragma pack(push, 1)
struct TypeNetDocumentJointAvant8_0_0
{
    uint32_t Ident;
    uint32_t IdentProfesseur;
    uint32_t IdentFichierExterne;
    TypeChaineCourteAnsi<255> PathOriginalSurClient;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetRelationDocumentJoint
{
    uint32_t Ident;
    uint32_t IdentProgrammeContenu;
    uint32_t IdentDocumentJoint;

    static const TTypeInfo* TypeInfo();
};
#pragma pack(pop)
static_assert(sizeof(TypeNetDocumentJointAvant8_0_0) == 268);
static_assert(sizeof(TypeNetRelationDocumentJoint) == 12);

class TNetDocumentJoint : public TNetXiOVType<TypeDocumentJoint, TypeNetDocumentJoint>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetDocumentJoint, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetDocumentJoint& ANetArticle,
                                                    TypeDocumentJoint& AXiArticle,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeDocumentJoint& AXiArticle,
                                                  TypeNetDocumentJoint& ANetArticle,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetDocumentJoint& ANetArticle) override;
};

class TNetDocumentJointAvant8_0_0 : public TNetXiOVTypeAncien<TypeDocumentJoint, TypeNetDocumentJointAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetDocumentJointAvant8_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetDocumentJointAvant8_0_0& ANetArticle,
                                                    TypeDocumentJoint& AXiArticle,
                                                    TypeNetCommande ACommande) override;
};

class TNetRelationDocumentJoint : public TNetXiOVType<TypeRelationDocumentJoint, TypeNetRelationDocumentJoint>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRelationDocumentJoint, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRelationDocumentJoint& ANetArticle,
                                                    TypeRelationDocumentJoint& AXiArticle,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeRelationDocumentJoint& AXiArticle,
                                                  TypeNetRelationDocumentJoint& ANetArticle,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                const TypeNetRelationDocumentJoint& ANetArticle) override;
};

TypeEnregistrementNetXi EnregistrementDocumentJoint();
TypeEnregistrementNetXi EnregistrementRelationDocumentJoint();

void EnregistrerDispositionsDocumentJoint();

} // namespace orv
