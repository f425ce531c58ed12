/*
 * Declares the contract between the callers that change courses and the service that carries the
 * changes out. A caller gets the service from its list of proxies, fills a parameter record where
 * the operation takes one, makes the call, and goes on with the numbers left in the reference
 * arguments. Articles are named by bare uint32_t numbers, so the compiler cannot tell a course
 * from a resource or a site. The declarations follow the slot order: inserting or moving a method
 * shifts the slots of those after it, and both sides must agree on them.
 */
#pragma once
// IServiceCours: the course service, in its slot order, with the records and the option set that
// travel with it. Every change the client side makes to courses is a call of this service, which
// checks the user's rights, opens one transaction per course, applies and publishes the change.
//
// Arrays are arrays of course numbers; week sets travel read-only; an out array receives the
// courses the service made or changed (the number of the course that carries a change made on
// part of its weeks, for instance), for the caller to go on with. An operation that answers
// nothing reports a refusal by raising a result exception; one on an array answers a result,
// which may be an IResultatOperationTableau that counts the articles treated.
//
//   IPtr<IServiceCours> s = DonnerServiceCours(base->ListeProxies());

#include "business/services/MobiliteCours.h"
#include "data/acces/ServiceRessource.h"
#include "domain/cours/Administre.h"
#include "domain/enums/Enumerations.h"
#include "domain/ressources/GenreDisponibilite.h"
#include "timetable/requetes/RequetesCours.h"
#include "values/temps/Domaine.h"

#include <cstdint>

namespace orv {

// The 1 given to TEnsembleEnum below matches the single enumerator here; keep the two in step when
// adding an option.
enum class TypeOptionOrdreCours : uint8_t { OOC_AutoriserCoursSansRessource };
// Empty: a course must be created with resources.
using TypeOptionsOrdreCours = TEnsembleEnum<TypeOptionOrdreCours, 1>;

// A change of the weeks in which courses exist. Initialiser: every week set and every set empty,
// every Boolean false, every number 0; callers initialise, then fill what they change.
struct TypeParamModifExistenceCours
{
    // Additions and removals are separate sets, so one record can shift a period: for potential
    // weeks 1 to 10, adding 11 and taking 1 asks for 2 to 11.
    TypeDomaine DPAAjouter;  // added to the potential weeks
    TypeDomaine DPAEnlever;  // taken from the potential weeks
    // Independent of the potential weeks above: filling one pair leaves the other pair empty.
    TypeDomaine DCAAjouter;  // added to the weeks of the course
    TypeDomaine DCAEnlever;  // taken from the weeks of the course
    bool RemplacementPeriode = false;
    int32_t NouvNbSeances = 0; // the new number of lessons
    // The course states in which the lock counts. It is empty after Initialiser, so a caller that
    // wants locks to count must name the states. Several methods of the service take the same kind
    // of set as an argument.
    TypeEnsembleEtatCours EtatsOuLeVerrouillageEstActifEnMono;
    bool PlacementSurJourFerie = false;
    uint32_t PlaceFutur = 0;
    bool OnForcePlacementCours = false;
    bool DeplacementDomaineAEnleverVersDomaineAJouter = false;
    TypeDomaine PeriodeAffichage;

    // Assigns a fresh record, so the member initialisers remain the one place where defaults are
    // written and a new field with an initialiser is reset too. Call it before reusing a record,
    // or the weeks and flags of the previous change go out with the next one.
    void Initialiser() { *this = TypeParamModifExistenceCours{}; }
};

// A change of the weeks of one resource in courses.
struct TypeParamModifDomaineRessource
{
    // The record does not name the resource: its number travels beside it in
    // ModifierDomaineRessourceTableau, so one record can serve for several resources.
    TypeDomaine DRCAAjouter;
    TypeDomaine DRCAEnlever;
    // Off by default like the next two flags; a caller that fills only the week sets asks for none
    // of these behaviours.
    bool CreerSiInexistante = false;
    bool AffecterPartiellement = false;
    bool RemplacementRessource = false;

