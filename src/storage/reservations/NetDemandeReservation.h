#pragma once
// The stored booking requests and their course histories:
//
//   "DEMRESERVATION" (".RSA", from 7.0.0.0): before 7.0.99 TypeNetDemandeReservationAvant8_0_0
//   (102 bytes packed: the requesting resource, the asked course's duration, type, subject and
//   place, the answering user by old login); before 8.0.5 TypeNetDemandeReservationAvant8_5_0
//   (the layout is named after 8.5 but serves the bases below 8.0.5); before 8.0.99
//   TypeNetDemandeReservationAvant9_0_0 (with the requester's kind and the calendar); then
//   TypeNetDemandeReservation, whose asked course lives in a course history.
//   "DEMRESHISTORIQUECOURS" (".RSA", from 8.0.99.0): TypeNetDemandeReservationHistoriqueCours
//   (20 bytes): duration, course type, subject and place of the course an answered request asked.
//
// Reading an older request: a waiting request without course cannot be represented any more; it
// is dropped and the reason recorded in the base's converter (ConvertionDemandeReservationAvant900.h)
// so that the user is asked before the base opens. An answered request (not waiting) gets its
// course history through the booking-request service. While the base is converted to another
// time grid, every history read moves to the new grid (TraduireDemandeReservationHistoriqueCours).

#include "core/objet/MetaClasseHorsLigne.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/reservations/DemandeReservationHistoriqueCours.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/NetXiOVType.h"

namespace orv {

class TJoursOuvres;

struct TypeNetDemandeReservation
{
    uint32_t Ident = 0;
    uint32_t DureeDemande = 0;
    uint32_t GenreDemandeur = 0;
    uint32_t IdentNumeroDemandeur = 0;
    uint64_t DomaineDemande = 0;
    uint32_t IdentTypologie = 0;
    uint32_t IdentMatiere = 0;
    uint32_t Effectif = 0;
    uint32_t IdentSite = 0;
    uint32_t IdentCalendrier = 0;
    uint32_t PeriodeCalendrier = 0;
    uint32_t EtatLorsDemande = 0;
    double DateDemande = 0;
    uint32_t EtatDemande = 0;
    double DateReponse = 0;
    uint32_t IdentTraiteePar = 0;
    uint32_t IdentCours = 0;
    uint32_t IdentRelationCours = 0;
    QString CommentaireDemandeur;
    QString MotifTransfert;
    uint32_t IdentTransfererPar = 0;
    uint32_t IdentHistoriqueCours = 0;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetDemandeReservationAvant9_0_0
{
    uint32_t Ident = 0;
    uint32_t DureeDemande = 0;
    uint32_t GenreDemandeur = 0;
    uint32_t IdentNumeroDemandeur = 0;
    uint64_t DomaineDemande = 0;
    uint32_t IdentTypologie = 0;
    uint32_t IdentMatiere = 0;
    uint32_t Effectif = 0;
    uint32_t IdentSite = 0;
    uint32_t IdentCalendrier = 0;
    uint32_t PeriodeCalendrier = 0;
    uint32_t Place = 0;
    uint32_t EtatLorsDemande = 0;
    double DateDemande = 0;
    uint32_t EtatDemande = 0;
    double DateReponse = 0;
    uint32_t IdentTraiteePar = 0;
    uint32_t IdentCours = 0;
    QString CommentaireDemandeur;
    QString MotifTransfert;
    uint32_t IdentTransfererPar = 0;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetDemandeReservationAvant8_5_0
{
    uint32_t Ident = 0;
    uint32_t DureeDemande = 0;
    uint32_t IdentRessourceDemandeur = 0;
    uint64_t DomaineDemande = 0;
    uint32_t IdentTypologie = 0;
    uint32_t IdentMatiere = 0;
    uint32_t Effectif = 0;
    uint32_t IdentSite = 0;
    uint32_t IdentCalendrier = 0;
    uint32_t PeriodeCalendrier = 0;
    uint32_t Place = 0;
    uint32_t EtatLorsDemande = 0;
    double DateDemande = 0;
    uint32_t EtatDemande = 0;
    double DateReponse = 0;
    uint32_t IdentTraiteePar = 0;
    uint32_t IdentCours = 0;
    QString CommentaireDemandeur;
    QString MotifTransfert;
    uint32_t IdentTransfererPar = 0;

    static const TTypeInfo* TypeInfo();
};

#pragma pack(push, 1)
struct TypeNetDemandeReservationAvant8_0_0
{
    int32_t Position;
    uint32_t Ident;
    uint32_t IdentRessourceDemandeur;
    uint32_t DureeDemande;
    uint64_t DomaineDemande;
    uint32_t IdentTypologie;
    uint32_t IdentMatiere;
    uint32_t Effectif;
    uint32_t IdentSite;
    uint32_t Place;
    uint8_t EtatLorsDemande;
    double DateDemande;
    uint8_t EtatDemande;
    double DateReponse;
    uint8_t TraiteePar[36];
    uint32_t IdentCours;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetDemandeReservationHistoriqueCours
{
    uint32_t Ident;
    uint32_t DureeDemande;
    uint32_t IdentTypologie;
    uint32_t IdentMatiere;
    uint32_t Place;

    static const TTypeInfo* TypeInfo();
};
#pragma pack(pop)
static_assert(sizeof(TypeNetDemandeReservationAvant8_0_0) == 102);
static_assert(sizeof(TypeNetDemandeReservationHistoriqueCours) == 20);

// The part of every layout of the requests: the course history of an answered old request and
// the rule of the waiting requests without course.
template <class TypeNet>
class TNetDemandeReservation_Base : public TNetXiOVType<TypeDemandeReservation, TypeNet>
{
public:
    using TMere = TNetXiOVType<TypeDemandeReservation, TypeNet>;
    ORV_META_CLASSE(TNetDemandeReservation_Base, TMere)
    using TMere::TMere;

    // Older layouts cannot be written.
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeDemandeReservation&, TypeNet&, uint32_t,
                                                  TypeNetCommande) override;

protected:
    // A waiting request without course: dropped, its reason recorded; answers the dropping (the
    // article's abandonment), none when the request is kept.
    [[nodiscard]] IPtr<IErreur> AbandonnerDemandeEnAttenteSansCours(const TypeDemandeReservation& AXiArticle);
    // An answered request gets its course history through the booking-request service.
    void CreerHistorique(TypeDemandeReservation& AXiArticle, uint32_t ADuree, uint32_t ANumeroMatiere,
                         uint32_t ANumeroTypologie, uint32_t APlace);
};

class TNetDemandeReservation : public TNetDemandeReservation_Base<TypeNetDemandeReservation>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetDemandeReservation, TNetDemandeReservation_Base)
    using TNetDemandeReservation_Base::TNetDemandeReservation_Base;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetDemandeReservation& ANetArticle,
                                                    TypeDemandeReservation& AXiArticle,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeDemandeReservation& AXiArticle,
                                                  TypeNetDemandeReservation& ANetArticle,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                const TypeNetDemandeReservation& ANetArticle) override;
};

