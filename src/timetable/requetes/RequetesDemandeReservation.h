#pragma once
// TRequetesDemandeReservation: the questions asked of booking requests: the rooms asked for and
// given, the course history of answered requests, the place, duration and typology of a
// request, the coverage of its weeks by rooms and the room state of a set of requests, the lists
// a recipient sees, the lists by date and by course, the rights of a user on requests and the
// reasons that forbid a change of state.
// Reads the base's tables and never changes them; holds references it does not own.
//
// What the users base knows (whether a user or a group still exists there, whether a user
// administers the current server profile) comes through IRequetesAdministreUtilisateur, which
// the administered-party queries answer; without it every copy's original is taken to exist and
// nobody to administer the profile.
//
// Display queries:
// `src/timetable/visu` holds the display-query objects (`TRequetesVisu...`, one file pair per
// class) that build the texts shown for resources, persons, courses and booking requests from the
// display parameters (`TypeParametresAffichage`, a 32-bit set) and the sort criteria
// (`TypeParamsChampTri`). They only read the tables and queries the timetable base gives them.
// Decisions:
//
// - **Sort keys are built once, one per article.** A multi-value sort (`TypeTriRessource`, or
//   `TClesTriArticles` for a list sorted once) appends the French collation key (`CleCollationFr`)
//   of each value to the article's one contiguous key when the value is added: a collation key ends
//   with its only zero byte, so the concatenations compare byte by byte as the values do one after
//   the other. The keys are sorted in one block by small entries holding their first eight bytes
//   (`OrdreDesClesOctets`). Students are sorted by name the same way
//   (`TrierElevesParNomPrenomEtDateNaissance`, the order of the student index), the table's index
//   serving only on a machine without a French collator.
//
// - **Keys of different lengths compare safely.** `TComparerRessource` compares the values both keys
//   have, then puts the shorter key first, then the smaller article number: a room without a site
//   (two values) sorts among rooms with a site (three values) without reading past a key, and the
//   order is total.
//
// - **A mixed list of classes and parts skips what is neither**: a group or an unknown number in the
//   middle of the list is left out and the numbers after it are still sorted.
//
// - **Absence lines** (`TRequetesVisuAbsenceEleve`) count the course time an absence covers in whole
//   milliseconds before dropping the seconds, so that hours summed from places never read one minute
//   short ("1h59" for two hours).
//
// - **Person names** follow one rule for teachers, students and parents (`NomEtPrenomSelonMode`, 21
//   modes, `ModeNomEtPrenom.h`); letters reach any person through `IRequetesVisuIndividuMessage`.
//
// The booking-request queries (`timetable/requetes/RequetesDemandeReservation.h`) combine the room
// states of several requests whatever their order: all covered gives `AffectationSalle_Couverte`,
// all without rooms `AffectationSalle_AucuneSalle`, any mixture `AffectationSalle_NonCouverte`,
// grey states count only when nothing else does. What they need of the users file (whether a copy's
// user or group still exists, whether a user administers the current server profile, the name of a
// copy) comes through `IRequetesAdministreUtilisateur`, which the administered-party queries
// (`TRequetesAdministreUtilisateur`) implement over the users base's rights; without an open users
// base every copy's original counts as existing and nobody as administrator.

#include "core/objet/Interface.h"
#include "data/basexi/BaseXi.h"
#include "domain/cours/Administre.h"
#include "domain/enums/Enumerations.h"
#include "domain/reservations/EnumerationsDemandeReservation.h"
#include "platform/rtl/DateTime.h"
#include "timetable/requetes/RessourceExDomaine.h"
#include "timetable/tables/EtatRessourceDemande.h"
#include "values/conteneurs/AssociationCardinalDomaine.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TParametresTemps;
class TRequetesAdministreUtilisateur;
class TRequetesCours;
class TRequetesParametresTemps;
class TXiCopieUtilisateur;
class TXiCours;
class TXiDemandeReservation;
class TXiDemandeReservationHistoriqueCours;
class TXiRelationCours;
class TXiRelationDemandeReservationDestinataire;
class TXiRelationDemandeReservationHistoriqueCoursRessource;
class TXiRelationDemandeReservationRelationCours;
class TXiRelationDemandeReservationSalleInitiale;
class TXiRessource;
struct TypeDemandeReservation;

// What the base's administered parties need of the users base (the users file).
struct IRequetesAdministreUtilisateur : virtual IInterface
{
    ORV_INTERFACE("{4C0B8E2D-6A51-4F37-9D0E-2B7A6C1E5F93}")

