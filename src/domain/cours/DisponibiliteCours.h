#pragma once
// A course's own unavailabilities and wishes: ranges of places of the week where it cannot, or
// would rather not, be placed, on some weeks.

#include "data/xi/XiClientServeurType.h"
#include "domain/ressources/GenreDisponibilite.h"
#include "values/temps/Domaine.h"

#include <vector>

namespace orv {

class TXiCours;

struct TypeDisponibiliteCours
{
    uint32_t Ident = 0;
    TypeGenreDisponibilite Genre = TypeGenreDisponibilite::GRVoeu;
    uint32_t NumeroCours = 0;
    uint32_t PlaceDebut = 0;
    uint32_t PlaceFin = 0;
    TypeDomaine DomaineDisponibilite;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeDisponibiliteCours, TXiClientServeur_>;
extern template class TXiClientServeur<TypeDisponibiliteCours>;
class TXiDisponibiliteCours_Base : public TXiClientServeur<TypeDisponibiliteCours>
{
public:
    ORV_TABLE_XI(TXiDisponibiliteCours_Base, TXiClientServeur<TypeDisponibiliteCours>)

    explicit TXiDisponibiliteCours_Base(TXiCours* ATableCours) : FTableCours(ATableCours) {}

    // NumeroCours refers to the courses, 0 not allowed.
    void InitialiserReferencement() override;

    // Every article of the course: the wishes first, then the unavailabilities.
    std::vector<uint32_t> NumerosArticlesDeCoursNumero(uint32_t ANumero);

    TIndexComparaison<TypeDisponibiliteCours>* FIndexParNumeroCours =
        CreerIndex(false, {QStringLiteral("NumeroCours")});
    TIndexComparaison<TypeDisponibiliteCours>* FIndexParNumeroCoursEtGenre =
        CreerIndex(false, {QStringLiteral("NumeroCours"), QStringLiteral("Genre")});

protected:
    TXiCours* FTableCours;
};

class TXiDisponibiliteCours : public TXiDisponibiliteCours_Base
{
public:
    ORV_TABLE_XI(TXiDisponibiliteCours, TXiDisponibiliteCours_Base)
    using TXiDisponibiliteCours_Base::TXiDisponibiliteCours_Base;

    // The articles of the course of that kind.
    std::vector<uint32_t> NumerosArticlesDeCoursNumeroEtDeGenre(uint32_t ANumero, TypeGenreDisponibilite AGenre);
};

} // namespace orv
