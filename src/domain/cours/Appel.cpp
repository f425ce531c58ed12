/*
 * Finds roll calls through one index on course and week. Each search fills a blank record as a
 * mask and tells the index how much of its key to compare.
 */
#include "domain/cours/Appel.h"

#include "domain/cours/Cours.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeAppel::TypeInfo()
{
    static const TTypeInfo ti = ORV_RECORD(TypeAppel, 12, ORV_CHAMP(TypeAppel, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeAppel, NumeroCours, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeAppel, Semaine, TypeInfoCardinal()));
    return &ti;
}

void TXiAppel_Base::InitialiserReferencement()
{
    // The inherited references are declared first, then the one to the courses.
    TXiClientServeur<TypeAppel>::InitialiserReferencement();
    DeclarerReference(QStringLiteral("NumeroCours"), FTableCours, false);
}

uint32_t TXiAppel_Base::NumeroArticleDeCoursEtSemaine(uint32_t ANumeroCours, uint32_t ASemaine)
{
    TypeAppel masque;
    masque.NumeroCours = ANumeroCours;
    masque.Semaine = ASemaine;
    return FIndexParCoursEtSemaine->TrouverNumero(masque);
}

std::vector<uint32_t> TXiAppel_Base::NumerosArticlesDeCoursNumero(uint32_t ANumero)
{
    TypeAppel masque;
    masque.NumeroCours = ANumero;
    // The 1 limits the comparison to the first key field, NumeroCours, so the mask's week of 0
    // plays no part.
    return FIndexParCoursEtSemaine->TrouverNumeros(masque, 1);
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeAppel, TXiClientServeur_>;
// Matches the extern template declarations of the header, which keep other units from
// instantiating these classes.
template class TXiClientServeur<TypeAppel>;
ORV_TABLE_XI_DEFINIE(TXiAppel_Base, TXiClientServeur<TypeAppel>)
ORV_TABLE_XI_DEFINIE(TXiAppel, TXiAppel_Base)

} // namespace orv
