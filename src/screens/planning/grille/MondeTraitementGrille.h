#pragma once
// IMondeTraitementGrille: what the grid placement operations (SupTraitementGrille.h) read and
// change beyond the message box and the waiting box: the courses of the open base, the course
// sheet, the connected user's rights and protections, the placement-domain computation, the
// course services (through their client wrappers) and the confirmations of the course layer.
// The screens hand in the implementation over the open base; tests a fake.
//
// Threads: the user-interface thread only.
//
// `screens/planning/grille` holds the courses on the timetable grid. What it needs of the screens
// and sessions that hold the open base, the course sheet, the connected user and the course layer's
// confirmations comes through two interfaces the screens answer: the world of the placement
// operations (`IMondeTraitementGrille`) and the source of the course blocks' texts, colours, badges
// and pictures (`ISourceBlocsCours`); tests answer them with scripted fakes. Their parts over the
// open base are built here: `TSourceBlocsCoursBase` (colours, texts, badges, requests) and
// `TMondeTraitementGrilleBase` (courses, placement domains, the course services through their
// client wrappers), from which the screen's world derives for the course sheet, the rights and the
// confirmations.

#include "domain/cours/Cours.h"
#include "domain/enums/Enumerations.h"
#include "grid/cours/PreferencesGrilleCours.h"
#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutOu.h"
#include "timetable/requetes/RequetesCours.h"
#include "values/conteneurs/RessourceEx.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

// The kinds of a grid operation, in this order.
enum class TypeOperationGrille : uint8_t { ogCreationEtPlacement, ogPlacement, ogDeplacement, ogCreationDemande };

// The connected user's settings the operations read (and the two they change).
struct TypeReglagesTraitementGrille
{
    bool PlacementSurJourFerie = false;
    TypeEtatCours EtatPourCoursPoseManuellement = TypeEtatCours::Pose;
    bool FractionnerCoursFixes = false;
    TypeDomaine DomaineAffichage = DomainePlein;
    TypeEnsembleCoursAAfficherRessourceLiee CoursAAfficherRessourceLiee;
    // Create the residual lessons too: the last answer of the creation confirmation.
    bool ChoixCreationCoursAvecResidus = false;
    // The locked states, single selection.
    TypeEnsembleEtatCours EtatsOuLeVerrouillageEstActif;
};

// What the placement-domain computation answers for a drop.
struct TypeReponseDomainePlacement
{
    // 0 allowed; 1 to 6 the refusals (AfficherRefusPlacement).
    uint32_t Code = 0;
    bool DepositionnementNecessaire = false;
    // The weeks where the course can go.
    TypeDomaine Domaine;
};

// What a placing gives: the placed course and the residual course (0 for none).
struct TypeCoursPlaces
{
    uint32_t Cours = 0;
    uint32_t HorsPlacement = 0;
};

// The diagnosis of the course sheet at a place, over the course's whole weeks.
struct TypeDiagnosticPlace
{
    TypeDomaine Feries;
    TypeDomaine Bloquants;
    TypeDomaine Toleres;
};

// The choices of the creation confirmation.
struct TypeChoixCreation
{
    QString Question;
    // Empty when there are no residual lessons to offer.
    QString ChoixAvecResidus;
    QString ChoixSansResidus;
};

class IMondeTraitementGrille
{
public:
    virtual ~IMondeTraitementGrille() = default;

    // ---- base
    virtual bool LireCours(uint32_t ANumero, TypeCours& ACours) const = 0;
    virtual bool CoursExiste(uint32_t ANumero) const = 0;
    virtual uint32_t PlacesParSemaine() const = 0;
    virtual TypeDomaine DomaineVerrouillage() const = 0;
    // The weeks whose day of that place is a public holiday.
    virtual TypeDomaine DomaineFerieDuJour(uint32_t APlace) const = 0;
    virtual TypeDomaine DomaineSeance() const = 0;
    virtual TypeDomaine DomainePeriodeActive() const = 0;
    virtual TypeParenteCours Parente(uint32_t ANumeroCours) const = 0;

    // ---- user
    virtual TypeReglagesTraitementGrille& Reglages() = 0;
    virtual bool DroitModificationCours() const = 0;
    virtual bool DroitCreationDemandeReservation() const = 0;
    virtual bool GestionDemandeReservation() const = 0;
    virtual bool CoursProtegePourUtilisateur(uint32_t ANumeroCours) const = 0;
    virtual bool RessourceProtegeePourUtilisateur(const TypeRessourceEx& ARessource) const = 0;

