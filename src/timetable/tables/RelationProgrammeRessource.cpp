/*
 * Ties resources to the subjects of a programme and finds those links by programme, subject or
 * resource. Each lookup fills a blank link as a mask and picks the index whose leading columns
 * match the question; the columns that follow decide the order of the result. The methods return
 * link numbers, which the caller must read to get at the values.
 */
#include "timetable/tables/RelationProgrammeRessource.h"

#include "domain/cursus/Programme.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeRelationProgrammeRessource::TypeInfo()
{
    using R = TypeRelationProgrammeRessource;
    static const TTypeInfo ti =
        ORV_RECORD(TypeRelationProgrammeRessource, 20, ORV_CHAMP(R, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(R, NumeroProgramme, TypeInfoCardinal()), ORV_CHAMP(R, NumeroMatiere, TypeInfoCardinal()),
                   ORV_CHAMP(R, NumeroRessource, TypeInfoCardinal()), ORV_CHAMP(R, IdentRPR, TypeInfoCardinal()));
    return &ti;
}

void TXiRelationProgrammeRessource_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeRelationProgrammeRessource>::InitialiserReferencement();
    // These references also hold their targets in place: a subject or a programme cannot be
    // destroyed while a link names it.
    DeclarerReference(QStringLiteral("NumeroMatiere"), FTableMatiere, false);
    DeclarerReference(QStringLiteral("NumeroProgramme"), FTableProgramme, false);
    DeclarerReference(QStringLiteral("NumeroRessource"), FTableRessource, false);
}

uint32_t TXiRelationProgrammeRessource_Base::NumeroArticleDeProgrammeRessourceEtMatiere(uint32_t ANumeroProgramme,
                                                                                      uint32_t ANumeroMatiere,
                                                                                      uint32_t AIdentRPR,
                                                                                      uint32_t ANumeroRessource)
{
    // The group is part of the key, as the same programme, subject and resource may meet in
    // several groups. The four parameters share one type and the group comes before the resource,
    // so swapped arguments would still compile.
    TypeRelationProgrammeRessource masque;
    masque.NumeroProgramme = ANumeroProgramme;
    masque.NumeroMatiere = ANumeroMatiere;
    masque.IdentRPR = AIdentRPR;
    masque.NumeroRessource = ANumeroRessource;
    return FIndexParProgrammeRessourceEtMatiere->TrouverNumero(masque);
}

std::vector<uint32_t> TXiRelationProgrammeRessource_Base::NumerosArticlesDeMatiereNumero(uint32_t ANumero)
{
    TypeRelationProgrammeRessource masque;
    masque.NumeroMatiere = ANumero;
    // Compares the subject, the index's single column; the other fields of the mask play no part.
    return FIndexParMatiere->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRelationProgrammeRessource_Base::NumerosArticlesDeProgrammeNumero(uint32_t ANumero)
{
    TypeRelationProgrammeRessource masque;
    masque.NumeroProgramme = ANumero;
    // The unique index also starts with the programme but would sort by subject next; this one
    // sorts by group. If link 1 is in group 2 and link 2 in group 1, the result is 2, 1.
    return FIndexParProgrammeEtIdent->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRelationProgrammeRessource_Base::NumerosArticlesDeRessourceNumero(uint32_t ANumero)
{
    TypeRelationProgrammeRessource masque;
    masque.NumeroRessource = ANumero;
    // Only the resource is compared; the programme, second column of the index, just orders the
    // links.
    return FIndexParRessourceEtProgramme->TrouverNumeros(masque, 1);
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeRelationProgrammeRessource, TXiClientServeur_>;
// Provides the one instance that the header's extern template declarations promise to the other
// units.
template class TXiClientServeur<TypeRelationProgrammeRessource>;
ORV_TABLE_XI_DEFINIE(TXiRelationProgrammeRessource_Base, TXiClientServeur<TypeRelationProgrammeRessource>)
ORV_TABLE_XI_DEFINIE(TXiRelationProgrammeRessource, TXiRelationProgrammeRessource_Base)

} // namespace orv
