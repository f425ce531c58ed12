/*
 * Describes the fields of a resource-subject link, declares what its numbers refer to and answers
 * lookups through the indexes created in the header. Each lookup fills the key fields of a blank
 * record, the mask, and hands it to the index that starts with those fields. Lookups return
 * article numbers, except NumerosMatieresDeRessourceNumero, which goes on to read each article for
 * its subject.
 */
#include "timetable/tables/RelationRessourceMatiere.h"

#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeRelationRessourceMatiere::TypeInfo()
{
    using R = TypeRelationRessourceMatiere;
    // Built once, on the first call, so the returned pointer stays valid and identical for later
    // callers.
    static const TTypeInfo ti =
        ORV_RECORD(TypeRelationRessourceMatiere, 17, ORV_CHAMP(R, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(R, GenreRessource, TypeInfoGenreRessource()),
                   ORV_CHAMP(R, NumeroRessource, TypeInfoCardinal()), ORV_CHAMP(R, NumeroMatiere, TypeInfoCardinal()),
                   ORV_CHAMP(R, NumeroMatierePerso, TypeInfoCardinal()));
    return &ti;
}

void TXiRelationRessourceMatiere_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeRelationRessourceMatiere>::InitialiserReferencement();
    // The last argument tells whether 0 is accepted: only the personal subject may be absent. Both
    // subject fields point to the same table, so a subject used only as a personal one still
    // cannot be deleted.
    DeclarerReference(QStringLiteral("NumeroMatiere"), FTableMatiere, false);
    DeclarerReference(QStringLiteral("NumeroMatierePerso"), FTableMatiere, true);
    DeclarerReference(QStringLiteral("NumeroRessource"), FTableRessource, false);
}

uint32_t TXiRelationRessourceMatiere_Base::NumeroArticleDeGenreRessourceEtMatiere(TypeGenreRessource AGenreRessource,
                                                                                uint32_t ANumeroRessource,
                                                                                uint32_t ANumeroMatiere)
{
    TypeRelationRessourceMatiere masque;
    masque.GenreRessource = AGenreRessource;
    masque.NumeroRessource = ANumeroRessource;
    masque.NumeroMatiere = ANumeroMatiere;
    // The three fields form the whole key of a unique index, so at most one article can match.
    return FIndexParGenreRessourceEtMatiere->TrouverNumero(masque);
}

std::vector<uint32_t> TXiRelationRessourceMatiere_Base::NumerosArticlesDeMatiereNumero(uint32_t ANumero)
{
    TypeRelationRessourceMatiere masque;
    masque.NumeroMatiere = ANumero;
    // The 1 limits the comparison to the first field of the index. The mask still holds its
    // initial kind and resource (Professeur, 0), and comparing those too would miss the other
    // links of the subject.
    return FIndexParMatiereGenreEtRessource->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRelationRessourceMatiere_Base::NumerosArticlesDeMatierePersoNumero(uint32_t ANumero)
{
    TypeRelationRessourceMatiere masque;
    masque.NumeroMatierePerso = ANumero;
    return FIndexParMatierePersoGenreEtRessource->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRelationRessourceMatiere_Base::NumerosArticlesDeRessourceNumero(uint32_t ANumero)
{
    TypeRelationRessourceMatiere masque;
    masque.NumeroRessource = ANumero;
    // The kind is not part of this key: a resource linked under two kinds gets the links of both.
    return FIndexParRessource->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRelationRessourceMatiere_Base::NumerosMatieresDeRessourceNumero(uint32_t ANumero)
{
    std::vector<uint32_t> r;
    TypeRelationRessourceMatiere a;
    // An article that cannot be read is skipped, and subjects are not merged: links to eco, maths
    // and maths under another kind give three entries.
    for (uint32_t n : NumerosArticlesDeRessourceNumero(ANumero))
        if (TryGet(n, a))
            r.push_back(a.NumeroMatiere);
    return r;
}

void TXiRelationRessourceMatiere::InitialiserArticle(TypeRelationRessourceMatiere& AArticle)
{
    TXiRelationRessourceMatiere_Base::InitialiserArticle(AArticle);
    // Set after the base call, which resets the record. This matters for a reused record: one
    // holding Salle comes back as Professeur.
    AArticle.GenreRessource = TypeGenreRessource::Professeur;
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeRelationRessourceMatiere, TXiClientServeur_>;
// Counterpart of the extern template declarations in the header: units using the table rely on
// these definitions at link time.
template class TXiClientServeur<TypeRelationRessourceMatiere>;
ORV_TABLE_XI_DEFINIE(TXiRelationRessourceMatiere_Base, TXiClientServeur<TypeRelationRessourceMatiere>)
ORV_TABLE_XI_DEFINIE(TXiRelationRessourceMatiere, TXiRelationRessourceMatiere_Base)

} // namespace orv
