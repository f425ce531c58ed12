/*
 * Records which sub-families an element belongs to, where an element is known by its number
 * together with a genre. Lookups go through one mask builder and differ in the index they search
 * and in how many of its leading fields they compare. The derived class adds searches by family
 * and genre, and turns lists of articles into lists of distinct sub-families through one shared
 * helper.
 */
#include "timetable/tables/RelationFamille.h"

#include "domain/matieres/Famille.h"
#include "timetable/tables/SousFamille.h"
#include "values/types/DescripteurType.h"

#include <algorithm>

namespace orv {

namespace {
// Builds a search mask from all four key fields. A caller passes 0, or some genre, for a field it
// does not search on; this is harmless only while the field count given to the index leaves that
// field out. Three parameters have the same type, so swapped arguments would compile.
TypeRelationFamille MasqueAppartenance(uint32_t AElement, uint32_t AFamille, TypeGenreFamilles AGenre,
                                       uint32_t ASousFamille)
{
    TypeRelationFamille masque;
    masque.NumeroElement = AElement;
    masque.NumeroFamille = AFamille;
    masque.GenreFamille = AGenre;
    masque.NumeroSousFamille = ASousFamille;
    return masque;
}
} // namespace

const TTypeInfo* TypeRelationFamille::TypeInfo()
{
    // Four 4-byte numbers and the genre, which counts for one byte, make 17; padding in the struct
    // is not included.
    static const TTypeInfo ti =
        ORV_RECORD(TypeRelationFamille, 17, ORV_CHAMP(TypeRelationFamille, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeRelationFamille, NumeroElement, TypeInfoCardinal()),
                   ORV_CHAMP(TypeRelationFamille, GenreFamille, TypeInfoGenreFamilles()),
                   ORV_CHAMP(TypeRelationFamille, NumeroFamille, TypeInfoCardinal()),
                   ORV_CHAMP(TypeRelationFamille, NumeroSousFamille, TypeInfoCardinal()));
    return &ti;
}

void TXiRelationFamille_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeRelationFamille>::InitialiserReferencement();
    DeclarerReference(QStringLiteral("NumeroFamille"), FTableFamille, false);
    DeclarerReference(QStringLiteral("NumeroSousFamille"), FTableSousFamille, false);
    // The element is declared with its genre field instead of with one table, because the number
    // alone does not say which kind of element is meant.
    DeclarerReferenceDuGenre(QStringLiteral("NumeroElement"), QStringLiteral("GenreFamille"), false);
}

uint32_t TXiRelationFamille_Base::NumeroArticleDElementFamilleGenreEtSousFamille(uint32_t ANumeroElement,
                                                                                uint32_t ANumeroFamille,
                                                                                TypeGenreFamilles AGenreFamille,
                                                                                uint32_t ANumeroSousFamille)
{
    // All four fields take part, so the answer is one article and not a list.
    return FIndexParElementFamilleGenreEtSousFamille->TrouverNumero(
        MasqueAppartenance(ANumeroElement, ANumeroFamille, AGenreFamille, ANumeroSousFamille));
}

std::vector<uint32_t> TXiRelationFamille_Base::NumerosArticlesDElementNumeroEtGenre(uint32_t ANumero,
                                                                                     TypeGenreFamilles AGenre)
{
    // The 2 keeps the comparison to element and genre; the zeros for family and sub-family are
    // fillers.
    return FIndexParElementEtGenre->TrouverNumeros(MasqueAppartenance(ANumero, 0, AGenre, 0), 2);
}

std::vector<uint32_t> TXiRelationFamille_Base::NumerosArticlesDeFamilleNumero(uint32_t ANumero)
{
    // GF_Matieres only fills the mask here. With one field compared, the family, the result holds
    // links of every genre; use NumerosArticlesDeFamilleNumeroDuGenre to restrict it.
    return FIndexParFamilleEtSousFamille->TrouverNumeros(
        MasqueAppartenance(0, ANumero, TypeGenreFamilles::GF_Matieres, 0), 1);
}

