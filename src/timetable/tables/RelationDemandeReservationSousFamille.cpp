/*
 * Keeps the links between booking requests and sub-families, one article per pair, and searches
 * them from either side. Each lookup fills a mask record with the fields it knows and hands it to
 * one of two indexes: a unique one on request then sub-family, and one on sub-family alone. The
 * methods that return partner numbers build on those that return article numbers, reading each
 * article found and keeping the order of the index.
 */
#include "timetable/tables/RelationDemandeReservationSousFamille.h"

#include "domain/reservations/DemandeReservation.h"
#include "timetable/tables/SousFamille.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeRelationDemandeReservationSousFamille::TypeInfo()
{
    using T = TypeRelationDemandeReservationSousFamille;
    // The size 12 is the three 4-byte numbers. The static is built at the first call and later
    // calls return the same address, so callers must not free it.
    static const TTypeInfo ti =
        ORV_RECORD(TypeRelationDemandeReservationSousFamille, 12, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(T, NumeroDemandeReservation, TypeInfoCardinal()),
                   ORV_CHAMP(T, NumeroSousFamille, TypeInfoCardinal()));
    return &ti;
}

void TXiRelationDemandeReservationSousFamille_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeRelationDemandeReservationSousFamille>::InitialiserReferencement();
    // The false makes the reference mandatory, so a link with 0 in this field is refused.
    DeclarerReference(QStringLiteral("NumeroDemandeReservation"), FTableDemandeReservation, false);
    DeclarerReference(QStringLiteral("NumeroSousFamille"), FTableSousFamille, false);
}

uint32_t TXiRelationDemandeReservationSousFamille_Base::NumeroArticleDeNumeroDemandeEtSousFamille(
    uint32_t ANumeroDemandeReservation, uint32_t ANumeroSousFamille)
{
    TypeRelationDemandeReservationSousFamille masque;
    masque.NumeroDemandeReservation = ANumeroDemandeReservation;
    masque.NumeroSousFamille = ANumeroSousFamille;
    return FIndexParNumeroDemandeEtSousFamille->TrouverNumero(masque);
}

std::vector<uint32_t> TXiRelationDemandeReservationSousFamille_Base::NumerosArticlesDeDemandeReservationNumero(
    uint32_t ANumero)
{
    TypeRelationDemandeReservationSousFamille masque;
    masque.NumeroDemandeReservation = ANumero;
    // The 1 limits the comparison to the first index field, so the mask's sub-family, left at 0,
    // filters nothing.
    return FIndexParNumeroDemandeEtSousFamille->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRelationDemandeReservationSousFamille_Base::NumerosArticlesDeSousFamilleNumero(
    uint32_t ANumero)
{
    TypeRelationDemandeReservationSousFamille masque;
    masque.NumeroSousFamille = ANumero;
    // The sub-family comes second in the two-field index, so a search by sub-family alone needs
    // this separate one.
    return FIndexParSousFamille->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRelationDemandeReservationSousFamille_Base::NumerosSousFamillesDeDemandeReservationNumero(
    uint32_t ANumero)
{
    std::vector<uint32_t> r;
    TypeRelationDemandeReservationSousFamille a;
    // An article that cannot be read is skipped, so the result may be shorter than the article
    // list.
    for (uint32_t n : NumerosArticlesDeDemandeReservationNumero(ANumero))
        if (TryGet(n, a))
            r.push_back(a.NumeroSousFamille);
    return r;
}

std::vector<uint32_t> TXiRelationDemandeReservationSousFamille_Base::NumerosDemandesReservationDeSousFamilleNumero(
    uint32_t ANumero)
{
    std::vector<uint32_t> r;
    TypeRelationDemandeReservationSousFamille a;
    for (uint32_t n : NumerosArticlesDeSousFamilleNumero(ANumero))
        if (TryGet(n, a))
            r.push_back(a.NumeroDemandeReservation);
    return r;
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeRelationDemandeReservationSousFamille, TXiClientServeur_>;
template class TXiClientServeur<TypeRelationDemandeReservationSousFamille>;
ORV_TABLE_XI_DEFINIE(TXiRelationDemandeReservationSousFamille_Base,
                     TXiClientServeur<TypeRelationDemandeReservationSousFamille>)
ORV_TABLE_XI_DEFINIE(TXiRelationDemandeReservationSousFamille, TXiRelationDemandeReservationSousFamille_Base)

} // namespace orv
