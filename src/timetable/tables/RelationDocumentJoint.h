#pragma once
// Which attached documents belong to which contents of a teaching programme: a document is
// attached at most once to a content.

#include "data/xi/XiClientServeurType.h"

#include <vector>

namespace orv {

class TXiDocumentJoint;
class TXiProgrammeContenu;

struct TypeRelationDocumentJoint
{
    uint32_t Ident = 0;
    uint32_t NumeroProgrammeContenu = 0;
    uint32_t NumeroDocumentJoint = 0;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeRelationDocumentJoint, TXiClientServeur_>;
extern template class TXiClientServeur<TypeRelationDocumentJoint>;
class TXiRelationDocumentJoint_Base : public TXiClientServeur<TypeRelationDocumentJoint>
{
public:
    ORV_TABLE_XI(TXiRelationDocumentJoint_Base, TXiClientServeur<TypeRelationDocumentJoint>)

    using TIndex = TIndexComparaison<TypeRelationDocumentJoint>;

    TXiRelationDocumentJoint_Base(TXiDocumentJoint* ATableDocumentJoint, TXiProgrammeContenu* ATableProgrammeContenu)
        : FTableDocumentJoint(ATableDocumentJoint), FTableProgrammeContenu(ATableProgrammeContenu)
    {
    }

    // The document and the content, both required.
    void InitialiserReferencement() override;

    // The link, 0 when none.
    uint32_t NumeroArticleDeDocumentJointEtProgrammeContenu(uint32_t ANumeroDocumentJoint,
                                                            uint32_t ANumeroProgrammeContenu);
    // The document's links by content number.
    std::vector<uint32_t> NumerosArticlesDeDocumentJointNumero(uint32_t ANumero);
    // The content's links, ascending.
    std::vector<uint32_t> NumerosArticlesDeProgrammeContenuNumero(uint32_t ANumero);
    // The contents of the document, ascending.
    std::vector<uint32_t> NumerosProgrammeContenusDeDocumentJointNumero(uint32_t ANumero);
    // The documents of the content, by link number.
    std::vector<uint32_t> NumerosDocumentsJointsDeProgrammeContenuNumero(uint32_t ANumero);

    TIndex* IndexParDocumentJointEtProgrammeContenu() const { return FIndexParDocumentJointEtProgrammeContenu; }
    TIndex* IndexParProgrammeContenu() const { return FIndexParProgrammeContenu; }

protected:
    TXiDocumentJoint* FTableDocumentJoint;
    TXiProgrammeContenu* FTableProgrammeContenu;
    TIndex* FIndexParDocumentJointEtProgrammeContenu =
        CreerIndex(true, {QStringLiteral("NumeroDocumentJoint"), QStringLiteral("NumeroProgrammeContenu")});
    TIndex* FIndexParProgrammeContenu = CreerIndex(false, {QStringLiteral("NumeroProgrammeContenu")});
};

class TXiRelationDocumentJoint : public TXiRelationDocumentJoint_Base
{
public:
    ORV_TABLE_XI(TXiRelationDocumentJoint, TXiRelationDocumentJoint_Base)
    using TXiRelationDocumentJoint_Base::TXiRelationDocumentJoint_Base;
};

} // namespace orv