std::vector<uint32_t> TXiRelationFamille_Base::NumerosArticlesDeSousFamilleNumero(uint32_t ANumero)
{
    // The genre is a filler here too, as only the sub-family is compared.
    return FIndexParSousFamille->TrouverNumeros(MasqueAppartenance(0, 0, TypeGenreFamilles::GF_Matieres, ANumero), 1);
}

std::vector<uint32_t> TXiRelationFamille::NumerosArticlesDeFamilleNumeroDuGenre(uint32_t ANumero,
                                                                                TypeGenreFamilles AGenre)
{
    // Family and genre are compared and the element is left out, although it is the third field of
    // this index.
    return FIndexParFamilleGenreEtElement->TrouverNumeros(MasqueAppartenance(0, ANumero, AGenre, 0), 2);
}

std::vector<uint32_t> TXiRelationFamille::NumerosArticlesDeFamilleEtDElementNumeroEtGenre(uint32_t ANumeroFamille,
                                                                                         uint32_t ANumeroElement,
                                                                                         TypeGenreFamilles AGenre)
{
    // The same index with all three fields compared. Several articles can match, since the element
    // may be in more than one sub-family of the family.
    return FIndexParFamilleGenreEtElement->TrouverNumeros(
        MasqueAppartenance(ANumeroElement, ANumeroFamille, AGenre, 0), 3);
}

uint32_t TXiRelationFamille::NumeroArticleDeSousFamilleEtDElementNumeroEtGenre(uint32_t ANumeroFamille,
                                                                               uint32_t ANumeroSousFamille,
                                                                               uint32_t ANumeroElement,
                                                                               TypeGenreFamilles AGenre)
{
    // The arguments change places: this method takes the family first, the base method the
    // element. A wrong order would compile and simply find nothing or the wrong link.
    return NumeroArticleDElementFamilleGenreEtSousFamille(ANumeroElement, ANumeroFamille, AGenre, ANumeroSousFamille);
}

std::vector<uint32_t> TXiRelationFamille::NumerosSousFamillesDElementNumeroEtGenre(uint32_t ANumero,
                                                                                   TypeGenreFamilles AGenre)
{
    // The family is not a criterion, so sub-families of different families can be mixed in the
    // result.
    return SousFamillesDesAppartenances(NumerosArticlesDElementNumeroEtGenre(ANumero, AGenre));
}

std::vector<uint32_t> TXiRelationFamille::NumerosSousFamillesDeFamilleDElementNumeroEtGenre(uint32_t ANumeroFamille,
                                                                                            uint32_t ANumeroElement,
                                                                                            TypeGenreFamilles AGenre)
{
    // Here the articles are limited to one family before their sub-families are collected.
    return SousFamillesDesAppartenances(NumerosArticlesDeFamilleEtDElementNumeroEtGenre(ANumeroFamille, ANumeroElement,
                                                                                        AGenre));
}

// Keeps each sub-family once, at the place where it is first met: articles with sub-families 7, 4,
// 7 give 7, 4. The result is therefore not sorted. The search through the result grows with its
// length, which suits short lists.
std::vector<uint32_t> TXiRelationFamille::SousFamillesDesAppartenances(const std::vector<uint32_t>& ANumeros)
{
    std::vector<uint32_t> r;
    TypeRelationFamille a;
    for (uint32_t n : ANumeros)
        if (TryGet(n, a) && std::find(r.begin(), r.end(), a.NumeroSousFamille) == r.end())
            r.push_back(a.NumeroSousFamille);
    return r;
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeRelationFamille, TXiClientServeur_>;
// These instances are made after the member definitions they need, such as TypeInfo, have been
// given above.
template class TXiClientServeur<TypeRelationFamille>;
ORV_TABLE_XI_DEFINIE(TXiRelationFamille_Base, TXiClientServeur<TypeRelationFamille>)
ORV_TABLE_XI_DEFINIE(TXiRelationFamille, TXiRelationFamille_Base)

} // namespace orv
