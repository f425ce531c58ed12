#pragma once
// The rooms a booking request names, each with its state for the request. One request may name
// the same room twice (two articles).

#include "data/xi/XiClientServeurType.h"
#include "domain/reservations/EnumerationsDemandeReservation.h"
#include "timetable/tables/EtatRessourceDemande.h"
#include "values/temps/Domaine.h"

#include <vector>

namespace orv {

class TXiDemandeReservation;
class TXiRessource;

struct TypeRelationDemandeReservationSalleInitiale
{
    uint32_t Ident = 0;
    uint32_t NumeroDemandeReservation = 0;
    uint32_t NumeroRessource = 0;
    TypeEtatRessourceDemande EtatRessourceDemande = TypeEtatRessourceDemande::erd_InitialLibre;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeRelationDemandeReservationSalleInitiale, TXiClientServeur_>;
extern template class TXiClientServeur<TypeRelationDemandeReservationSalleInitiale>;
class TXiRelationDemandeReservationSalleInitiale_Base
    : public TXiClientServeur<TypeRelationDemandeReservationSalleInitiale>
{
public:
    ORV_TABLE_XI(TXiRelationDemandeReservationSalleInitiale_Base,
                 TXiClientServeur<TypeRelationDemandeReservationSalleInitiale>)
    using TIndex = TIndexComparaison<TypeRelationDemandeReservationSalleInitiale>;

    TXiRelationDemandeReservationSalleInitiale_Base(TXiDemandeReservation* ATableDemandeReservation,
                                                    TXiRessource* ATableRessource)
        : FTableDemandeReservation(ATableDemandeReservation), FTableRessource(ATableRessource)
    {
    }

    // The request and the room, both required.
    void InitialiserReferencement() override;

    // The request's room articles, ascending.
    std::vector<uint32_t> NumerosArticlesDeDemandeReservationNumero(uint32_t ANumero);
    // The room's articles, ascending.
    std::vector<uint32_t> NumerosArticlesDeRessourceNumero(uint32_t ANumero);

    TIndex* IndexParNumeroDemande() const { return FIndexParNumeroDemande; }
    TIndex* IndexParNumeroRessource() const { return FIndexParNumeroRessource; }

protected:
    TXiDemandeReservation* FTableDemandeReservation;
    TXiRessource* FTableRessource;
    TIndex* FIndexParNumeroDemande = CreerIndex(false, {QStringLiteral("NumeroDemandeReservation")});
    TIndex* FIndexParNumeroRessource = CreerIndex(false, {QStringLiteral("NumeroRessource")});
};

class TXiRelationDemandeReservationSalleInitiale : public TXiRelationDemandeReservationSalleInitiale_Base
{
public:
    ORV_TABLE_XI(TXiRelationDemandeReservationSalleInitiale, TXiRelationDemandeReservationSalleInitiale_Base)
    using TXiRelationDemandeReservationSalleInitiale_Base::TXiRelationDemandeReservationSalleInitiale_Base;

    // The room's articles (ascending) whose request is in that state and asks for weeks that
    // meet ADomaine.
    std::vector<uint32_t> NumerosArticlesDeRessourceNumeroEtDomaine(
        uint32_t ANoRessource, const TypeDomaine& ADomaine, TypeEtatDemandeReservation ATypeEtatDemandeReservation);
};

} // namespace orv
