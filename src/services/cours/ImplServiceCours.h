#pragma once
// TServiceCours: the server side of the course service. It registers the course service in the
// base's list once (a second course service over the same list leaves the first registration in
// place) and writes each operation in the shapes of OperationCours.h, one source file per group
// of operations (ProtectionsCours.cpp, ProprietesCours.cpp, ...); this file's own source only
// registers the service and keeps the collaborators handed in (course editing, the solver's
// place evaluation, the rules of placement properties, the grouping deletion).
//
//   (void)CreerPartage<TServiceCours>(liste, netBase, base);
//   IPtr<IServiceCours> s = DonnerServiceCours(liste);
//
// Threads: the user-interface thread, one call at a time.
//
// The course service:
// `TServiceCours` is one class whose operations live in one source file per group
// (`ProtectionsCours.cpp`, `ProprietesCours.cpp`, `RelationsCours.cpp`, `RessourcesCours.cpp`,
// `DomaineRessourceCours.cpp`, `DomainesCours.cpp`, `SuppressionCours.cpp`,
// `FractionnementCours.cpp`, `CreationCours.cpp`, `DuplicationCours.cpp`, `CursusCours.cpp`,
// `ValeursCours.cpp`, `EffectifsCours.cpp`, `DisponibilitesCours.cpp`, `PoseCours.cpp`,
// `EtatsCours.cpp`, `ProprietesPlacementCours.cpp`); `ImplServiceCours.cpp` only registers the
// service and keeps the collaborators handed in. Routines several groups share sit in their own
// files: the change of a value on the processed weeks (`SemainesTraitees.h`, taking the setter),
// the memo writes (`EcritureMemoCours.h`), the compaction and the rebuilding of a parent
// (`CompactageCours.h`), the links carried from one course to another (`ReportsCours.h`), the
// compacting lock held for a block (`VerrouCompactage.h`).
//
// - **Course editing is handed in.** What the service asks of course editing (whether the user may
//   add or remove a resource, on which weeks a resource is free for a course) is the narrow
//   interface `IEditionCours`; `DefinirEditionCours` hands one in, and without one the defaults of
//   `EditionCoursParDefaut.h` answer from the protections and from the other placed courses of the
//   resource. Tests hand a fake (`services/testing/EnvironnementServiceCoursEssai.h`). The same
//   interface runs course editing's check of a course's group relations after the weeks of a group,
//   class, TD or option changed in it; the default does nothing, the check living on the editing
//   floor above.
//
// - **Failed courses are reported.** The room replacement records a course whose change fails as a
//   failed element under the course's number (with its result), the passes still counted as
//   successes under the new resources' numbers; a course without the old resource is skipped
//   silently. A refused child inside its parent's whole deletion fails the parent's deletion with
//   the child's result, instead of leaving an orphan; the deletion of a relation with its children's
//   goes or stays as one transaction.
//
// - **Merging keeps a lock.** A merged course that was locked leaves the course it merges into
//   locked (its state is read before it is set down).
//
// - **A fixed family loses weeks on every child** when weeks are taken away from it; a lesson count
//   applies to its first child.
//
// - **Week changes place the course again.** `ModifierDomainesTableau` takes a placed course off
//   when it loses or gains course weeks or lessons, changes it, puts it back at its old place on the
//   weeks it keeps and places it on the weeks it gains (at its old place or at the place asked)
//   where the place evaluation finds them neither blocked nor public holidays, unless the order
//   forces the placement. The relations follow the added weeks where their resources are free; a
//   mobile child passes the weeks it gains or loses to its siblings' potential weeks.
//
// - **The solver's evaluation and the placement rules are handed in.** The drop of a course
//   (`ModifierPlaceSurDomaine`) and the placement of added weeks ask `IEvaluationPlacement`
//   (`EvaluationPlacement.h`: the impossible, blocking and public-holiday weeks of one place) — the
//   solver's own evaluation by default, a fake in tests
//   (`services/testing/EvaluationPlacementEssai.h`). The solver's evaluation keeps its place values
//   and diagnosis of the week from one drop to the next (cleared for each), since allocating them
//   for each drop cost more than the evaluation in a small base. Which mobilities a course may take
//   is `IReglesProprietesPlacement` (`ReglesProprietesPlacement.h`), without restriction until the
//   rules' owner hands its own. The deletion of a grouping its last course leaves is a function
//   handed in (`DefinirSuppressionRegroupement`); by default the grouping is deleted from its table
//   when no course carries it.
//
// - **Every value change is one transaction per element, and refusals reach the caller.** The cursus
//   links (`AffecterCursus`, `ModifierCursus`), the break rule of each course of an array with its
//   children, a course type with the compulsory call it sets: each runs in a transaction of its own,
//   so a failure leaves nothing half changed. A course template is applied in one transaction and
//   its refusal is raised after the rollback. A direct availability whose addition is refused
//   raises.
//
// - **Every change of a course needs the right to modify courses.** The cursus links, the break rule
//   and the swap of two courses check it too, as the other operations do, rather than change courses
//   for a user who may not.
//
// - **A swap is named as a change of access rights.** `Permuter` opens and reports its courses under
//   `TO_CoursDroitsAcces`, not `TO_CoursPermutation`, whose label is the unknown operation's.
//
// - **Relations carried in a merge are the union.** When two children merge, or when a fixed family
//   becomes mobile and each child takes its siblings' relations, the receiving relation is written
//   as the union of the weeks, not clipped to the receiving course's weeks (which may not hold the
//   other's yet).
//
// - **A deleted course refuses its booking requests first.** `DetruireCours` refuses the course's
//   requests through the booking-request service of the base's list before it takes anything of the
//   course away, so that the snapshot each request keeps describes the course as it stood; without
//   that service, or when a request cannot be refused, the course stays ("Suppression impossible")
//   and the deletion's transaction takes the refusals back. Compaction and splitting move the
//   requests to the course that carries them, so they never refuse them.
//
// - **Calls follow their course.** Until the call service lands, the course service moves, copies
//   and deletes a course's calls in their table itself.
//
// The data services of the timetable base:
// The course operations have their own array shape (`services/cours/OperationCours.h`) beside the
// one of `services/base`: each element runs in its own transaction, so under `OOT_AnnulerSiErreur`
// the elements done before the failure stay done (no enclosing transaction), and the out array
// receives each element's destination (its own number for a failed element), cleaned of the courses
// deleted on the way. Services whose operations name no user operation (templates, weightings) pass
// `TO_OperationNulle`. The tracking extension (`ISuiviOperationsCours`) is handed to the course
// service, none by default. Deleting a course template runs in one transaction and a refusal
// reaches the caller (a failed element in `SupprimerTableau`), so a template the base keeps also
// keeps its rights. A weighting still named by a course template is kept by the table's references
// (the deletion fails) rather than left dangling.

