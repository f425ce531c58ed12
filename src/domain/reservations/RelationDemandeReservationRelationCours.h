/*
 * Declares the link record and its table in two layers: the base holds the indexes, the references
 * and the lookups that return link articles, and the derived class builds on them to return the
 * requests or course relations at the other end. The linked tables are handed to the constructor
 * and used when the references are declared.
 */
#pragma once
// The links between booking requests and the course relations (one room in one course) placed
// on their behalf.

#include "data/xi/XiClientServeurType.h"

#include <vector>

namespace orv {

// Only pointers to these tables appear here, so their names are enough; the source file includes
// their definitions before using them as reference targets.
class TXiDemandeReservation;
class TXiRelationCours;

struct TypeRelationDemandeReservationRelationCours
{
    uint32_t Ident = 0;
    // Starts at 0, which the table refuses as a reference, so both numbers have to be filled in
    // before a link is added.
    uint32_t NumeroDemandeReservation = 0;
    uint32_t NumeroRelationCours = 0;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeRelationDemandeReservationRelationCours, TXiClientServeur_>;
extern template class TXiClientServeur<TypeRelationDemandeReservationRelationCours>;
class TXiRelationDemandeReservationRelationCours_Base
    : public TXiClientServeur<TypeRelationDemandeReservationRelationCours>
{
public:
    ORV_TABLE_XI(TXiRelationDemandeReservationRelationCours_Base,
                 TXiClientServeur<TypeRelationDemandeReservationRelationCours>)

    TXiRelationDemandeReservationRelationCours_Base(TXiDemandeReservation* ATableDemandeReservation,
                                                    TXiRelationCours* ATableRelationCours)
        : FTableDemandeReservation(ATableDemandeReservation), FTableRelationCours(ATableRelationCours)
    {
    }

    // The request and the course relation, 0 refused for both.
    void InitialiserReferencement() override;

    // These two return the numbers of the links themselves, not of what they point to; each must
    // still be read to reach the other end.
    std::vector<uint32_t> NumerosArticlesDeDemandeReservationNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeRelationCoursNumero(uint32_t ANumero);

    // Created by a member initialiser, so the index exists as soon as the table is constructed.
    // Neither index is unique: a request may have several course relations, and the reverse.
    TIndexComparaison<TypeRelationDemandeReservationRelationCours>* FIndexParNumeroDemandeReservation =
        CreerIndex(false, {QStringLiteral("NumeroDemandeReservation")});
    TIndexComparaison<TypeRelationDemandeReservationRelationCours>* FIndexParNumeroRelationCours =
        CreerIndex(false, {QStringLiteral("NumeroRelationCours")});

protected:
    // Kept as plain pointers and not released here; they must still be valid when
    // InitialiserReferencement passes them on.
    TXiDemandeReservation* FTableDemandeReservation;
    TXiRelationCours* FTableRelationCours;
};

class TXiRelationDemandeReservationRelationCours : public TXiRelationDemandeReservationRelationCours_Base
{
public:
    ORV_TABLE_XI(TXiRelationDemandeReservationRelationCours, TXiRelationDemandeReservationRelationCours_Base)
    using TXiRelationDemandeReservationRelationCours_Base::TXiRelationDemandeReservationRelationCours_Base;

    // The distinct course relations of the request, ascending.
    std::vector<uint32_t> ListeRelationCours(uint32_t ANumeroDemande);
    // The distinct requests of the course relation, ascending.
    std::vector<uint32_t> ListeDemandeReservation(uint32_t ANumeroRelationCours);
};

} // namespace orv
