/*
 * Records which attached document belongs to which programme content, and answers from either
 * side. A unique index on document then content finds a single link or the links of a document; a
 * second index on content serves the opposite direction. Lists of partner numbers are made by
 * reading the linked articles one by one in index order, which is why the two directions are
 * sorted differently.
 */
#include "timetable/tables/RelationDocumentJoint.h"

#include "domain/cursus/Programme.h"
#include "domain/documents/DocumentJoint.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeRelationDocumentJoint::TypeInfo()
{
    using R = TypeRelationDocumentJoint;
    // Three 4-byte numbers make the size 12. This list must follow the struct: a field added there
    // needs an entry here and a new size.
    static const TTypeInfo ti = ORV_RECORD(TypeRelationDocumentJoint, 12, ORV_CHAMP(R, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(R, NumeroProgrammeContenu, TypeInfoCardinal()),
                                           ORV_CHAMP(R, NumeroDocumentJoint, TypeInfoCardinal()));
    return &ti;
}

void TXiRelationDocumentJoint_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeRelationDocumentJoint>::InitialiserReferencement();
    // The field is given by its name as text, so renaming the struct member means changing this
    // string and those of the indexes too.
    DeclarerReference(QStringLiteral("NumeroDocumentJoint"), FTableDocumentJoint, false);
    DeclarerReference(QStringLiteral("NumeroProgrammeContenu"), FTableProgrammeContenu, false);
}

uint32_t TXiRelationDocumentJoint_Base::NumeroArticleDeDocumentJointEtProgrammeContenu(uint32_t ANumeroDocumentJoint,
                                                                                      uint32_t ANumeroProgrammeContenu)
{
    TypeRelationDocumentJoint masque;
    masque.NumeroDocumentJoint = ANumeroDocumentJoint;
    masque.NumeroProgrammeContenu = ANumeroProgrammeContenu;
    // Both key fields are filled and the index is unique, so at most one link can match.
    return FIndexParDocumentJointEtProgrammeContenu->TrouverNumero(masque);
}

std::vector<uint32_t> TXiRelationDocumentJoint_Base::NumerosArticlesDeDocumentJointNumero(uint32_t ANumero)
{
    TypeRelationDocumentJoint masque;
    masque.NumeroDocumentJoint = ANumero;
    // Only the document, first in the index, is compared; among its links the content number then
    // sets the order.
    return FIndexParDocumentJointEtProgrammeContenu->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRelationDocumentJoint_Base::NumerosArticlesDeProgrammeContenuNumero(uint32_t ANumero)
{
    TypeRelationDocumentJoint masque;
    masque.NumeroProgrammeContenu = ANumero;
    return FIndexParProgrammeContenu->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRelationDocumentJoint_Base::NumerosProgrammeContenusDeDocumentJointNumero(uint32_t ANumero)
{
    std::vector<uint32_t> r;
    TypeRelationDocumentJoint a;
    // Since the index is unique on the pair, no content can appear twice for one document.
    for (uint32_t n : NumerosArticlesDeDocumentJointNumero(ANumero))
        if (TryGet(n, a))
            r.push_back(a.NumeroProgrammeContenu);
    return r;
}

std::vector<uint32_t> TXiRelationDocumentJoint_Base::NumerosDocumentsJointsDeProgrammeContenuNumero(uint32_t ANumero)
{
    std::vector<uint32_t> r;
    TypeRelationDocumentJoint a;
    // The order is that of the links, not of the documents: a document with a higher number comes
    // first if its link is older.
    for (uint32_t n : NumerosArticlesDeProgrammeContenuNumero(ANumero))
        if (TryGet(n, a))
            r.push_back(a.NumeroDocumentJoint);
    return r;
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeRelationDocumentJoint, TXiClientServeur_>;
// The header declares these instances extern, so users of the table rely on the definitions made
// here to link.
template class TXiClientServeur<TypeRelationDocumentJoint>;
ORV_TABLE_XI_DEFINIE(TXiRelationDocumentJoint_Base, TXiClientServeur<TypeRelationDocumentJoint>)
ORV_TABLE_XI_DEFINIE(TXiRelationDocumentJoint, TXiRelationDocumentJoint_Base)

} // namespace orv