    // ---- course sheet
    virtual uint32_t NbCoursFiche() const = 0;
    virtual uint32_t NbCoursProteges() const = 0;
    virtual uint32_t NbCoursAvecRessourcesProtegees() const = 0;
    virtual bool FicheContientCours(uint32_t ANumeroCours) const = 0;
    virtual void AjouterCoursFiche(uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool ASelectionner) = 0;
    // The sheet's courses become the selected courses.
    virtual void SelectionnerCoursFiche() = 0;
    virtual TypeDiagnosticPlace DiagnosticPlace(uint32_t APlace) const = 0;
    virtual bool PresenceCoursVerrouillesOuProteges(uint32_t APlace, uint32_t ADuree) const = 0;
    // The sheet form's lists are drawn again.
    virtual void InvaliderListesFiche() = 0;
    // The course list of the current display, when it shows one, is refreshed.
    virtual void RafraichirListeCourante() = 0;
    // The program-wide selection of courses: A replaced by B when A is in it.
    virtual void RemplacerDansSelection(uint32_t AAncien, uint32_t ANouveau) = 0;

    // ---- placement
    virtual TypeReponseDomainePlacement DomainePlacement(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                         uint32_t APlace, uint32_t ADuree, const TypeDomaine& AUneSemaine,
                                                         const TypeDomaine& APeriodeActive, bool AImpose) = 0;
    virtual bool LesCoursSontPermutables(uint32_t ACours1, uint32_t ACours2, const TypeDomaine& ADomaine,
                                         bool& AAvecPbMatiere) = 0;

    // ---- services; a failure carries the service's reason (or says it gave none), for the
    // grid to tell
    // The placed course and the residual one. ACreerResidus false: the part of the course
    // outside ADomaine is deleted (the residual lessons the planner declined when creating a
    // course); true keeps it. A placing that gives no course is a failure.
    virtual TStatutOu<TypeCoursPlaces> ModifierPlaceSurDomaine(uint32_t ANumeroCours, uint32_t APlace,
                                                               bool ACreerResidus, const TypeDomaine& ADomaine,
                                                               bool AImpose) = 0;
    // The course that holds the weeks afterwards; one that gives no course is a failure.
    virtual TStatutOu<uint32_t> EtendreDomaine(uint32_t ANumeroCours, uint32_t APlace,
                                               const TypeDomaine& APotentielAjoute, const TypeDomaine& AAjoute,
                                               const TypeDomaine& AEnleve) = 0;
    virtual TStatut AppliquerModeleCours(uint32_t ANumeroCours, uint32_t AModele, const TypeDomaine& ADomaine) = 0;
    // A change that leaves the duration as it was is a failure.
    virtual TStatut ChangerDuree(uint32_t ANumeroCours, bool ADebutDeplace, uint32_t ADuree,
                                 const TypeDomaine& ADomaine) = 0;
    virtual TStatut Permuter(uint32_t ACours1, uint32_t ACours2, const TypeDomaine& ADomaine, uint32_t& APremier,
                             std::vector<uint32_t>& ACours) = 0;
    // Place and arrange behind its progress window: true on success; AInterrompu when the user
    // stopped it.
    virtual bool PlacerEtAmenager(uint32_t ANumeroCours, uint32_t APlace, bool& AInterrompu) = 0;
    // The course's old resource replaced by the new one over the weeks.
    virtual TStatut RemplacerRessource(uint32_t ANumeroCours, const TypeRessourceEx& AAncienne,
                                       const TypeDomaine& ADomaine, const TypeRessourceEx& ANouvelle) = 0;

    // ---- confirmations of the course layer
    // Yes/no; AMemoriser: the confirmation that remembers its check box.
    virtual bool ConfirmerOuiNon(const QString& AQuestion, bool AMemoriser) = 0;
    // The creation confirmation: the question, the residual choices and the course models;
    // answers yes or no, the model chosen (0 none) and the residual choice.
    virtual bool ConfirmerCreation(const TypeChoixCreation& AChoix, uint32_t& AModele, bool& AAvecResidus) = 0;
};

} // namespace orv
