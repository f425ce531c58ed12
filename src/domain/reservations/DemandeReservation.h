#pragma once
// Room booking requests over a set of weeks: made by a teacher or by a user of the base,
// pending until validated, refused or cancelled. While pending a request names its course;
// once answered it names the course history that keeps the course's description.

#include "data/xi/XiClientServeurType.h"
#include "domain/enums/Enumerations.h"
#include "domain/reservations/EnumerationsDemandeReservation.h"
#include "platform/rtl/DateTime.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <vector>

namespace orv {

class TXiCalendrier;
class TXiCopieUtilisateur;
class TXiCours;
class TXiDemandeReservationHistoriqueCours;
class TXiRessource;
class TXiSite;

struct TypeDemandeReservation
{
    uint32_t Ident = 0;
    TypeDemandeurDemandeReservation GenreDemandeur = TypeDemandeurDemandeReservation::ddrProfesseur;
    uint32_t NumeroDemandeur = 0;
    TypeDomaine DomaineDemande;
    uint32_t Effectif = 0;
    uint32_t NumeroSite = 0;
    uint32_t NumeroCalendrier = 0;
    TypeGenreCalendrier PeriodeCalendrier = TypeGenreCalendrier::P1;
    TypeEtatLorsDemande EtatLorsDemande = TypeEtatLorsDemande::eld_Libre;
    TDateTime DateDemande;
    TypeEtatDemandeReservation EtatDemande = TypeEtatDemandeReservation::tdrDemandeAttente;
    TDateTime DateReponse;
    uint32_t TraiteePar = 0;
    uint32_t NumeroCours = 0;
    QString CommentaireDemandeur;
    QString MotifTransfert;
    uint32_t TransfererPar = 0;
    uint32_t HistoriqueCours = 0;
    bool EstExtrait = false;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeDemandeReservation, TXiClientServeur_>;
extern template class TXiClientServeur<TypeDemandeReservation>;
class TXiDemandeReservation_Base : public TXiClientServeur<TypeDemandeReservation>
{
public:
    ORV_TABLE_XI(TXiDemandeReservation_Base, TXiClientServeur<TypeDemandeReservation>)

    TXiDemandeReservation_Base(TXiCalendrier* ATableCalendrier, TXiCopieUtilisateur* ATableCopieUtilisateur,
                               TXiCours* ATableCours,
                               TXiDemandeReservationHistoriqueCours* ATableDemandeReservationHistoriqueCours,
                               TXiRessource* ATableRessource, TXiSite* ATableSite)
        : FTableCalendrier(ATableCalendrier), FTableCopieUtilisateur(ATableCopieUtilisateur),
          FTableCours(ATableCours), FTableDemandeReservationHistoriqueCours(ATableDemandeReservationHistoriqueCours),
          FTableRessource(ATableRessource), FTableSite(ATableSite)
    {
    }

    // Calendar, the two user copies, course, history and site, 0 allowed; the requester through
    // the table the base associates with its kind, 0 refused.
    void InitialiserReferencement() override;

    std::vector<uint32_t> NumerosArticlesDeCalendrierNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeDemandeurNumeroEtGenre(uint32_t ANumero,
                                                                  TypeDemandeurDemandeReservation AGenre);
    std::vector<uint32_t> NumerosArticlesDeTraiteeParNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeTransfererParNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeCoursNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDHistoriqueCoursNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeSiteNumero(uint32_t ANumero);

    TIndexComparaison<TypeDemandeReservation>* FIndexParExtrait = CreerIndex(false, {QStringLiteral("EstExtrait")});
    TIndexComparaison<TypeDemandeReservation>* FIndexParDemandeur =
        CreerIndex(false, {QStringLiteral("GenreDemandeur"), QStringLiteral("NumeroDemandeur")});
    TIndexComparaison<TypeDemandeReservation>* FIndexParCours = CreerIndex(false, {QStringLiteral("NumeroCours")});
    TIndexComparaison<TypeDemandeReservation>* FIndexParHistoriqueCours =
        CreerIndex(false, {QStringLiteral("HistoriqueCours")});
    TIndexComparaison<TypeDemandeReservation>* FIndexParCalendrier =
        CreerIndex(false, {QStringLiteral("NumeroCalendrier")});
    TIndexComparaison<TypeDemandeReservation>* FIndexParTraiteePar = CreerIndex(false, {QStringLiteral("TraiteePar")});
    TIndexComparaison<TypeDemandeReservation>* FIndexParTransfererPar =
        CreerIndex(false, {QStringLiteral("TransfererPar")});
    TIndexComparaison<TypeDemandeReservation>* FIndexParSite = CreerIndex(false, {QStringLiteral("NumeroSite")});

protected:
    TXiCalendrier* FTableCalendrier;
    TXiCopieUtilisateur* FTableCopieUtilisateur;
    TXiCours* FTableCours;
    TXiDemandeReservationHistoriqueCours* FTableDemandeReservationHistoriqueCours;
    TXiRessource* FTableRessource;
    TXiSite* FTableSite;
};

class TXiDemandeReservation : public TXiDemandeReservation_Base
{
public:
    ORV_TABLE_XI(TXiDemandeReservation, TXiDemandeReservation_Base)
    using TXiDemandeReservation_Base::TXiDemandeReservation_Base;

    // Pending, dated now, extracted, on period P1.
    void InitialiserArticle(TypeDemandeReservation& AArticle) override;

    // The requests (extracted or not as AExtrait says) whose weeks meet ADomaine and whose
    // state is in AEtats, ascending.
    std::vector<uint32_t> ListeDemandeReservation(bool AExtrait, const TypeEnsembleEtatDemandeReservation& AEtats,
                                                  const TypeDomaine& ADomaine);
    // The same over every request.
    std::vector<uint32_t> ListeDemandeReservation(const TypeEnsembleEtatDemandeReservation& AEtats,
                                                  const TypeDomaine& ADomaine);
    // The same over the requests of one requester (kind and number).
    std::vector<uint32_t> ListeDemandeReservationParDemandeur(TypeDemandeurDemandeReservation AGenreDemandeur,
                                                              uint32_t ANumeroDemandeur,
                                                              const TypeEnsembleEtatDemandeReservation& AEtats,
                                                              const TypeDomaine& ADomaine);
    // The distinct courses (not 0) of the requests, ascending; an unknown request raises
    // EExceptionArticleInexistant.
    std::vector<uint32_t> ListeCoursDeDemandeReservation(const std::vector<uint32_t>& ATableau);
    // The pending requests among ATableau: all when AToutes, else those without course when
    // ASansCours, else none.
    int32_t NombreDemandeEnAttente(const std::vector<uint32_t>& ATableau, bool AToutes, bool ASansCours);
};

} // namespace orv
