/*
 * Implements the table of links between parts on two mirrored indexes, one led by the first part
 * and one by the second. A lookup fills a mask article with the known parts and hands it to the
 * index that starts with them. The lists of parts are built on the lists of links, and the two
 * directions are merged last.
 */
#include "domain/ressources/LiensPartie.h"

#include "domain/ressources/Ressource.h"
#include "values/types/DescripteurType.h"

#include <algorithm>

namespace orv {

const TTypeInfo* TypeLiensPartie::TypeInfo()
{
    static const TTypeInfo ti = ORV_RECORD(TypeLiensPartie, 13, ORV_CHAMP(TypeLiensPartie, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeLiensPartie, Obligatoire, TypeInfoBoolean()),
                                           ORV_CHAMP(TypeLiensPartie, NumeroRessource1, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeLiensPartie, NumeroRessource2, TypeInfoCardinal()));
    return &ti;
}

void TXiLiensPartie_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeLiensPartie>::InitialiserReferencement();
    DeclarerReference(QStringLiteral("NumeroRessource1"), FTableRessource, false);
    // With both ends declared as references, creating a link to an unknown resource is refused.
    DeclarerReference(QStringLiteral("NumeroRessource2"), FTableRessource, false);
}

uint32_t TXiLiensPartie_Base::NumeroArticleDeRessource1EtRessource2(uint32_t ANumeroRessource1,
                                                                   uint32_t ANumeroRessource2)
{
    TypeLiensPartie masque;
    masque.NumeroRessource1 = ANumeroRessource1;
    masque.NumeroRessource2 = ANumeroRessource2;
    // The order of the pair matters: with 9 to 5 stored, (9, 5) finds the link and (5, 9) gives 0.
    return FIndexParRessource1EtRessource2->TrouverNumero(masque);
}

std::vector<uint32_t> TXiLiensPartie_Base::NumerosArticlesDeRessource1Numero(uint32_t ANumero)
{
    TypeLiensPartie masque;
    masque.NumeroRessource1 = ANumero;
    // The 1 limits the comparison to the first field of the index, so the second part left at 0 in
    // the mask does not count.
    return FIndexParRessource1EtRessource2->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiLiensPartie_Base::NumerosArticlesDeRessource2Numero(uint32_t ANumero)
{
    TypeLiensPartie masque;
    masque.NumeroRessource2 = ANumero;
    // Uses the mirrored index, because the second part has to be the leading field for a search on
    // it alone.
    return FIndexParRessource2EtRessource1->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiLiensPartie_Base::NumerosRessource2sDeRessource1Numero(uint32_t ANumero)
{
    std::vector<uint32_t> r;
    for (uint32_t n : NumerosArticlesDeRessource1Numero(ANumero))
        r.push_back(GetArticleEx(n)->Contenu.NumeroRessource2);
    std::sort(r.begin(), r.end());
    return r;
}

std::vector<uint32_t> TXiLiensPartie_Base::NumerosRessource1sDeRessource2Numero(uint32_t ANumero)
{
    std::vector<uint32_t> r;
    for (uint32_t n : NumerosArticlesDeRessource2Numero(ANumero))
        r.push_back(GetArticleEx(n)->Contenu.NumeroRessource1);
    std::sort(r.begin(), r.end());
    return r;
}

std::vector<uint32_t> TXiLiensPartie::NumerosRessourcesLiees1ou2(uint32_t ANumero)
{
    std::vector<uint32_t> r = NumerosRessource2sDeRessource1Numero(ANumero);
    const std::vector<uint32_t> inverses = NumerosRessource1sDeRessource2Numero(ANumero);
    r.insert(r.end(), inverses.begin(), inverses.end());
    std::sort(r.begin(), r.end());
    // unique drops only neighbouring duplicates, hence the sort before it. With links 5 to 7, 5 to
    // 3, 9 to 5 and 7 to 5, part 5 gathers 3, 7, 7, 9 and returns 3, 7, 9.
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeLiensPartie, TXiClientServeur_>;
// The header declares these instances extern, so the units that include it rely on the definitions
// made here when linking.
template class TXiClientServeur<TypeLiensPartie>;
ORV_TABLE_XI_DEFINIE(TXiLiensPartie_Base, TXiClientServeur<TypeLiensPartie>)
ORV_TABLE_XI_DEFINIE(TXiLiensPartie, TXiLiensPartie_Base)

} // namespace orv