    // The name of the user copy or group copy (EExceptionArticleInexistant for a copy that does
    // not exist).
    virtual QString NomAdministre(const TypeAdministre& AAdministre) = 0;
    // Whether the copy's original is still a user (a group) of the users base; the copy must
    // exist.
    virtual bool AdministreExisteDansTableUtilisateur(const TypeAdministre& AAdministre) = 0;
    // Whether the user of the users base administers the server profile the program works
    // under (false for the guest, true for the supervisor).
    virtual bool LUtilisateurEstAdministrateurDuProfilServeur(uint32_t ANumeroUtilisateur) = 0;
};

// The room state of a request, or of several combined.
enum class TypeGenreAffectationSalle : uint8_t {
    AffectationSalle_Aucune,
    AffectationSalle_NonCouverte,
    AffectationSalle_Couverte,
    AffectationSalle_Grise,
    AffectationSalle_AucuneSalle
};

// Combines room states whatever their order: states Aucune change nothing; grey states count
// only when every other state is Aucune; then all covered gives Couverte, all without rooms
// AucuneSalle, and any other mix NonCouverte.
TypeGenreAffectationSalle CombinerGenresAffectationSalle(const std::vector<TypeGenreAffectationSalle>& AGenres);

struct TypePlaceEtDuree
{
    uint32_t Place = 0;
    uint32_t Duree = 0;
    TypeDomaine Domaine;
};
using TPlaceEtDureeDynArray = std::vector<TypePlaceEtDuree>;

enum class TypeAffichageDestinataireDemandeReservation : uint8_t { add_Toutes, add_MonGroupeEtMoi };

enum class TypeResultatChangementEtatDemande : uint8_t {
    ece_ErreurAnnulation_SallePresenteReponse,
    ece_ErreurValidation_CoursNonPlacer,
    ece_ErreurValidation_AucuneSalle
};
using TypeResultatChangementEtatDemandes = std::vector<TypeResultatChangementEtatDemande>;

// Whether a right is asked as the request's requester or as one of its recipients.
enum class TypeModeModificationDemande : uint8_t { mmd_Demandeur, mmd_Destinataire };

class TRequetesDemandeReservation : public TRequetesXi
{
public:
    TRequetesDemandeReservation(TXiRessource* AXiRessource,
        TXiDemandeReservation* AXiDemandeReservation,
        TXiRelationDemandeReservationSalleInitiale* AXiRelationDemandeReservationSalleInitiale,
        TXiRelationDemandeReservationDestinataire* AXiDemandeReservationDestinataire,
        TXiDemandeReservationHistoriqueCours* AXiDemandeReservationHistoriqueCours,
        TXiRelationDemandeReservationHistoriqueCoursRessource* AXiRelationDemandeReservationHistoriqueCoursRessource,
        TXiRelationDemandeReservationRelationCours* AXiRelationDemandeReservationRelationCours,
        TXiCopieUtilisateur* AXiCopieUtilisateur,
        TXiCours* AXiCours,
        TXiRelationCours* AXiRelationCours,
        TParametresTemps* AParametresTemps,
        TRequetesAdministreUtilisateur* ARequetesAdministreUtilisateur,
        TRequetesParametresTemps* ARequetesParametresTemps,
        TRequetesCours* ARequetesCours);

    // ---- rooms and history
    // The rooms asked for, ascending, each once; as extended identities.
    std::vector<uint32_t> ListeSalleInitiale(uint32_t ANumeroDemandeReservation) const;
    TypeRessourceExDynArray ListeSalleExInitiale(uint32_t ANumeroDemandeReservation) const;
    // The rooms asked for and their states, side by side, in the order of the room articles.
    void ListeSalleInitialExAvecEtat(uint32_t ANumeroDemandeReservation, TypeRessourceExDynArray& AListeRessource,
                                     std::vector<TypeEtatRessourceDemande>& AListeEtatRessource) const;
    // Pending: the rooms of the course relations linked to the request; validated: the rooms of
    // its history; otherwise, or for a request that does not exist, none. Ascending.
    std::vector<uint32_t> ListeSallesAffectees(uint32_t ANumeroDemandeReservation) const;
    // The resource-history articles of the request whose resource is of one of the genres.
    std::vector<uint32_t> ListeRelationHistoriqueRessource(uint32_t ANumeroDemandeReservation,
                                                           const TypeListeGenreRessource& AListeGenreRessource) const;
    TypeRessourceExDynArray ListeHistoriqueRessourceEx(uint32_t ANumeroDemandeReservation,
                                                       const TypeListeGenreRessource& AListeGenreRessource) const;
    // The rooms of the course relations linked to the request with their weeks within their
    // course's useful weeks, sorted, each pair once (the relations must exist).
    TypeRessourceExDomaineDynArray ListeSalleExAffecteesAvecDomaine(uint32_t ANumeroDemandeReservation) const;
    TypeRessourceExDomaineDynArray ListeHistoriqueRessourceExDomaine(
        uint32_t ANumeroDemandeReservation, const TypeListeGenreRessource& AListeGenreRessource) const;
    // A pending request: the resources of its course; another: those of its history.
    TypeRessourceExDynArray ListeRessources(uint32_t ANumeroDemandeReservation,
                                            const TypeListeGenreRessource& AListeGenreRessource) const;

