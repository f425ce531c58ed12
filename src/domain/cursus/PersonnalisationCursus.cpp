/*
 * Links resource-cursus articles to the contributions retained for them and answers searches from
 * either side of the link. Each search fills a blank record with the wanted key and hands it to an
 * index; the two methods that return the numbers at the other end first obtain the article
 * numbers, then read each article. The order of every list is therefore the order of the index
 * that was walked.
 */
#include "domain/cursus/PersonnalisationCursus.h"

#include "domain/cursus/ApportCursus.h"
#include "domain/cursus/RessourceCursus.h"
#include "values/types/DescripteurType.h"

namespace orv {

// The descriptor is built on the first call and kept for the whole run, so the returned pointer
// stays valid. Indexes and references name these fields by text, so a renamed field has to be
// changed there as well.
const TTypeInfo* TypePersonnalisationCursus::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypePersonnalisationCursus, 12, ORV_CHAMP(TypePersonnalisationCursus, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypePersonnalisationCursus, NoRessourceCursus, TypeInfoCardinal()),
                   ORV_CHAMP(TypePersonnalisationCursus, NoApportCursus, TypeInfoCardinal()));
    return &ti;
}

void TXiPersonnalisationCursus_Base::InitialiserReferencement()
{
    TXiClientServeur<TypePersonnalisationCursus>::InitialiserReferencement();
    // With false, the number 0 is refused: a link needs both of its ends.
    DeclarerReference(QStringLiteral("NoApportCursus"), FTableApportCursus, false);
    DeclarerReference(QStringLiteral("NoRessourceCursus"), FTableRessourceCursus, false);
}

uint32_t TXiPersonnalisationCursus_Base::NumeroArticleDeRessourceCursusEtApportCursus(uint32_t ANoRessourceCursus,
                                                                                    uint32_t ANoApportCursus)
{
    TypePersonnalisationCursus masque;
    masque.NoRessourceCursus = ANoRessourceCursus;
    masque.NoApportCursus = ANoApportCursus;
    return FIndexParRessourceCursusEtApportCursus->TrouverNumero(masque);
}

std::vector<uint32_t> TXiPersonnalisationCursus_Base::NumerosArticlesDApportCursusNumero(uint32_t ANumero)
{
    TypePersonnalisationCursus masque;
    masque.NoApportCursus = ANumero;
    return FIndexParApportCursus->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiPersonnalisationCursus_Base::NumerosArticlesDeRessourceCursusNumero(uint32_t ANumero)
{
    TypePersonnalisationCursus masque;
    masque.NoRessourceCursus = ANumero;
    // The 1 compares only the first index field, NoRessourceCursus. The contribution left at 0 in
    // the mask is ignored, and it still orders the result as the second field.
    return FIndexParRessourceCursusEtApportCursus->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiPersonnalisationCursus_Base::NumerosApportCursusDeRessourceCursusNumero(uint32_t ANumero)
{
    std::vector<uint32_t> r;
    // The index is unique on the pair and walked by contribution, so the result is increasing and
    // without duplicates.
    for (uint32_t n : NumerosArticlesDeRessourceCursusNumero(ANumero))
        r.push_back(Get(n).NoApportCursus);
    return r;
}

std::vector<uint32_t> TXiPersonnalisationCursus_Base::NumerosRessourcesCursusDApportCursusNumero(uint32_t ANumero)
{
    std::vector<uint32_t> r;
    // This index holds the contribution alone, so the result is not sorted by resource-cursus
    // number: if article 1 links 9 to contribution 4 and article 2 links 3 to it, the result is 9,
    // 3.
    for (uint32_t n : NumerosArticlesDApportCursusNumero(ANumero))
        r.push_back(Get(n).NoRessourceCursus);
    return r;
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypePersonnalisationCursus, TXiClientServeur_>;
template class TXiClientServeur<TypePersonnalisationCursus>;
ORV_TABLE_XI_DEFINIE(TXiPersonnalisationCursus_Base, TXiClientServeur<TypePersonnalisationCursus>)
ORV_TABLE_XI_DEFINIE(TXiPersonnalisationCursus, TXiPersonnalisationCursus_Base)

} // namespace orv
