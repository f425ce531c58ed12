#pragma once
// The sub-families a booking request names as criteria for the rooms it seeks, each at most
// once per request.

#include "data/xi/XiClientServeurType.h"

#include <vector>

namespace orv {

class TXiDemandeReservation;
class TXiSousFamille;

struct TypeRelationDemandeReservationSousFamille
{
    uint32_t Ident = 0;
    uint32_t NumeroDemandeReservation = 0;
    uint32_t NumeroSousFamille = 0;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeRelationDemandeReservationSousFamille, TXiClientServeur_>;
extern template class TXiClientServeur<TypeRelationDemandeReservationSousFamille>;
class TXiRelationDemandeReservationSousFamille_Base : public TXiClientServeur<TypeRelationDemandeReservationSousFamille>
{
public:
    ORV_TABLE_XI(TXiRelationDemandeReservationSousFamille_Base,
                 TXiClientServeur<TypeRelationDemandeReservationSousFamille>)
    using TIndex = TIndexComparaison<TypeRelationDemandeReservationSousFamille>;

    TXiRelationDemandeReservationSousFamille_Base(TXiDemandeReservation* ATableDemandeReservation,
                                                  TXiSousFamille* ATableSousFamille)
        : FTableDemandeReservation(ATableDemandeReservation), FTableSousFamille(ATableSousFamille)
    {
    }

    // The request and the sub-family, both required.
    void InitialiserReferencement() override;

    // The article naming the sub-family in the request, 0 when none.
    uint32_t NumeroArticleDeNumeroDemandeEtSousFamille(uint32_t ANumeroDemandeReservation,
                                                       uint32_t ANumeroSousFamille);
    // The request's articles, by sub-family number.
    std::vector<uint32_t> NumerosArticlesDeDemandeReservationNumero(uint32_t ANumero);
    // The sub-family's articles, ascending.
    std::vector<uint32_t> NumerosArticlesDeSousFamilleNumero(uint32_t ANumero);
    // The request's sub-families, ascending.
    std::vector<uint32_t> NumerosSousFamillesDeDemandeReservationNumero(uint32_t ANumero);
    // The requests naming the sub-family, in the order of their articles.
    std::vector<uint32_t> NumerosDemandesReservationDeSousFamilleNumero(uint32_t ANumero);

    TIndex* IndexParNumeroDemandeEtSousFamille() const { return FIndexParNumeroDemandeEtSousFamille; }
    TIndex* IndexParSousFamille() const { return FIndexParSousFamille; }

protected:
    TXiDemandeReservation* FTableDemandeReservation;
    TXiSousFamille* FTableSousFamille;
    TIndex* FIndexParNumeroDemandeEtSousFamille =
        CreerIndex(true, {QStringLiteral("NumeroDemandeReservation"), QStringLiteral("NumeroSousFamille")});
    TIndex* FIndexParSousFamille = CreerIndex(false, {QStringLiteral("NumeroSousFamille")});
};

class TXiRelationDemandeReservationSousFamille : public TXiRelationDemandeReservationSousFamille_Base
{
public:
    ORV_TABLE_XI(TXiRelationDemandeReservationSousFamille, TXiRelationDemandeReservationSousFamille_Base)
    using TXiRelationDemandeReservationSousFamille_Base::TXiRelationDemandeReservationSousFamille_Base;
};

} // namespace orv