    // ---- the course of a request: its history once answered, its course while pending (the
    // request must exist)
    // The places: the course's, or its children's for a parent; the history's.
    std::vector<uint32_t> GetPlace(uint32_t ANumeroDemandeReservation) const;
    // The duration in places; 0 when a parent's children differ or without history.
    uint32_t GetDuree(uint32_t ANumeroDemandeReservation) const;
    // One slot per course (per child of a parent) with its potential weeks; the history's slot
    // with the weeks asked for.
    TPlaceEtDureeDynArray GetPlaceEtDuree(uint32_t ANumeroDemandeReservation) const;
    std::vector<uint32_t> GetListeTypologie(uint32_t ANumeroDemandeReservation) const;
    // 0 for a request that does not exist.
    uint32_t GetNumeroTypologie(uint32_t ANumeroDemandeReservation) const;
    uint32_t GetNumeroMatiere(uint32_t ANumeroDemandeReservation) const;

    // ---- coverage
    // The weeks asked for that already have a room (the course relations linked to the request,
    // within their course's useful weeks).
    TypeDomaine DomaineCouverture(uint32_t ANumeroDemande) const;
    // The weeks asked for, within the course's useful weeks, that have no room yet.
    TypeDomaine DomaineNonCouverture(uint32_t ANumeroDemande) const;
    // The uncovered weeks of ADomaineTraitement, locked weeks left out.
    TypeDomaine GetDomaineAffectationSalle(const TypeDomaine& ADomaineTraitement, uint32_t ANumeroDemande) const;
    // The combined room state of the requests; with APourUtilisateur, those the connected user
    // may not handle as a recipient are grey.
    TypeGenreAffectationSalle GetGenreAffectationSalle(bool APourUtilisateur,
                                                       const std::vector<uint32_t>& ADemandes) const;
    TypeGenreAffectationSalle GetGenreAffectationSalleDeRelationCours(bool APourUtilisateur,
                                                                      uint32_t ANumeroRelationCours) const;

    // ---- rooms and courses
    // Whether a request of the course asks for one of the rooms (sorted) in weeks of
    // ADomaineTraitement it does not yet cover.
    bool UneDesSalleEstDansLesDemandesDuCours(const std::vector<uint32_t>& ARessources, uint32_t ANumeroCours,
                                              const TypeDomaine& ADomaineTraitement) const;
    // The courses (children for a parent) whose pending requests ask for the room in weeks of
    // ADomaine it is neither covering nor already a resource of; by ascending course.
    TypeNumerosEtDomaines ListeCoursLieAUneDemandePourLaSalle(uint32_t ANumeroSalle, const TypeDomaine& ADomaine) const;
    TypeNumerosEtDomaines ListeCoursLieAUneDemandePourLaSalleEtProfesseur(uint32_t ANumeroSalle,
                                                                          uint32_t ANumeroProfesseur,
                                                                          const TypeDomaine& ADomaine) const;
    // The pending requests of the course (or its parent) asking for the room in weeks of ADomaine
    // not all covered.
    std::vector<uint32_t> ListeDemandePourLaSalleEtLeCours(uint32_t ANumeroSalle, uint32_t ANumeroCours,
                                                           const TypeDomaine& ADomaine) const;

