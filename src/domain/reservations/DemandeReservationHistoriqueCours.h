/*
 * Declares two linked tables: one article per remembered course, and one article per resource
 * attached to it. Each table is a base class holding the references, indexes and lookups, plus a
 * derived class that callers instantiate. The history table is built first because the relation
 * table takes a pointer to it. Lookups go through the index members, which exist as soon as the
 * table is constructed.
 */
#pragma once
// The course history of booking requests: once a request is answered, the description of its
// course (duration, course type, subject, place) in one article, and the resources of that
// course with the weeks each takes part in, in a relation table. A place of 0xFFFFFFFF marks a
// course without a valid place.

#include "data/xi/XiClientServeurType.h"
#include "values/temps/Domaine.h"

#include <vector>

namespace orv {

class TXiMatiere;
class TXiRessource;
class TXiTypologieCours;

struct TypeDemandeReservationHistoriqueCours
{
    uint32_t Ident = 0;
    uint32_t DureeDemande = 0;
    uint32_t NumeroTypologie = 0;
    uint32_t NumeroMatiere = 0;
    // 0 is a valid place, and it is also the default. A course without a place must therefore be
    // given the invalid mark explicitly, otherwise it reads as placed at 0.
    uint32_t Place = 0;

    static const TTypeInfo* TypeInfo();
};

struct TypeRelationDemandeReservationHistoriqueCoursRessource
{
    uint32_t Ident = 0;
    uint32_t NumeroDemandeReservationHistoriqueCours = 0;
    uint32_t NumeroRessource = 0;
    // Weeks in which this resource takes part. They belong to the link, so two resources of one
    // course can have different weeks.
    TypeDomaine DomaineRessource;

    static const TTypeInfo* TypeInfo();
};

// Keeps each including file from instantiating these templates again. The single instance comes
// from the .cpp.
extern template class TOperationsTypeesXi<TypeDemandeReservationHistoriqueCours, TXiClientServeur_>;
extern template class TXiClientServeur<TypeDemandeReservationHistoriqueCours>;
class TXiDemandeReservationHistoriqueCours_Base : public TXiClientServeur<TypeDemandeReservationHistoriqueCours>
{
public:
    ORV_TABLE_XI(TXiDemandeReservationHistoriqueCours_Base, TXiClientServeur<TypeDemandeReservationHistoriqueCours>)

    TXiDemandeReservationHistoriqueCours_Base(TXiMatiere* ATableMatiere, TXiTypologieCours* ATableTypologieCours)
        : FTableMatiere(ATableMatiere), FTableTypologieCours(ATableTypologieCours)
    {
    }

    // Subject and course type, 0 allowed.
    void InitialiserReferencement() override;

    std::vector<uint32_t> NumerosArticlesDeMatiereNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeTypologieNumero(uint32_t ANumero);

    // Created by a default initialiser, after the base class is ready but before the table
    // pointers declared further down are set, so it must not depend on them. Several articles may
    // share a subject, hence lookups that return a list.
    TIndexComparaison<TypeDemandeReservationHistoriqueCours>* FIndexParNumeroMatiere =
        CreerIndex(false, {QStringLiteral("NumeroMatiere")});
    TIndexComparaison<TypeDemandeReservationHistoriqueCours>* FIndexParTypologie =
        CreerIndex(false, {QStringLiteral("NumeroTypologie")});

protected:
    // Plain pointers received from the constructor and not deleted here. The tables they name must
    // outlive this one.
    TXiMatiere* FTableMatiere;
    TXiTypologieCours* FTableTypologieCours;
};

class TXiDemandeReservationHistoriqueCours : public TXiDemandeReservationHistoriqueCours_Base
{
public:
    ORV_TABLE_XI(TXiDemandeReservationHistoriqueCours, TXiDemandeReservationHistoriqueCours_Base)
    using TXiDemandeReservationHistoriqueCours_Base::TXiDemandeReservationHistoriqueCours_Base;

    // The mark of a missing place.
    static constexpr uint32_t ValeurCreneauInvalide() { return 0xFFFFFFFFu; }
    // Compares with the mark only and sets no upper bound: 0 and 0xFFFFFFFE are both valid. Being
    // static, it needs no table.
    static constexpr bool EstUnCreneauValide(uint32_t APlace) { return APlace != ValeurCreneauInvalide(); }
    // Whether some history article has that subject (0: one without subject).
    bool IlExisteAuMoinsUneMatiere(uint32_t ANumeroMatiere);
};

extern template class TOperationsTypeesXi<TypeRelationDemandeReservationHistoriqueCoursRessource, TXiClientServeur_>;
extern template class TXiClientServeur<TypeRelationDemandeReservationHistoriqueCoursRessource>;
// Links history articles and resources many to many. Both sides are indexed, so one can ask for
// the resources of a course or for the courses of a resource.
class TXiRelationDemandeReservationHistoriqueCoursRessource_Base
    : public TXiClientServeur<TypeRelationDemandeReservationHistoriqueCoursRessource>
{
public:
    ORV_TABLE_XI(TXiRelationDemandeReservationHistoriqueCoursRessource_Base,
                 TXiClientServeur<TypeRelationDemandeReservationHistoriqueCoursRessource>)

    TXiRelationDemandeReservationHistoriqueCoursRessource_Base(
        TXiDemandeReservationHistoriqueCours* ATableDemandeReservationHistoriqueCours, TXiRessource* ATableRessource)
        : FTableDemandeReservationHistoriqueCours(ATableDemandeReservationHistoriqueCours),
          FTableRessource(ATableRessource)
    {
    }

    // The history article and the resource, 0 refused for both.
    void InitialiserReferencement() override;

    std::vector<uint32_t> NumerosArticlesDeDemandeReservationHistoriqueCoursNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeRessourceNumero(uint32_t ANumero);

    TIndexComparaison<TypeRelationDemandeReservationHistoriqueCoursRessource>* FIndexParNumeroDemandeHistoriqueCours =
        CreerIndex(false, {QStringLiteral("NumeroDemandeReservationHistoriqueCours")});
    TIndexComparaison<TypeRelationDemandeReservationHistoriqueCoursRessource>* FIndexParNumeroRessource =
        CreerIndex(false, {QStringLiteral("NumeroRessource")});

protected:
    TXiDemandeReservationHistoriqueCours* FTableDemandeReservationHistoriqueCours;
    TXiRessource* FTableRessource;
};

// Adds no query of its own. It is the concrete table that callers create, with the constructor
// inherited from the base.
class TXiRelationDemandeReservationHistoriqueCoursRessource
    : public TXiRelationDemandeReservationHistoriqueCoursRessource_Base
{
public:
    ORV_TABLE_XI(TXiRelationDemandeReservationHistoriqueCoursRessource,
                 TXiRelationDemandeReservationHistoriqueCoursRessource_Base)
    using TXiRelationDemandeReservationHistoriqueCoursRessource_Base::
        TXiRelationDemandeReservationHistoriqueCoursRessource_Base;
};

} // namespace orv