class TNetDemandeReservationAvant9_0_0 : public TNetDemandeReservation_Base<TypeNetDemandeReservationAvant9_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetDemandeReservationAvant9_0_0, TNetDemandeReservation_Base)
    using TNetDemandeReservation_Base::TNetDemandeReservation_Base;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetDemandeReservationAvant9_0_0& ANetArticle,
                                                    TypeDemandeReservation& AXiArticle,
                                                    TypeNetCommande ACommande) override;
};

class TNetDemandeReservationAvant8_5_0 : public TNetDemandeReservation_Base<TypeNetDemandeReservationAvant8_5_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetDemandeReservationAvant8_5_0, TNetDemandeReservation_Base)
    using TNetDemandeReservation_Base::TNetDemandeReservation_Base;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetDemandeReservationAvant8_5_0& ANetArticle,
                                                    TypeDemandeReservation& AXiArticle,
                                                    TypeNetCommande ACommande) override;
};

class TNetDemandeReservationAvant8_0_0 : public TNetDemandeReservation_Base<TypeNetDemandeReservationAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetDemandeReservationAvant8_0_0, TNetDemandeReservation_Base)
    using TNetDemandeReservation_Base::TNetDemandeReservation_Base;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetDemandeReservationAvant8_0_0& ANetArticle,
                                                    TypeDemandeReservation& AXiArticle,
                                                    TypeNetCommande ACommande) override;
};

class TNetDemandeReservationHistoriqueCours
    : public TNetXiOVType<TypeDemandeReservationHistoriqueCours, TypeNetDemandeReservationHistoriqueCours>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetDemandeReservationHistoriqueCours, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetDemandeReservationHistoriqueCours& ANetArticle,
                                                    TypeDemandeReservationHistoriqueCours& AXiArticle,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeDemandeReservationHistoriqueCours& AXiArticle,
                                                  TypeNetDemandeReservationHistoriqueCours& ANetArticle,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                const TypeNetDemandeReservationHistoriqueCours& ANetArticle) override;
};

// Moves a course history from the former grid to the new one: the duration scales with the
// places per hour; the place keeps its week-day and time when that day is still worked and the
// course still ends within the new day, else it becomes the invalid place. A history whose
// place is already invalid only scales; a former grid without places per hour or per day leaves
// the history as it is.
void TraduireDemandeReservationHistoriqueCours(TypeDemandeReservationHistoriqueCours& AHistorique,
                                               uint32_t AAnciennesPlacesParHeure, uint32_t AAnciennesPlacesParJour,
                                               const TJoursOuvres& AAnciensJoursOuvres,
                                               uint32_t ANouvellesPlacesParHeure, uint32_t ANouvellesPlacesParJour,
                                               const TJoursOuvres& ANouveauxJoursOuvres);

TypeEnregistrementNetXi EnregistrementDemandeReservationHistoriqueCours();
TypeEnregistrementNetXi EnregistrementDemandeReservation();

void EnregistrerDispositionsDemandesReservation();

} // namespace orv
