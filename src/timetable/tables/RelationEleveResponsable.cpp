/*
 * Keeps the links between students and their responsibles, each with a rank, an optional kinship
 * and two mailing flags. Four indexes share the searches: two begin with the student, one with the
 * responsible, and one holds the kinship. Which index a method uses decides the order of its
 * result, so links of a student come by rank while the responsibles of a student come by number.
 * The unique indexes on student and responsible, and on student and rank, are what refuse
 * duplicates.
 */
#include "timetable/tables/RelationEleveResponsable.h"

#include "domain/eleves/Eleve.h"
#include "domain/referentiel/LienParente.h"
#include "timetable/tables/Responsable.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeRelationEleveResponsable::TypeInfo()
{
    // The size counts the fields without padding: five 4-byte numbers and two 1-byte booleans make
    // 22, so sizeof of the struct, which is rounded up for alignment, is not a substitute.
    static const TTypeInfo ti = ORV_RECORD(
        TypeRelationEleveResponsable, 22, ORV_CHAMP(TypeRelationEleveResponsable, Ident, TypeInfoCardinal()),
        ORV_CHAMP(TypeRelationEleveResponsable, NumeroEleve, TypeInfoCardinal()),
        ORV_CHAMP(TypeRelationEleveResponsable, NumeroResponsable, TypeInfoCardinal()),
        ORV_CHAMP(TypeRelationEleveResponsable, Niveau, TypeInfoCardinal()),
        ORV_CHAMP(TypeRelationEleveResponsable, NumeroLienParente, TypeInfoCardinal()),
        ORV_CHAMP(TypeRelationEleveResponsable, DestinataireBulletin, TypeInfoBoolean()),
        ORV_CHAMP(TypeRelationEleveResponsable, DestinataireCourrier, TypeInfoBoolean()));
    return &ti;
}

void TXiRelationEleveResponsable_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeRelationEleveResponsable>::InitialiserReferencement();
    DeclarerReference(QStringLiteral("NumeroEleve"), FTableEleve, false);
    // The true lets this field stay 0, for a link whose kinship is not given; a number other than
    // 0 must still exist in the table.
    DeclarerReference(QStringLiteral("NumeroLienParente"), FTableLienParente, true);
    DeclarerReference(QStringLiteral("NumeroResponsable"), FTableResponsable, false);
}

uint32_t TXiRelationEleveResponsable_Base::NumeroArticleDEleveEtResponsable(uint32_t ANumeroEleve,
                                                                           uint32_t ANumeroResponsable)
{
    TypeRelationEleveResponsable masque;
    masque.NumeroEleve = ANumeroEleve;
    masque.NumeroResponsable = ANumeroResponsable;
    return FIndexParEleveEtResponsable->TrouverNumero(masque);
}

uint32_t TXiRelationEleveResponsable_Base::NumeroArticleDEleveEtNiveau(uint32_t ANumeroEleve, uint32_t ANiveau)
{
    TypeRelationEleveResponsable masque;
    masque.NumeroEleve = ANumeroEleve;
    masque.Niveau = ANiveau;
    // The index is unique, so a student has at most one link at a rank. Rank 0 is searched like
    // any other value.
    return FIndexParEleveEtNiveau->TrouverNumero(masque);
}

std::vector<uint32_t> TXiRelationEleveResponsable_Base::NumerosArticlesDEleveNumero(uint32_t ANumero)
{
    TypeRelationEleveResponsable masque;
    masque.NumeroEleve = ANumero;
    // The index on student and rank is chosen for its order: a link at rank 1 comes before one at
    // rank 2 even if it was created later.
    return FIndexParEleveEtNiveau->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRelationEleveResponsable_Base::NumerosArticlesDeResponsableNumero(uint32_t ANumero)
{
    TypeRelationEleveResponsable masque;
    masque.NumeroResponsable = ANumero;
    return FIndexParResponsableEtEleve->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRelationEleveResponsable_Base::NumerosArticlesDeLienParenteNumero(uint32_t ANumero)
{
    TypeRelationEleveResponsable masque;
    masque.NumeroLienParente = ANumero;
    // Passing 0 is a real search: it returns the links that have no kinship.
    return FIndexParLienParente->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRelationEleveResponsable_Base::NumerosResponsablesDEleveNumero(uint32_t ANumero)
{
    TypeRelationEleveResponsable masque;
    masque.NumeroEleve = ANumero;
    std::vector<uint32_t> r;
    TypeRelationEleveResponsable a;
    // This does not reuse NumerosArticlesDEleveNumero, whose order is by rank. The index on
    // student and responsible gives ascending responsible numbers: responsible 9 at rank 1 and 4
    // at rank 2 come out as 4, 9.
    for (uint32_t n : FIndexParEleveEtResponsable->TrouverNumeros(masque, 1))
        if (TryGet(n, a))
            r.push_back(a.NumeroResponsable);
    return r;
}

std::vector<uint32_t> TXiRelationEleveResponsable_Base::NumerosElevesDeResponsableNumero(uint32_t ANumero)
{
    std::vector<uint32_t> r;
    TypeRelationEleveResponsable a;
    // The second field of this index is the student, so the numbers come out ascending without a
    // sort.
    for (uint32_t n : NumerosArticlesDeResponsableNumero(ANumero))
        if (TryGet(n, a))
            r.push_back(a.NumeroEleve);
    return r;
}

uint32_t TXiRelationEleveResponsable::GetNumeroLienParente(uint32_t ANumero) const
{
    TypeRelationEleveResponsable a;
    // A result of 0 has two meanings, an unknown link or a link without kinship; a caller that
    // must tell them apart has to test the link itself.
    return TryGet(ANumero, a) ? a.NumeroLienParente : 0;
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeRelationEleveResponsable, TXiClientServeur_>;
template class TXiClientServeur<TypeRelationEleveResponsable>;
ORV_TABLE_XI_DEFINIE(TXiRelationEleveResponsable_Base, TXiClientServeur<TypeRelationEleveResponsable>)
ORV_TABLE_XI_DEFINIE(TXiRelationEleveResponsable, TXiRelationEleveResponsable_Base)

} // namespace orv
