/*
 * Describes the links between requests and course relations, declares their two references and
 * follows them in both directions. Each direction takes two steps: an index gives the numbers of
 * the link articles on one side, then each article is read to collect the number on the other
 * side. The collected numbers pass through a set, because the table itself does not keep a pair
 * from being linked twice.
 */
#include "domain/reservations/RelationDemandeReservationRelationCours.h"

#include "domain/cours/RelationCours.h"
#include "domain/reservations/DemandeReservation.h"
#include "values/types/DescripteurType.h"

#include <set>

namespace orv {

const TTypeInfo* TypeRelationDemandeReservationRelationCours::TypeInfo()
{
    using T = TypeRelationDemandeReservationRelationCours;
    static const TTypeInfo ti =
        ORV_RECORD(TypeRelationDemandeReservationRelationCours, 12, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(T, NumeroDemandeReservation, TypeInfoCardinal()),
                   ORV_CHAMP(T, NumeroRelationCours, TypeInfoCardinal()));
    return &ti;
}

// Neither end of a link may be 0, so the request and the course relation must both have their
// numbers before a link to them is stored.
void TXiRelationDemandeReservationRelationCours_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeRelationDemandeReservationRelationCours>::InitialiserReferencement();
    DeclarerReference(QStringLiteral("NumeroDemandeReservation"), FTableDemandeReservation, false);
    DeclarerReference(QStringLiteral("NumeroRelationCours"), FTableRelationCours, false);
}

std::vector<uint32_t>
TXiRelationDemandeReservationRelationCours_Base::NumerosArticlesDeDemandeReservationNumero(uint32_t ANumero)
{
    TypeRelationDemandeReservationRelationCours masque;
    masque.NumeroDemandeReservation = ANumero;
    return FIndexParNumeroDemandeReservation->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRelationDemandeReservationRelationCours_Base::NumerosArticlesDeRelationCoursNumero(uint32_t ANumero)
{
    TypeRelationDemandeReservationRelationCours masque;
    masque.NumeroRelationCours = ANumero;
    return FIndexParNumeroRelationCours->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRelationDemandeReservationRelationCours::ListeRelationCours(uint32_t ANumeroDemande)
{
    // The set sorts and removes repeats: if links 5, 8 and 9 of a request point to course
    // relations 40, 12 and 40, the result is 12, 40.
    std::set<uint32_t> r;
    for (uint32_t n : NumerosArticlesDeDemandeReservationNumero(ANumeroDemande))
        r.insert(Get(n).NumeroRelationCours);
    return {r.begin(), r.end()};
}

std::vector<uint32_t> TXiRelationDemandeReservationRelationCours::ListeDemandeReservation(uint32_t ANumeroRelationCours)
{
    // The same in the other direction; a course relation without links gives an empty list.
    std::set<uint32_t> r;
    for (uint32_t n : NumerosArticlesDeRelationCoursNumero(ANumeroRelationCours))
        r.insert(Get(n).NumeroDemandeReservation);
    return {r.begin(), r.end()};
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeRelationDemandeReservationRelationCours, TXiClientServeur_>;
// The header declares this instance extern, so the code that includes it relies on this definition
// to link.
template class TXiClientServeur<TypeRelationDemandeReservationRelationCours>;
ORV_TABLE_XI_DEFINIE(TXiRelationDemandeReservationRelationCours_Base,
                     TXiClientServeur<TypeRelationDemandeReservationRelationCours>)
ORV_TABLE_XI_DEFINIE(TXiRelationDemandeReservationRelationCours, TXiRelationDemandeReservationRelationCours_Base)

} // namespace orv