    // ---- visibility and lists
    // The requests a recipient sees: addressed to it, to nobody, or only to parties gone from
    // the users base. Ascending.
    std::vector<uint32_t> ListeDemandeReservation(const TypeAdministre& AAdministre) const;
    // The requests in one of the states, meeting ADomaine, whose last date at one of their
    // places is before ADateBorneSuperieure.
    std::vector<uint32_t> ListeDemandeReservationParDate(TDateTime ADateBorneSuperieure,
                                                         const TypeEnsembleEtatDemandeReservation& AEtats,
                                                         const TypeDomaine& ADomaine) const;
    // The requests visible to the recipients, in one of the states, meeting the weeks, of that
    // extraction, and (unless the date is 0) with a last date before it.
    std::vector<uint32_t> ListeDemandeReservationParDestinataire(const TypeTableauAdministre& ADestinataires,
                                                                 TDateTime ADateBorneSuperieure,
                                                                 const TypeDomaine& ADomaine,
                                                                 const TypeEnsembleEtatDemandeReservation& AEtats,
                                                                 bool AEstExtrait) const;
    // Every request before the date, or those of the user and the user's group.
    std::vector<uint32_t> ListeDemandesReservationParDestinataireEtParDate(
        TDateTime ADateBorneSuperieure, TypeAffichageDestinataireDemandeReservation AAffDest,
        const TypeEnsembleEtatDemandeReservation& AEtats, const TypeAdministre& AAdministre) const;
    // The requests of the course (and of its parent with AEtenduAuPere) whose weeks meet
    // ADomaine (and the course's potential weeks with AFiltrePresenceDansLeCours).
    std::vector<uint32_t> ListeDemandeDeReservationParCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                            bool AEtenduAuPere, bool AFiltrePresenceDansLeCours) const;
    bool EstLieAUneDemandeDeReservation(const std::vector<uint32_t>& ACours) const;
    bool EstLieAUneDemandeDeReservation(uint32_t ANumeroCours, std::vector<uint32_t>& AListeNumeroDemande) const;

    // ---- rights
    bool EstModifiablePar(TypeModeModificationDemande AMode, const std::vector<uint32_t>& ADemandes,
                          uint32_t ANumeroCopieUtilisateur, uint32_t ANumeroProfesseur) const;
    std::vector<uint32_t> FiltreDemandeModifiable(const std::vector<uint32_t>& ADemandes,
                                                  uint32_t ANumeroCopieUtilisateur,
                                                  const TypeEnsembleEtatDemandeReservation& AEtats) const;
    std::vector<uint32_t> FiltreEstModifiablePar(const std::vector<uint32_t>& ADemandes,
                                                 uint32_t ANumeroCopieUtilisateur) const;
    bool IlYAAuMoinsUnEtatAppartenantA(const std::vector<uint32_t>& ADemandes, uint32_t ANumeroCopieUtilisateur,
                                       const TypeEnsembleEtatDemandeReservation& AEtats) const;
    // Whether one pending request asks for at least one room.
    bool IlExisteAuMoinsSalleAffectable(const std::vector<uint32_t>& ADemandes) const;

    // ---- state changes
    // The reasons, request after request, that forbid the change; empty when it is possible.
    TypeResultatChangementEtatDemandes ChangementEtatEstPossible(const std::vector<uint32_t>& ADemandes,
                                                                  bool AForcer,
                                                                  TypeEtatDemandeReservation ANouvelEtat) const;

protected:
    // The users-base answers, when the administered-party queries give them.
    IRequetesAdministreUtilisateur* Utilisateurs() const;
    bool AdministreExiste(const TypeAdministre& AAdministre) const;
    // Whether one recipient may handle the request (pending, administrator or recipient).
    bool DemandeModifiableParDestinataire(uint32_t ANumeroDemande, uint32_t ANumeroCopieUtilisateur) const;
    bool DemandeModifiableParDemandeur(uint32_t ANumeroDemande, uint32_t ANumeroCopieUtilisateur,
                                       uint32_t ANumeroProfesseur) const;
    // The last date of the request's weeks at the place.
    TDateTime DerniereDateALaPlace(const TypeDemandeReservation& ADemande, uint32_t APlace) const;
    // The courses of the room's pending requests with their uncovered weeks in ADomaine.
    TypeNumerosEtDomaines CoursDesDemandesPourLaSalle(uint32_t ANumeroSalle, const TypeDomaine& ADomaine) const;
    // The course relations linked to the request (each must exist), with their courses' useful
    // weeks.
    TypeDomaine DomaineCouvertureDeRelations(const std::vector<uint32_t>& ARelations) const;

    TXiRessource* FXiRessource;
    TXiDemandeReservation* FXiDemandeReservation;
    TXiRelationDemandeReservationSalleInitiale* FXiRelationDemandeReservationSalleInitiale;
    TXiRelationDemandeReservationDestinataire* FXiDemandeReservationDestinataire;
    TXiDemandeReservationHistoriqueCours* FXiDemandeReservationHistoriqueCours;
    TXiRelationDemandeReservationHistoriqueCoursRessource* FXiRelationDemandeReservationHistoriqueCoursRessource;
    TXiRelationDemandeReservationRelationCours* FXiRelationDemandeReservationRelationCours;
    TXiCopieUtilisateur* FXiCopieUtilisateur;
    TXiCours* FXiCours;
    TXiRelationCours* FXiRelationCours;
    TParametresTemps* FParametresTemps;
    TRequetesAdministreUtilisateur* FRequetesAdministreUtilisateur;
    TRequetesParametresTemps* FRequetesParametresTemps;
    TRequetesCours* FRequetesCours;
};

} // namespace orv