#include "business/services/ServiceCours.h"
#include "services/base/ServiceDonnee.h"

#include <functional>
#include <set>
#include <vector>

namespace orv {

struct IEditionCours;
struct IEditionResultatOperationTableau;
struct IEvaluationPlacement;
struct IReglesProprietesPlacement;
struct ISuiviOperationsCours;
struct TypeValeurCours;

class TServiceCours : public TServiceDonnee, public virtual IServiceCours
{
public:
    // ASuivi: the tracking extension told of each operation done, none for nobody.
    TServiceCours(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXi* ABaseXi,
                  IPtr<ISourceDroitsUtilisateur> ADroits = {}, IPtr<ISuiviOperationsCours> ASuivi = {});
    ~TServiceCours() override;
    ORV_INTERFACES(TServiceDonnee, IServiceCours)

    void Creer(uint32_t ANumeroMatiere, uint32_t ADuree, const TTableauNumeros& AListeRessource, const TDomaineDynArray& AListeDomaine, bool AEstVariable, const TypeDomaine& ADomaineCours, const TypeDomaine& ADomainePotentiel, int32_t ANombreSemaine, bool AEstMobile, bool AEstCumulable, TypeOptionsOrdreCours AOptionOrdre, uint32_t& ANumeroCree) override;
    IPtr<IResultat> DupliquerTableau(const TTableauNumeros& ATableauCours, const TypeDomaine& ADomaineDeReference, TTableauNumeros& ATableauCoursDupliques, TypeOptionOperationTableau AOption) override;
    void AffecterCursus(uint32_t ANumeroCours, uint32_t ANumeroCursus) override;
    void AppliquerModeleCours(uint32_t ANumeroCours, uint32_t ANumeroModeleCours, const TypeDomaine& ADomaine, bool AAppliquerType, bool AAppliquerProprietesPlacement) override;
    void ModifierCursus(uint32_t ANumeroCours, const TTableauNumeros& ACursusAjoutes, const TTableauNumeros& ACursusEnleves) override;
    IPtr<IResultat> ModifierCursusTableau(const TTableauNumeros& ATableauCours, const TTableauNumeros& ACursusAjoutes, const TTableauNumeros& ACursusEnleves, TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> ModifierPonderationTableau(const TTableauNumeros& ATableauCours, uint32_t ANumeroPonderation, const TypeDomaine& ADomaineTraitement, TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> ModifierPonderationT2Tableau(const TTableauNumeros& ATableauCours, uint32_t ANumeroPonderation, const TypeDomaine& ADomaineTraitement, TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> ModifierTypologieTableau(const TTableauNumeros& ATableauCours, uint32_t ANumeroTypologie, const TypeDomaine& ADomaineTraitement, TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> ModifierSiteTableau(const TTableauNumeros& ATableauCours, uint32_t ANumeroSite, const TypeDomaine& ADomaineTraitement, TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption) override;
    void CreerProtection(uint32_t ANumeroCours, TypeGenreAdministre AGenreAdministre, uint32_t ANumeroAdministre) override;
    void SupprimerProtection(uint32_t ANumeroProtectionCours) override;
    void SupprimerLesProtections(uint32_t ANumeroCours) override;
    void ModifierProtection(uint32_t ANumeroCours, TypeProtectionAcces AProtection, uint32_t ANumeroCopieUtilisateur) override;
    void MAJRelationsCoursPourPere(uint32_t ANumeroCours) override;
    IPtr<IResultat> ModifierMemoTableau(const TTableauNumeros& ATableauCours, const QString& AMemo, const TypeDomaine& ADomaineTraitement, TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> ModifierMatiereTableauPere(const TTableauNumeros& ATableauCours, uint32_t ANumeroMatiere, TypeOptionOperationTableau AOption) override;
    void ModifierMatiere(uint32_t ANumeroCours, uint32_t ANumeroMatiere, const TypeDomaine& ADomaineTraitement, uint32_t& ANumeroCoursDest) override;
    IPtr<IResultat> ModifierDureeTableau(const TTableauNumeros& ATableauCours, uint32_t ADuree, bool AParLeHaut, bool AAutoriseSurIndisp, const TypeDomaine& ADomaineTraitement, TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption) override;
    void ModifierPlaceSurDomaine(uint32_t ANumeroCours, uint32_t& ANumeroCoursDest, uint32_t& ANumeroCoursHorsPlacement, uint32_t APlace, TypeEtatCours AEtat, const TypeDomaine& ADomaine, bool AForcerSurBleu, bool AForcerSurRouge, bool APlacementSurJourFerie, TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif, const TypeDomaine& ADomaineTraitement, bool ASupprimerCoursHorsFraction) override;
    IPtr<IResultat> DepositionnerTableau(const TTableauNumeros& ATableauCours, TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif, const TypeDomaine& ADomaineTraitement, TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> RendreNonPlacableTableau(const TTableauNumeros& ATableauCours, TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> RendrePlacableTableau(const TTableauNumeros& ATableauCours, TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> VerrouillerTableau(const TTableauNumeros& ATableauCours, TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> DeverrouillerTableau(const TTableauNumeros& ATableauCours, TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> RemplacerRessourcesPourTableau(const TTableauNumeros& ATableauCoursSource, TTableauNumeros& ATableauCoursDest, uint32_t ANumeroAncienneRessource, const TTableauNumeros& ATableauNouvellesRessources, const TypeDomaine& ADomaineTraitement, bool AAffectationPartielle, TypeOptionOperationTableau AOption) override;
    void AjouterRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource, const TypeDomaine& ADomaineAAjouter, bool AAffectationPartielle) override;
    void SoustraireRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource, const TypeDomaine& ADomaineASoustraire, const TypeDomaine& ADomaineTraitement, uint32_t ANumeroRelationCours, bool ARemplacementRess) override;
    IPtr<IResultat> ModifierEffectifTableau(const TTableauNumeros& ATableauCours, uint32_t AEffectif, TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> ModifierStatusExportLumerelTableau(const TTableauNumeros& ATableauCours, TypeStatusExportationLumerel AStatusExportLumerel, TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> ModifierRegroupementTableau(const TTableauNumeros& ATableauCours, uint32_t ANumeroRegroupementCours, TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> ModifierRespecterPausesTableau(const TTableauNumeros& ATableauCours, bool ARespecterPauses, TypeOptionOperationTableau AOption) override;
    void AjouterUneDisponibilite(uint32_t ANumeroCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, uint32_t APremierJour, uint32_t ADernierJour, uint32_t APlaceJourDebut, uint32_t APlaceJourFin, TypeResultatModificationDisponibilite& AResultat) override;
    IPtr<IResultat> AjouterUneDisponibiliteTableau( const TTableauNumeros& ATableauCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, uint32_t APremierJour, uint32_t ADernierJour, uint32_t APlaceJourDebut, uint32_t APlaceJourFin, uint32_t& ANbTotalementTraites, uint32_t& ANbTraitesPartiellement, uint32_t& ANbProteges, TypeOptionOperationTableau AOption) override;
    void AjouterDisponibilite(uint32_t ANumeroCours, uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine, TypeGenreDisponibilite AGenre) override;
    void EnleverUneDisponibilite(uint32_t ANumeroCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, uint32_t APremierJour, uint32_t ADernierJour, uint32_t APlaceJourDebut, uint32_t APlaceJourFin, TypeResultatModificationDisponibilite& AResultat) override;
    IPtr<IResultat> EnleverUneDisponibiliteTableau( const TTableauNumeros& ATableauCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, uint32_t APremierJour, uint32_t ADernierJour, uint32_t APlaceJourDebut, uint32_t APlaceJourFin, uint32_t& ANbTotalementTraites, uint32_t& ANbTraitesPartiellement, uint32_t& ANbProteges, TypeOptionOperationTableau AOption) override;
    void EnleverDisponibilite(uint32_t ANumeroCours, uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine, TypeGenreDisponibilite AGenre) override;
    void SupprimerDisponibilitesDuGenre(uint32_t ANumeroCours, TypeGenreDisponibilite AGenre) override;
    IPtr<IResultat> SupprimerTableau(const TTableauNumeros& ATableauCours, const TypeDomaine& ADomaineTraitement, bool AForcerLesDroits, TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActifEnMono, TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> CompacterTableau(const TTableauNumeros& ATableauCours, TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> Fractionner(uint32_t ANumeroCours, const TypeDomaine& ADomaineScission, uint32_t ANbSemainesScission, uint32_t& ANumeroCoursDansFraction, uint32_t& ANumeroCoursHorsFraction) override;
    void AjouterGroupeDeSalles(uint32_t ANumeroCours, uint32_t ANumeroGroupeDeSalles, const TypeDomaine& ADomaine) override;
    IPtr<IResultat> ModifierProprietesPlacementTableau(const TTableauNumeros& ATableauCours, bool AFractionnable, TypeMobiliteCours AMobilite, TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> ModifierMobiliteTableau(const TTableauNumeros& ATableauCours, bool AMobile, TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> ModifierDomainesTableau(const TTableauNumeros& ATableauCours, const TypeParamModifExistenceCours& AParamModif, TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> ModifierDomaineRessourceTableau(const TTableauNumeros& ATableauCours, uint32_t ANumeroRessource, const TypeParamModifDomaineRessource& AParamModif, uint32_t& ANbCoursModifies, TypeOptionOperationTableau AOption) override;
    void CreerRelationCours(uint32_t ANumeroCours, uint32_t ANumeroRessource, const TypeDomaine& ADomaine, bool ATesterSiRessourceProtegee, uint32_t& ANumeroCree) override;
    void ModifierRelationCours(uint32_t ANumeroRelationCours, const TypeDomaine& ADomaine) override;
    void SupprimerRelationCours(uint32_t ANumeroRelationCours, bool AAussiLesFils) override;
    void SupprimerRelationCoursPourRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource) override;
    void RegrouperCoursSimpleDansCoursPere(const TTableauNumeros& ATableauCours, bool AEstVariable, bool AEstMobile, bool AEstCumulable, uint32_t& ANumeroCree) override;
    void RegrouperSimpleOuFilsDansPere(const TTableauNumeros& ATableauCours, uint32_t& ANumeroPere) override;
    void ModifierAppelOblig(uint32_t ANumeroCours, bool AAppelOblig) override;
    IPtr<IResultat> ModifierAppelObligTableau(const TTableauNumeros& ATableauCours, bool AAppelOblig, TypeOptionOperationTableau AOption) override;
    void Permuter(uint32_t ANumeroCours, uint32_t ANumeroCours2, const TypeDomaine& ADomaine, TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif, uint32_t& ANumeroCoursPermuter1, uint32_t& ANumeroCoursPermuter2) override;

    // Course editing's answers (EditionCours.h); none: the defaults of EditionCoursParDefaut.h.
    void DefinirEditionCours(IPtr<IEditionCours> AEdition);
    IEditionCours& EditionCours();

    // The solver's evaluation of a place before a drop (EvaluationPlacement.h); none: the
    // solver's own.
    void DefinirEvaluationPlacement(IPtr<IEvaluationPlacement> AEvaluation);
    IEvaluationPlacement& EvaluationPlacement();

    // The rules of the placement properties (ReglesProprietesPlacement.h); none: no restriction.
    void DefinirReglesProprietesPlacement(IPtr<IReglesProprietesPlacement> ARegles);
    IReglesProprietesPlacement& ReglesProprietesPlacement();

    // The deletion of a course grouping its last course leaves (the grouping service's
    // Supprimer); none: the grouping is deleted from its table when no course carries it.
    void DefinirSuppressionRegroupement(std::function<void(uint32_t)> ASupprimer);

    // For the routines the operations share (CompactageCours.h): the family's reasons to stay
    // apart, stored on each of its courses.
    void MettreAJourCompactabiliteFamille(uint32_t ANumeroCours) { MettreAJourCompactabilite(ANumeroCours); }
    // Removes the course article and everything tied to it (family and curriculum links,
    // relations, parent links, availabilities, protections, memo, calls) after refusing its
    // booking requests through the booking-request service of the base's list; when that
    // service is missing or cannot refuse one, "Suppression impossible" (SuppressionCours.cpp).
    void DetruireCours(uint32_t ACours, bool AAussiLesFils);

protected:
    void DefinirProxies() override;

    ISuiviOperationsCours* Suivi() const { return FSuivi.get(); }

private:
    // The relations of the course with the resource, in rank order.
    std::vector<uint32_t> RelationsCoursRessource(uint32_t ACours, uint32_t ARessource);
    // An empty article of the resources table is refused, as is a missing resource.
    void VerifierRessourceNonVide(uint32_t ARessource);
    // The parent's relations with the resource, rank by rank, as the union of its children's.
    void MettreAJourRelationsPereAvecRessource(uint32_t APere, uint32_t ARessource);
    // ModifierRelationCours without the parent's relations brought up to date after it: for a
    // caller that changes several relations of one child and then updates the parent once.
    // The relation's course when it is a child, else 0.
    uint32_t ModifierRelationCoursSansPere(uint32_t ANumeroRelationCours, const TypeDomaine& ADomaine);
    // The potential weeks of the course, of its parent for a child.
    TypeDomaine SemainesPotentiellesDeReference(uint32_t ACours);
    // The resource's weeks in one simple or child course changed as ordered; false when nothing
    // of the order can be done (DomaineRessourceCours.cpp).
    bool ModifierDomaineRessourceCourant(uint32_t ACours, uint32_t ARessource, TypeParamModifDomaineRessource AParam);
    // The order restricted to what the user may do, to the potential weeks outside the locked
    // ones and to the weeks the resource is free on; false when nothing is left to do.
    bool PreparerDomainesRessource(uint32_t ACours, uint32_t ARessource, TypeParamModifDomaineRessource& AParam);
    // The resources an order on ARessource changes: a group's members, then the group; else itself.
    std::vector<uint32_t> RessourcesTraitees(uint32_t ARessource);
    // The prepared order applied to one of them (ALiee: a member following its group).
    bool ModifierDomaineRessourceTraitee(uint32_t ACours, uint32_t ARessource, const TypeParamModifDomaineRessource& AParam, bool ALiee);
    // The order applied to the course (to each child of a parent), then the parent's relations
    // brought up to date; a child that cannot take it refuses the whole change.
    void AppliquerModificationRessource(uint32_t ACours, uint32_t ARessource, const TypeParamModifDomaineRessource& AParam);
    // The weeks of a course changed as ordered; the course the change ends in
    // (DomainesCours.cpp).
    uint32_t ModifierExistenceCours(uint32_t ACours, const TypeParamModifExistenceCours& AOrdre);
    // AAvecNombre: the order's number of lessons applies to this course too.
    void AppliquerModificationExistence(uint32_t ACours, const TypeParamModifExistenceCours& AOrdre, bool AAvecNombre);
    // One relation of the course following the order: the weeks the course gains where the
    // resource is free, less the weeks it loses (AdaptationRelationsCours.cpp).
    void AdapterRelationCours(uint32_t ACours, uint32_t ARelation, const TypeParamModifExistenceCours& AOrdre);
    // The weeks in which the course already holds as many rooms of the room's group (of the
    // room itself outside any group) as the group stands for; none for a group of one room.
    TypeDomaine SemainesSallesCompletes(uint32_t ACours, uint32_t ASalle);
    // The course's first relation with a group holding the class, TD or option loses the weeks;
    // false when the course has no such relation.
    bool AdapterRelationsFils(uint32_t ACours, uint32_t ARessource, const TypeDomaine& ARetirees);
    // A mobile child's gained and lost weeks passed to its siblings' potential weeks; the parent
    // recomputed.
    void PasserSemainesAuxFreres(uint32_t AFils, const TypeParamModifExistenceCours& AOrdre);
    // A course taken off by a change of its weeks put back at its old place on the weeks it
    // keeps, and placed on the weeks it gains; the course it ends in.
    uint32_t ReposerCours(uint32_t ACours, const TypeCours& AAvant, TypeDomaine AReposer,
                          const TypeParamModifExistenceCours& AOrdre);
    // The parent's weeks and lessons as its children's union and sum, its relations following.
    void RecalculerDomainesPere(uint32_t APere);
    // Deletes the course, or takes the processed weeks away from it when it lives outside them
    // too; a refusal is the result, changes kept or undone with it (SuppressionCours.cpp).
    IPtr<IResultat> SupprimerCours(uint32_t ACours, TypeDomaine ADomaineTraitement, bool ASousPere,
                                   TypeEnsembleEtatCours AEtats, bool AForcerLesDroits);

    // One of the weightings, the type or the site set to AV on the course on the processed weeks
    // (on each child of a parent), in a transaction of its own; the course it ends in
    // (ValeursCours.cpp). AApres(n), when given, runs after each element's change in its
    // transaction.
    uint32_t ModifierValeurCours(uint32_t ACours, const TypeValeurCours& AValeur, uint32_t AV,
                                 const TypeDomaine& ASemaines);
    IPtr<IResultat> ModifierValeurTableau(const TTableauNumeros& ATableauCours, const TypeValeurCours& AValeur,
                                          uint32_t AV, const TypeDomaine& ASemaines, TTableauNumeros& ATableauCoursDest,
                                          TypeOptionOperationTableau AOption,
                                          const std::function<void(uint32_t)>& AApres);

    // The rectangle added to or taken from the availability records of the course (of its parent
    // for a child), with the right, protection and free-weeks checks (DisponibilitesCours.cpp).
    void ChangerRectangleDisponibilite(uint32_t ANumeroCours, TypeGenreDisponibilite AGenre, const TypeDomaine& ASemaines,
                                       const TypeRectanglePlaces& ARectangle, bool AAjouter,
                                       TypeResultatModificationDisponibilite& AResultat);
    IPtr<IResultat> ChangerRectangleDisponibiliteTableau(const TTableauNumeros& ATableauCours, TypeGenreDisponibilite AGenre,
                                                         const TypeDomaine& ASemaines, const TypeRectanglePlaces& ARectangle,
                                                         bool AAjouter, uint32_t& ANbTotalementTraites,
                                                         uint32_t& ANbTraitesPartiellement, uint32_t& ANbProteges,
                                                         TypeOptionOperationTableau AOption);
    // The states of the courses of the array changed from one of ARequis to ANouveau (on each
    // child of a parent); with an out array each course is compacted at once, without one the
    // families are compacted after the loop (EtatsCours.cpp).
    IPtr<IResultat> ChangerEtatTableau(const TTableauNumeros& ATableauCours, TypeOperationUtilisateur ACode,
                                       const std::set<TypeEtatCours>& ARequis, TypeEtatCours ANouveau,
                                       TTableauNumeros* ATableauCoursDest, TypeOptionOperationTableau AOption);
    // One course of DepositionnerTableau taken off the grid on the weeks (each child of a
    // parent); a course whose weeks miss them gives back "inefficace sur le domaine".
    IPtr<IResultat> DepositionnerCours(uint32_t ACours, TypeEnsembleEtatCours AEtats, const TypeDomaine& ASemaines,
                                       uint32_t& ADestination);
    IPtr<IResultat> DeposerCoursSurSemaines(uint32_t ACours, TypeEnsembleEtatCours AEtats, const TypeDomaine& ASemaines,
                                            uint32_t& ADestination);
    // The placement properties of one course in a transaction of its own; the course it ends in
    // (ProprietesPlacementCours.cpp). The steps run inside it: the splittability, the mobility
    // (the relations of a family shared or restricted, the family's weeks recomputed), and the
    // mobile flag alone.
    uint32_t ModifierProprietesPlacementCours(uint32_t ACours, bool AFractionnable, TypeMobiliteCours AMobilite);
    uint32_t ModifierFractionnementCours(uint32_t ACours, bool AFractionnable);
    uint32_t ModifierMobiliteCours(uint32_t ACours, TypeMobiliteCours AMobilite);
    void ModifierMobiliteBooleen(uint32_t ACours, bool AMobile);
    // Deletes the grouping a course has just left; refused while a course still carries it.
    void SupprimerRegroupementQuitte(uint32_t ARegroupement);

    // The relations of ADestination replaced by ASource's on the weeks (DuplicationCours.cpp).
    void RecopierRelationsCours(uint32_t ASource, uint32_t ADestination, bool ATester, const TypeDomaine& ASemaines);
    // The copy of the course on the reference weeks (under APere for a child), 0 for none.
    uint32_t DupliquerCours(uint32_t ASource, const TypeDomaine& AReference, uint32_t APere);
    // The link of a child to its parent; both must exist (CreationCours.cpp).
    uint32_t CreerRelationParenteCours(uint32_t APere, uint32_t AFils);
    // A new child of APere copied from ASource less the weeks and lessons given, with its
    // relations, memo, availabilities, curriculum, calls and family links (FractionnementCours.cpp).
    uint32_t CreerCoursFraction(uint32_t ASource, uint32_t APere, const TypeDomaine& ASemainesRetirees,
                                uint32_t ASeancesRetirees);

    // One pass of the replacement over the courses: each course in its own transaction, a
    // failed one recorded in the collector under its number; the courses they end in, once and
    // ascending, in ADest.
    void PasseRemplacement(const TTableauNumeros& ACours, uint32_t AAncienne, uint32_t ANouvelle,
                           const TypeDomaine& ADomaineTraitement, bool AAffectationPartielle,
                           IEditionResultatOperationTableau& ACollecteur, TypeOptionOperationTableau AOption,
                           TTableauNumeros& ADest);

    IPtr<ISuiviOperationsCours> FSuivi;
    IPtr<IEditionCours> FEdition;
    std::function<void(uint32_t)> FSupprimerRegroupement;
    IPtr<IEvaluationPlacement> FEvaluation;
    IPtr<IReglesProprietesPlacement> FRegles;
};

} // namespace orv
