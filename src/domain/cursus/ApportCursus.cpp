/*
 * Runs the lookups of the contribution table through its indexes. A search fills the key fields of
 * a blank record, the mask, and hands it to an index, which answers with article numbers. The two
 * methods that return subjects or course types start from those numbers and read each article for
 * the field on the other side. The references declared at set-up tie each contribution to an
 * existing subject and course type.
 */
#include "domain/cursus/ApportCursus.h"

#include "domain/cursus/MatiereCursus.h"
#include "domain/matieres/TypologieCours.h"
#include "values/types/DescripteurType.h"

namespace orv {

// The descriptor is built on the first call and shared afterwards, so the pointer stays valid for
// the rest of the program.
const TTypeInfo* TypeApportCursus::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeApportCursus, 16, ORV_CHAMP(TypeApportCursus, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeApportCursus, NumeroMatiereCursus, TypeInfoCardinal()),
                   ORV_CHAMP(TypeApportCursus, NumeroType, TypeInfoCardinal()),
                   ORV_CHAMP(TypeApportCursus, QuotiteMatiere, TypeInfoInteger()));
    return &ti;
}

void TXiApportCursus_Base::InitialiserReferencement()
{
    // The inherited declarations come first, then this table adds its own two.
    TXiClientServeur<TypeApportCursus>::InitialiserReferencement();
    DeclarerReference(QStringLiteral("NumeroMatiereCursus"), FTableMatiereCursus, false);
    DeclarerReference(QStringLiteral("NumeroType"), FTableTypologieCours, false);
}

uint32_t TXiApportCursus_Base::NumeroArticleDeMatiereCursusEtType(uint32_t ANumeroMatiereCursus,
                                                                  uint32_t ANumeroType)
{
    // Ident and QuotiteMatiere stay 0 in the mask; they are not fields of this index, so they play
    // no part in the search.
    TypeApportCursus masque;
    masque.NumeroMatiereCursus = ANumeroMatiereCursus;
    masque.NumeroType = ANumeroType;
    return FIndexParMatiereCursusEtType->TrouverNumero(masque);
}

std::vector<uint32_t> TXiApportCursus_Base::NumerosArticlesDeMatiereCursusNumero(uint32_t ANumero)
{
    TypeApportCursus masque;
    masque.NumeroMatiereCursus = ANumero;
    // The 1 limits the comparison to the first field of the index, NumeroMatiereCursus; NumeroType
    // still orders the result. With contributions (5, type 3) and (5, type 1), asking for 5 gives
    // the one of type 1, then the one of type 3.
    return FIndexParMatiereCursusEtType->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiApportCursus_Base::NumerosArticlesDeTypeNumero(uint32_t ANumero)
{
    TypeApportCursus masque;
    masque.NumeroType = ANumero;
    return FIndexParType->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiApportCursus_Base::NumerosTypesDeMatiereCursusNumero(uint32_t ANumero)
{
    std::vector<uint32_t> r;
    for (uint32_t n : NumerosArticlesDeMatiereCursusNumero(ANumero))
        r.push_back(Get(n).NumeroType);
    return r;
}

std::vector<uint32_t> TXiApportCursus_Base::NumerosMatieresCursusDeTypeNumero(uint32_t ANumero)
{
    // No subject can appear twice, because the pair of subject and type is unique. The subjects
    // themselves are not sorted.
    std::vector<uint32_t> r;
    for (uint32_t n : NumerosArticlesDeTypeNumero(ANumero))
        r.push_back(Get(n).NumeroMatiereCursus);
    return r;
}

int32_t TXiApportCursus::NombreArticlesDeTypeNumero(uint32_t ANumeroType)
{
    TypeApportCursus masque;
    masque.NumeroType = ANumeroType;
    // Counts inside the index, without building the list of numbers.
    return int32_t(FIndexParType->NombreArticlesEgaux(masque, 1));
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeApportCursus, TXiClientServeur_>;
template class TXiClientServeur<TypeApportCursus>;
ORV_TABLE_XI_DEFINIE(TXiApportCursus_Base, TXiClientServeur<TypeApportCursus>)
ORV_TABLE_XI_DEFINIE(TXiApportCursus, TXiApportCursus_Base)

} // namespace orv