    // Same reset as in TypeParamModifExistenceCours: call it before filling, never after, since it
    // wipes the whole record.
    void Initialiser() { *this = TypeParamModifDomaineRessource{}; }
};

// The counts of an availability change over several articles.
struct TypeReponseMultipleModificationDispo
{
    // The three counts separate the articles by outcome: of 5 articles, 3 treated in full, 1 in
    // part and 1 protected give 3, 1 and 1. The array operations on availabilities hand back the
    // same three counts as separate arguments.
    uint32_t NbArticlesTotalementTraites = 0;
    uint32_t NbArticlesTraitesPartiellement = 0;
    uint32_t NbArticlesProteges = 0;
};

// Abstract: every operation is pure virtual, so an implementation must supply them all. Operations
// named Tableau apply one value or one set of settings to all the courses given; courses that need
// different values need separate calls.
struct IServiceCours : virtual IInterface
{
    // Tells this interface from the others; no two interfaces may share an identifier.
    ORV_INTERFACE("{0B325C63-CA36-42AB-A33F-60A3514733AC}")
    // AListeDomaine: one week set per resource of AListeRessource, at the same position.
    virtual void Creer(uint32_t ANumeroMatiere, uint32_t ADuree, const TTableauNumeros& AListeRessource,
                       const TDomaineDynArray& AListeDomaine, bool AEstVariable, const TypeDomaine& ADomaineCours,
                       const TypeDomaine& ADomainePotentiel, int32_t ANombreSemaine, bool AEstMobile,
                       bool AEstCumulable, TypeOptionsOrdreCours AOptionOrdre, uint32_t& ANumeroCree) = 0;
    // The numbers of the copies come back in ATableauCoursDupliques; the array of originals is
    // read-only.
    virtual IPtr<IResultat> DupliquerTableau(const TTableauNumeros& ATableauCours,
                                             const TypeDomaine& ADomaineDeReference,
                                             TTableauNumeros& ATableauCoursDupliques,
                                             TypeOptionOperationTableau AOption) = 0;
    // Takes a single cursus, where ModifierCursus below takes a list to add and a list to remove
    // in one call.
    virtual void AffecterCursus(uint32_t ANumeroCours, uint32_t ANumeroCursus) = 0;
    // The two flags are independent, so the type and the placement properties of the model can be
    // applied together or separately.
    virtual void AppliquerModeleCours(uint32_t ANumeroCours, uint32_t ANumeroModeleCours, const TypeDomaine& ADomaine,
                                      bool AAppliquerType, bool AAppliquerProprietesPlacement) = 0;
    virtual void ModifierCursus(uint32_t ANumeroCours, const TTableauNumeros& ACursusAjoutes,
                                const TTableauNumeros& ACursusEnleves) = 0;
    // Both lists hold for every course of the array. There is no week set here and no array of
    // resulting courses.
    virtual IPtr<IResultat> ModifierCursusTableau(const TTableauNumeros& ATableauCours,
                                                  const TTableauNumeros& ACursusAjoutes,
                                                  const TTableauNumeros& ACursusEnleves,
                                                  TypeOptionOperationTableau AOption) = 0;
    // ADomaineTraitement bounds the change to some weeks, which is why ATableauCoursDest matters:
    // for course 12 on weeks 1 to 20 and a change on weeks 5 to 8, the change may be carried by
    // another course, whose number is found there. A caller that goes on with 12 could then miss
    // the changed weeks.
    virtual IPtr<IResultat> ModifierPonderationTableau(const TTableauNumeros& ATableauCours,
                                                       uint32_t ANumeroPonderation,
                                                       const TypeDomaine& ADomaineTraitement,
                                                       TTableauNumeros& ATableauCoursDest,
                                                       TypeOptionOperationTableau AOption) = 0;
    // Has exactly the parameters of ModifierPonderationTableau, so calling one for the other
    // compiles without a warning; only the method name tells the two weightings apart.
    virtual IPtr<IResultat> ModifierPonderationT2Tableau(const TTableauNumeros& ATableauCours,
                                                         uint32_t ANumeroPonderation,
                                                         const TypeDomaine& ADomaineTraitement,
                                                         TTableauNumeros& ATableauCoursDest,
                                                         TypeOptionOperationTableau AOption) = 0;
    virtual IPtr<IResultat> ModifierTypologieTableau(const TTableauNumeros& ATableauCours, uint32_t ANumeroTypologie,
                                                     const TypeDomaine& ADomaineTraitement,
                                                     TTableauNumeros& ATableauCoursDest,
                                                     TypeOptionOperationTableau AOption) = 0;
    // Same shape as ModifierTypologieTableau; a typology number passed here as a site would
    // compile as well.
    virtual IPtr<IResultat> ModifierSiteTableau(const TTableauNumeros& ATableauCours, uint32_t ANumeroSite,
                                                const TypeDomaine& ADomaineTraitement,
                                                TTableauNumeros& ATableauCoursDest,
                                                TypeOptionOperationTableau AOption) = 0;
    // AGenreAdministre says which kind of article ANumeroAdministre designates, so the two must be
    // chosen together. The number of the new protection is not handed back.
    virtual void CreerProtection(uint32_t ANumeroCours, TypeGenreAdministre AGenreAdministre,
                                 uint32_t ANumeroAdministre) = 0;
    // Expects the number of the protection itself, while the operations around it expect the
    // number of a course.
    virtual void SupprimerProtection(uint32_t ANumeroProtectionCours) = 0;
    // Works from the course number, for a caller that does not hold the numbers of the individual
    // protections.
    virtual void SupprimerLesProtections(uint32_t ANumeroCours) = 0;
    // Sets an access level on the course; it takes no protection number.
    virtual void ModifierProtection(uint32_t ANumeroCours, TypeProtectionAcces AProtection,
                                    uint32_t ANumeroCopieUtilisateur) = 0;
    virtual void MAJRelationsCoursPourPere(uint32_t ANumeroCours) = 0;
    virtual IPtr<IResultat> ModifierMemoTableau(const TTableauNumeros& ATableauCours, const QString& AMemo,
                                                const TypeDomaine& ADomaineTraitement,
                                                TTableauNumeros& ATableauCoursDest,
                                                TypeOptionOperationTableau AOption) = 0;
    // Takes no week set, so a change limited to some weeks must go through ModifierMatiere, one
    // course at a time.
    virtual IPtr<IResultat> ModifierMatiereTableauPere(const TTableauNumeros& ATableauCours, uint32_t ANumeroMatiere,
                                                       TypeOptionOperationTableau AOption) = 0;
    // ANumeroCoursDest is the counterpart, for a single course, of the destination array of the
    // Tableau operations.
    virtual void ModifierMatiere(uint32_t ANumeroCours, uint32_t ANumeroMatiere, const TypeDomaine& ADomaineTraitement,
                                 uint32_t& ANumeroCoursDest) = 0;
    // A single length is given for the whole array, whatever the previous lengths of the courses.
    virtual IPtr<IResultat> ModifierDureeTableau(const TTableauNumeros& ATableauCours, uint32_t ADuree, bool AParLeHaut,
                                                 bool AAutoriseSurIndisp, const TypeDomaine& ADomaineTraitement,
                                                 TTableauNumeros& ATableauCoursDest,
                                                 TypeOptionOperationTableau AOption) = 0;
    // Two week sets of the same type travel here, ADomaine and, further on, ADomaineTraitement;
    // exchanging them compiles. The two numbers handed back come before the inputs: first the
    // course that results, then the one left outside the placement. Both need variables of their
    // own, since each is a reference to write through.
    virtual void ModifierPlaceSurDomaine(uint32_t ANumeroCours, uint32_t& ANumeroCoursDest,
                                         uint32_t& ANumeroCoursHorsPlacement, uint32_t APlace, TypeEtatCours AEtat,
                                         const TypeDomaine& ADomaine, bool AForcerSurBleu, bool AForcerSurRouge,
                                         bool APlacementSurJourFerie,
                                         TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif,
                                         const TypeDomaine& ADomaineTraitement,
                                         bool ASupprimerCoursHorsFraction) = 0;
    // The set of states decides where a lock counts for this call; it is passed by value and so
    // cannot carry anything back.
    virtual IPtr<IResultat> DepositionnerTableau(const TTableauNumeros& ATableauCours,
                                                 TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif,
                                                 const TypeDomaine& ADomaineTraitement,
                                                 TTableauNumeros& ATableauCoursDest,
                                                 TypeOptionOperationTableau AOption) = 0;
    // Opposite of RendrePlacableTableau, with the same parameters. Neither takes weeks, and both
    // hand back courses to go on with.
    virtual IPtr<IResultat> RendreNonPlacableTableau(const TTableauNumeros& ATableauCours,
                                                     TTableauNumeros& ATableauCoursDest,
                                                     TypeOptionOperationTableau AOption) = 0;
    virtual IPtr<IResultat> RendrePlacableTableau(const TTableauNumeros& ATableauCours,
                                                  TTableauNumeros& ATableauCoursDest,
                                                  TypeOptionOperationTableau AOption) = 0;
    // Unlike the placement operations above, locking and unlocking hand back no course numbers:
    // the caller goes on with the array it gave.
    virtual IPtr<IResultat> VerrouillerTableau(const TTableauNumeros& ATableauCours,
                                               TypeOptionOperationTableau AOption) = 0;
    virtual IPtr<IResultat> DeverrouillerTableau(const TTableauNumeros& ATableauCours,
                                                 TypeOptionOperationTableau AOption) = 0;
    // Replaces one resource by one or several. The source and destination arrays are neighbours of
    // the same type: give two distinct variables, since a const reference does not keep the source
    // from changing if the destination is the same array.
    virtual IPtr<IResultat> RemplacerRessourcesPourTableau(const TTableauNumeros& ATableauCoursSource,
                                                           TTableauNumeros& ATableauCoursDest,
                                                           uint32_t ANumeroAncienneRessource,
                                                           const TTableauNumeros& ATableauNouvellesRessources,
                                                           const TypeDomaine& ADomaineTraitement,
                                                           bool AAffectationPartielle,
                                                           TypeOptionOperationTableau AOption) = 0;
    // Adds the resource for the given weeks only. No result comes back, so a caller must be ready
    // for an exception.
    virtual void AjouterRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource, const TypeDomaine& ADomaineAAjouter,
                                  bool AAffectationPartielle) = 0;
    // ADomaineASoustraire holds the weeks taken from the resource and ADomaineTraitement the weeks
    // treated; they are neighbours of one type, so their order at the call needs care.
    virtual void SoustraireRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource,
                                     const TypeDomaine& ADomaineASoustraire, const TypeDomaine& ADomaineTraitement,
                                     uint32_t ANumeroRelationCours, bool ARemplacementRess) = 0;
    // This and the three operations that follow take neither a week set nor a destination array:
    // they set one property on each course as a whole.
    virtual IPtr<IResultat> ModifierEffectifTableau(const TTableauNumeros& ATableauCours, uint32_t AEffectif,
                                                    TypeOptionOperationTableau AOption) = 0;
    virtual IPtr<IResultat> ModifierStatusExportLumerelTableau(const TTableauNumeros& ATableauCours,
                                                               TypeStatusExportationLumerel AStatusExportLumerel,
                                                               TypeOptionOperationTableau AOption) = 0;
    virtual IPtr<IResultat> ModifierRegroupementTableau(const TTableauNumeros& ATableauCours,
                                                        uint32_t ANumeroRegroupementCours,
                                                        TypeOptionOperationTableau AOption) = 0;
    virtual IPtr<IResultat> ModifierRespecterPausesTableau(const TTableauNumeros& ATableauCours, bool ARespecterPauses,
                                                           TypeOptionOperationTableau AOption) = 0;
    // The slot is a range of days combined with a range of places within the day: days 1 to 3 with
    // places 4 to 6 means those places on each of the three days. The four numbers are all
    // uint32_t, so an exchange compiles. AResultat brings back the outcome for this one course.
    virtual void AjouterUneDisponibilite(uint32_t ANumeroCours, TypeGenreDisponibilite AGenreDispo,
                                         const TypeDomaine& ADomaine, uint32_t APremierJour, uint32_t ADernierJour,
                                         uint32_t APlaceJourDebut, uint32_t APlaceJourFin,
                                         TypeResultatModificationDisponibilite& AResultat) = 0;
    // The three counts add to the returned result rather than replace it: they tell how far the
    // courses were treated, so a caller should read both.
    virtual IPtr<IResultat> AjouterUneDisponibiliteTableau(
        const TTableauNumeros& ATableauCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
        uint32_t APremierJour, uint32_t ADernierJour, uint32_t APlaceJourDebut, uint32_t APlaceJourFin,
        uint32_t& ANbTotalementTraites, uint32_t& ANbTraitesPartiellement, uint32_t& ANbProteges,
        TypeOptionOperationTableau AOption) = 0;
    // Takes one span from ADebut to AFin instead of days and places, and brings back no outcome.
    // The kind comes last here, but second in AjouterUneDisponibilite.
    virtual void AjouterDisponibilite(uint32_t ANumeroCours, uint32_t ADebut, uint32_t AFin,
                                      const TypeDomaine& ADomaine, TypeGenreDisponibilite AGenre) = 0;
    // Mirrors AjouterUneDisponibilite parameter for parameter, so the slot given to add an
    // availability can be given again to remove it.
    virtual void EnleverUneDisponibilite(uint32_t ANumeroCours, TypeGenreDisponibilite AGenreDispo,
                                         const TypeDomaine& ADomaine, uint32_t APremierJour, uint32_t ADernierJour,
                                         uint32_t APlaceJourDebut, uint32_t APlaceJourFin,
                                         TypeResultatModificationDisponibilite& AResultat) = 0;
    virtual IPtr<IResultat> EnleverUneDisponibiliteTableau(
        const TTableauNumeros& ATableauCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
        uint32_t APremierJour, uint32_t ADernierJour, uint32_t APlaceJourDebut, uint32_t APlaceJourFin,
        uint32_t& ANbTotalementTraites, uint32_t& ANbTraitesPartiellement, uint32_t& ANbProteges,
        TypeOptionOperationTableau AOption) = 0;
    // The removal that matches AjouterDisponibilite, with the same single span.
    virtual void EnleverDisponibilite(uint32_t ANumeroCours, uint32_t ADebut, uint32_t AFin,
                                      const TypeDomaine& ADomaine, TypeGenreDisponibilite AGenre) = 0;
    // Takes neither weeks nor places: everything of that kind on the course is concerned.
    virtual void SupprimerDisponibilitesDuGenre(uint32_t ANumeroCours, TypeGenreDisponibilite AGenre) = 0;
    // ADomaineTraitement limits the weeks concerned, but no destination array tells which courses
    // remain, so a caller that needs them must look them up again. AForcerLesDroits is an explicit
    // argument: each call site has to decide on it.
    virtual IPtr<IResultat> SupprimerTableau(const TTableauNumeros& ATableauCours, const TypeDomaine& ADomaineTraitement,
                                             bool AForcerLesDroits,
                                             TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActifEnMono,
                                             TypeOptionOperationTableau AOption) = 0;
    virtual IPtr<IResultat> CompacterTableau(const TTableauNumeros& ATableauCours, TTableauNumeros& ATableauCoursDest,
                                             TypeOptionOperationTableau AOption) = 0;
    // Works on one course yet answers a result, so the caller must read it as for an array. Two
    // numbers come back: for a course on weeks 1 to 10 split on weeks 3 to 5, the first is the
    // course inside the fraction and the second the course that keeps the rest.
    virtual IPtr<IResultat> Fractionner(uint32_t ANumeroCours, const TypeDomaine& ADomaineScission,
                                        uint32_t ANbSemainesScission, uint32_t& ANumeroCoursDansFraction,
                                        uint32_t& ANumeroCoursHorsFraction) = 0;
    virtual void AjouterGroupeDeSalles(uint32_t ANumeroCours, uint32_t ANumeroGroupeDeSalles,
                                       const TypeDomaine& ADomaine) = 0;
    // Mobility is an enumerated type here, but a plain Boolean in ModifierMobiliteTableau, which
    // also leaves the fractionable property out.
    virtual IPtr<IResultat> ModifierProprietesPlacementTableau(const TTableauNumeros& ATableauCours,
                                                               bool AFractionnable, TypeMobiliteCours AMobilite,
                                                               TypeOptionOperationTableau AOption) = 0;
    virtual IPtr<IResultat> ModifierMobiliteTableau(const TTableauNumeros& ATableauCours, bool AMobile,
                                                    TypeOptionOperationTableau AOption) = 0;
    // All the changes of weeks travel in one record, so every field counts, including those the
    // caller did not mean to use; hence the need to initialise it first.
    virtual IPtr<IResultat> ModifierDomainesTableau(const TTableauNumeros& ATableauCours,
                                                    const TypeParamModifExistenceCours& AParamModif,
                                                    TTableauNumeros& ATableauCoursDest,
                                                    TypeOptionOperationTableau AOption) = 0;
    // Hands back how many courses changed, not which ones.
    virtual IPtr<IResultat> ModifierDomaineRessourceTableau(const TTableauNumeros& ATableauCours,
                                                            uint32_t ANumeroRessource,
                                                            const TypeParamModifDomaineRessource& AParamModif,
                                                            uint32_t& ANbCoursModifies,
                                                            TypeOptionOperationTableau AOption) = 0;
    // ANumeroCree is the number that ModifierRelationCours and SupprimerRelationCours expect; a
    // caller that means to edit the relation later should keep it.
    virtual void CreerRelationCours(uint32_t ANumeroCours, uint32_t ANumeroRessource, const TypeDomaine& ADomaine,
                                    bool ATesterSiRessourceProtegee, uint32_t& ANumeroCree) = 0;
    // Takes one week set, with no separate additions and removals.
    virtual void ModifierRelationCours(uint32_t ANumeroRelationCours, const TypeDomaine& ADomaine) = 0;
    // AAussiLesFils extends the removal to the child relations.
    virtual void SupprimerRelationCours(uint32_t ANumeroRelationCours, bool AAussiLesFils) = 0;
    // Finds the relation by course and resource, for a caller without its number.
    virtual void SupprimerRelationCoursPourRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource) = 0;
    // The simple courses are gathered under a new parent course, whose number comes back in
    // ANumeroCree.
    virtual void RegrouperCoursSimpleDansCoursPere(const TTableauNumeros& ATableauCours, bool AEstVariable,
                                                   bool AEstMobile, bool AEstCumulable, uint32_t& ANumeroCree) = 0;
    virtual void RegrouperSimpleOuFilsDansPere(const TTableauNumeros& ATableauCours, uint32_t& ANumeroPere) = 0;
    // Raises on refusal, while the array form below answers a result; moving a caller from one to
    // the other means changing how it handles errors.
    virtual void ModifierAppelOblig(uint32_t ANumeroCours, bool AAppelOblig) = 0;
    virtual IPtr<IResultat> ModifierAppelObligTableau(const TTableauNumeros& ATableauCours, bool AAppelOblig,
                                                      TypeOptionOperationTableau AOption) = 0;
    // The two numbers handed back follow the order of the two courses given. A permutation limited
    // to ADomaine may leave other courses carrying the exchanged weeks, so go on with these
    // numbers.
    virtual void Permuter(uint32_t ANumeroCours, uint32_t ANumeroCours2, const TypeDomaine& ADomaine,
                          TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif, uint32_t& ANumeroCoursPermuter1,
                          uint32_t& ANumeroCoursPermuter2) = 0;
};

// The template argument is what selects the service in the list; the function adds no check or
// cache of its own.
inline IPtr<IServiceCours> DonnerServiceCours(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceCours>(AListe);
}

} // namespace orv
