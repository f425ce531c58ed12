// IServiceCours: its operations in slot order, the calling side's class that relays them, and the
// bindings of its parameters that hold article numbers.

#include "services/liaisons/LiaisonsServices.h"

#include "business/services/ServiceCours.h"
#include "data/proxies/ConcentrateurServiceInvocable.h"
#include "data/proxies/ProxyAutoServiceInvocable.h"
#include "domain/cours/Cours.h"
#include "domain/cours/ModeleCours.h"
#include "domain/cours/ProtectionCours.h"
#include "domain/cours/RelationCours.h"
#include "domain/cursus/Cursus.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/RegroupementCours.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/Site.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

// Turns calls on the course service into operations that a generic proxy can carry. The relaying
// class hands a call to Relayer with the matching interface method; the operation table repeats
// those methods with their parameter names and marks the results; the binding function attaches
// article tables to parameters that hold numbers. The overrides and the table run in the same
// order, and a parameter must be spelled identically in the table and in the bindings. The table
// is built once and shared, while the bindings belong to one proxy over one base.
class TConcentrateurServiceCours : public TConcentrateurServiceInvocable, public virtual IServiceCours
{
public:
    using TConcentrateurServiceInvocable::TConcentrateurServiceInvocable;
    ORV_INTERFACES(TConcentrateurServiceInvocable, IServiceCours)
    void Creer(uint32_t ANumeroMatiere, uint32_t ADuree, const TTableauNumeros& AListeRessource, const TDomaineDynArray& AListeDomaine, bool AEstVariable, const TypeDomaine& ADomaineCours, const TypeDomaine& ADomainePotentiel, int32_t ANombreSemaine, bool AEstMobile, bool AEstCumulable, TypeOptionsOrdreCours AOptionOrdre, uint32_t& ANumeroCree) override { Relayer(&IServiceCours::Creer, ANumeroMatiere, ADuree, AListeRessource, AListeDomaine, AEstVariable, ADomaineCours, ADomainePotentiel, ANombreSemaine, AEstMobile, AEstCumulable, AOptionOrdre, ANumeroCree); }
    // Two results leave by different ways: the numbers of the copies through
    // ATableauCoursDupliques, which is the caller's own table, and the IResultat as the return
    // value. AOption comes after the output table, so outputs are not always last in the argument
    // list.
    IPtr<IResultat> DupliquerTableau(const TTableauNumeros& ATableauCours, const TypeDomaine& ADomaineDeReference, TTableauNumeros& ATableauCoursDupliques, TypeOptionOperationTableau AOption) override { return Relayer(&IServiceCours::DupliquerTableau, ATableauCours, ADomaineDeReference, ATableauCoursDupliques, AOption); }
    void AffecterCursus(uint32_t ANumeroCours, uint32_t ANumeroCursus) override { Relayer(&IServiceCours::AffecterCursus, ANumeroCours, ANumeroCursus); }
    // The two bools are neighbours, so exchanging AAppliquerType and AAppliquerProprietesPlacement
    // would still compile and would swap the caller's two choices.
    void AppliquerModeleCours(uint32_t ANumeroCours, uint32_t ANumeroModeleCours, const TypeDomaine& ADomaine, bool AAppliquerType, bool AAppliquerProprietesPlacement) override { Relayer(&IServiceCours::AppliquerModeleCours, ANumeroCours, ANumeroModeleCours, ADomaine, AAppliquerType, AAppliquerProprietesPlacement); }
    // Additions and removals travel as two tables of the same type, so one call can carry both.
    // Position alone tells them apart: with {4, 5} followed by {7}, cursus 4 and 5 are to be added
    // and 7 taken off.
    void ModifierCursus(uint32_t ANumeroCours, const TTableauNumeros& ACursusAjoutes, const TTableauNumeros& ACursusEnleves) override { Relayer(&IServiceCours::ModifierCursus, ANumeroCours, ACursusAjoutes, ACursusEnleves); }
    IPtr<IResultat> ModifierCursusTableau(const TTableauNumeros& ATableauCours, const TTableauNumeros& ACursusAjoutes, const TTableauNumeros& ACursusEnleves, TypeOptionOperationTableau AOption) override { return Relayer(&IServiceCours::ModifierCursusTableau, ATableauCours, ACursusAjoutes, ACursusEnleves, AOption); }
    // ATableauCours is const and stays as the caller gave it; course numbers resulting from the
    // operation come back in the separate ATableauCoursDest. A caller that goes on working with
    // the courses should look at that second table and not assume the input still tells the whole
    // story.
    IPtr<IResultat> ModifierPonderationTableau(const TTableauNumeros& ATableauCours, uint32_t ANumeroPonderation, const TypeDomaine& ADomaineTraitement, TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption) override { return Relayer(&IServiceCours::ModifierPonderationTableau, ATableauCours, ANumeroPonderation, ADomaineTraitement, ATableauCoursDest, AOption); }
    // Has the same parameters as ModifierPonderationTableau, down to their names, so the method
    // pointer is all that separates the two calls. A copy that kept the other pointer would
    // compile and run the wrong operation.
    IPtr<IResultat> ModifierPonderationT2Tableau(const TTableauNumeros& ATableauCours, uint32_t ANumeroPonderation, const TypeDomaine& ADomaineTraitement, TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption) override { return Relayer(&IServiceCours::ModifierPonderationT2Tableau, ATableauCours, ANumeroPonderation, ADomaineTraitement, ATableauCoursDest, AOption); }
    IPtr<IResultat> ModifierTypologieTableau(const TTableauNumeros& ATableauCours, uint32_t ANumeroTypologie, const TypeDomaine& ADomaineTraitement, TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption) override { return Relayer(&IServiceCours::ModifierTypologieTableau, ATableauCours, ANumeroTypologie, ADomaineTraitement, ATableauCoursDest, AOption); }
    IPtr<IResultat> ModifierSiteTableau(const TTableauNumeros& ATableauCours, uint32_t ANumeroSite, const TypeDomaine& ADomaineTraitement, TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption) override { return Relayer(&IServiceCours::ModifierSiteTableau, ATableauCours, ANumeroSite, ADomaineTraitement, ATableauCoursDest, AOption); }
    // ANumeroAdministre cannot be understood on its own: AGenreAdministre says what kind of
    // article it numbers. The two must stay together through the relay, and the bindings depend on
    // that pair.
    void CreerProtection(uint32_t ANumeroCours, TypeGenreAdministre AGenreAdministre, uint32_t ANumeroAdministre) override { Relayer(&IServiceCours::CreerProtection, ANumeroCours, AGenreAdministre, ANumeroAdministre); }
    // Expects the number of a protection, whereas SupprimerLesProtections just below expects the
    // number of a course. Both are uint32_t, so the compiler will not notice one being given for
    // the other.
    void SupprimerProtection(uint32_t ANumeroProtectionCours) override { Relayer(&IServiceCours::SupprimerProtection, ANumeroProtectionCours); }
    void SupprimerLesProtections(uint32_t ANumeroCours) override { Relayer(&IServiceCours::SupprimerLesProtections, ANumeroCours); }
    void ModifierProtection(uint32_t ANumeroCours, TypeProtectionAcces AProtection, uint32_t ANumeroCopieUtilisateur) override { Relayer(&IServiceCours::ModifierProtection, ANumeroCours, AProtection, ANumeroCopieUtilisateur); }
    void MAJRelationsCoursPourPere(uint32_t ANumeroCours) override { Relayer(&IServiceCours::MAJRelationsCoursPourPere, ANumeroCours); }
    IPtr<IResultat> ModifierMemoTableau(const TTableauNumeros& ATableauCours, const QString& AMemo, const TypeDomaine& ADomaineTraitement, TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption) override { return Relayer(&IServiceCours::ModifierMemoTableau, ATableauCours, AMemo, ADomaineTraitement, ATableauCoursDest, AOption); }
    // Takes neither a treatment domain nor a destination table, unlike the single ModifierMatiere
    // that follows, so it is not simply the table form of that method and the two are not
    // interchangeable.
    IPtr<IResultat> ModifierMatiereTableauPere(const TTableauNumeros& ATableauCours, uint32_t ANumeroMatiere, TypeOptionOperationTableau AOption) override { return Relayer(&IServiceCours::ModifierMatiereTableauPere, ATableauCours, ANumeroMatiere, AOption); }
    // The single form answers with one course number instead of a table. ANumeroCours goes in by
    // value and ANumeroCoursDest comes back by reference, so the caller may receive a number other
    // than the one it sent.
    void ModifierMatiere(uint32_t ANumeroCours, uint32_t ANumeroMatiere, const TypeDomaine& ADomaineTraitement, uint32_t& ANumeroCoursDest) override { Relayer(&IServiceCours::ModifierMatiere, ANumeroCours, ANumeroMatiere, ADomaineTraitement, ANumeroCoursDest); }
    IPtr<IResultat> ModifierDureeTableau(const TTableauNumeros& ATableauCours, uint32_t ADuree, bool AParLeHaut, bool AAutoriseSurIndisp, const TypeDomaine& ADomaineTraitement, TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption) override { return Relayer(&IServiceCours::ModifierDureeTableau, ATableauCours, ADuree, AParLeHaut, AAutoriseSurIndisp, ADomaineTraitement, ATableauCoursDest, AOption); }
    // Both results sit right after the course number, ahead of the inputs. Three bools follow one
    // another further on, and two TypeDomaine values have distinct roles: ADomaine goes with the
    // place, ADomaineTraitement comes later with the locking states. The argument order must be
    // copied from the interface with care, since several exchanges would compile.
    void ModifierPlaceSurDomaine(uint32_t ANumeroCours, uint32_t& ANumeroCoursDest, uint32_t& ANumeroCoursHorsPlacement, uint32_t APlace, TypeEtatCours AEtat, const TypeDomaine& ADomaine, bool AForcerSurBleu, bool AForcerSurRouge, bool APlacementSurJourFerie, TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif, const TypeDomaine& ADomaineTraitement, bool ASupprimerCoursHorsFraction) override { Relayer(&IServiceCours::ModifierPlaceSurDomaine, ANumeroCours, ANumeroCoursDest, ANumeroCoursHorsPlacement, APlace, AEtat, ADomaine, AForcerSurBleu, AForcerSurRouge, APlacementSurJourFerie, AEtatsouLeVerrouillageEstActif, ADomaineTraitement, ASupprimerCoursHorsFraction); }
    IPtr<IResultat> DepositionnerTableau(const TTableauNumeros& ATableauCours, TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif, const TypeDomaine& ADomaineTraitement, TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption) override { return Relayer(&IServiceCours::DepositionnerTableau, ATableauCours, AEtatsouLeVerrouillageEstActif, ADomaineTraitement, ATableauCoursDest, AOption); }
    IPtr<IResultat> RendreNonPlacableTableau(const TTableauNumeros& ATableauCours, TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption) override { return Relayer(&IServiceCours::RendreNonPlacableTableau, ATableauCours, ATableauCoursDest, AOption); }
    IPtr<IResultat> RendrePlacableTableau(const TTableauNumeros& ATableauCours, TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption) override { return Relayer(&IServiceCours::RendrePlacableTableau, ATableauCours, ATableauCoursDest, AOption); }
    IPtr<IResultat> VerrouillerTableau(const TTableauNumeros& ATableauCours, TypeOptionOperationTableau AOption) override { return Relayer(&IServiceCours::VerrouillerTableau, ATableauCours, AOption); }
    IPtr<IResultat> DeverrouillerTableau(const TTableauNumeros& ATableauCours, TypeOptionOperationTableau AOption) override { return Relayer(&IServiceCours::DeverrouillerTableau, ATableauCours, AOption); }
    // The source and destination tables are the first two arguments, then one former resource is
    // set against a table of new ones. Replacing resource 6 by {10, 11} is thus a single call,
    // whereas replacing two former resources takes two.
    IPtr<IResultat> RemplacerRessourcesPourTableau(const TTableauNumeros& ATableauCoursSource, TTableauNumeros& ATableauCoursDest, uint32_t ANumeroAncienneRessource, const TTableauNumeros& ATableauNouvellesRessources, const TypeDomaine& ADomaineTraitement, bool AAffectationPartielle, TypeOptionOperationTableau AOption) override { return Relayer(&IServiceCours::RemplacerRessourcesPourTableau, ATableauCoursSource, ATableauCoursDest, ANumeroAncienneRessource, ATableauNouvellesRessources, ADomaineTraitement, AAffectationPartielle, AOption); }
    void AjouterRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource, const TypeDomaine& ADomaineAAjouter, bool AAffectationPartielle) override { Relayer(&IServiceCours::AjouterRessource, ANumeroCours, ANumeroRessource, ADomaineAAjouter, AAffectationPartielle); }
    // Two domains of the same type follow each other: first the one to subtract, then the one to
    // treat. ANumeroRelationCours is a third article number, of another kind than the course and
    // the resource that open the list.
    void SoustraireRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource, const TypeDomaine& ADomaineASoustraire, const TypeDomaine& ADomaineTraitement, uint32_t ANumeroRelationCours, bool ARemplacementRess) override { Relayer(&IServiceCours::SoustraireRessource, ANumeroCours, ANumeroRessource, ADomaineASoustraire, ADomaineTraitement, ANumeroRelationCours, ARemplacementRess); }
    IPtr<IResultat> ModifierEffectifTableau(const TTableauNumeros& ATableauCours, uint32_t AEffectif, TypeOptionOperationTableau AOption) override { return Relayer(&IServiceCours::ModifierEffectifTableau, ATableauCours, AEffectif, AOption); }
    IPtr<IResultat> ModifierStatusExportLumerelTableau(const TTableauNumeros& ATableauCours, TypeStatusExportationLumerel AStatusExportLumerel, TypeOptionOperationTableau AOption) override { return Relayer(&IServiceCours::ModifierStatusExportLumerelTableau, ATableauCours, AStatusExportLumerel, AOption); }
    IPtr<IResultat> ModifierRegroupementTableau(const TTableauNumeros& ATableauCours, uint32_t ANumeroRegroupementCours, TypeOptionOperationTableau AOption) override { return Relayer(&IServiceCours::ModifierRegroupementTableau, ATableauCours, ANumeroRegroupementCours, AOption); }
    IPtr<IResultat> ModifierRespecterPausesTableau(const TTableauNumeros& ATableauCours, bool ARespecterPauses, TypeOptionOperationTableau AOption) override { return Relayer(&IServiceCours::ModifierRespecterPausesTableau, ATableauCours, ARespecterPauses, AOption); }
    // The outcome comes back through AResultat because the method itself returns nothing. The
    // period is given as a range of days and a range of places within the day, four uint32_t in a
    // row whose order is all that distinguishes them.
    void AjouterUneDisponibilite(uint32_t ANumeroCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, uint32_t APremierJour, uint32_t ADernierJour, uint32_t APlaceJourDebut, uint32_t APlaceJourFin, TypeResultatModificationDisponibilite& AResultat) override { Relayer(&IServiceCours::AjouterUneDisponibilite, ANumeroCours, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin, AResultat); }
    // For a table of courses a single outcome would not be enough, so three counters replace
    // AResultat. They share one type and follow one another: totally treated, partly treated,
    // protected. Exchanging two of them would compile and report the counts under the wrong
    // headings.
    IPtr<IResultat> AjouterUneDisponibiliteTableau(const TTableauNumeros& ATableauCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, uint32_t APremierJour, uint32_t ADernierJour, uint32_t APlaceJourDebut, uint32_t APlaceJourFin, uint32_t& ANbTotalementTraites, uint32_t& ANbTraitesPartiellement, uint32_t& ANbProteges, TypeOptionOperationTableau AOption) override { return Relayer(&IServiceCours::AjouterUneDisponibiliteTableau, ATableauCours, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin, ANbTotalementTraites, ANbTraitesPartiellement, ANbProteges, AOption); }
    // Differs from AjouterUneDisponibilite in more than its name: the span is one start and one
    // end instead of days and places, the kind comes last instead of second, and no outcome is
    // returned.
    void AjouterDisponibilite(uint32_t ANumeroCours, uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine, TypeGenreDisponibilite AGenre) override { Relayer(&IServiceCours::AjouterDisponibilite, ANumeroCours, ADebut, AFin, ADomaine, AGenre); }
    void EnleverUneDisponibilite(uint32_t ANumeroCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, uint32_t APremierJour, uint32_t ADernierJour, uint32_t APlaceJourDebut, uint32_t APlaceJourFin, TypeResultatModificationDisponibilite& AResultat) override { Relayer(&IServiceCours::EnleverUneDisponibilite, ANumeroCours, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin, AResultat); }
    IPtr<IResultat> EnleverUneDisponibiliteTableau(const TTableauNumeros& ATableauCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, uint32_t APremierJour, uint32_t ADernierJour, uint32_t APlaceJourDebut, uint32_t APlaceJourFin, uint32_t& ANbTotalementTraites, uint32_t& ANbTraitesPartiellement, uint32_t& ANbProteges, TypeOptionOperationTableau AOption) override { return Relayer(&IServiceCours::EnleverUneDisponibiliteTableau, ATableauCours, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin, ANbTotalementTraites, ANbTraitesPartiellement, ANbProteges, AOption); }
    void EnleverDisponibilite(uint32_t ANumeroCours, uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine, TypeGenreDisponibilite AGenre) override { Relayer(&IServiceCours::EnleverDisponibilite, ANumeroCours, ADebut, AFin, ADomaine, AGenre); }
    void SupprimerDisponibilitesDuGenre(uint32_t ANumeroCours, TypeGenreDisponibilite AGenre) override { Relayer(&IServiceCours::SupprimerDisponibilitesDuGenre, ANumeroCours, AGenre); }
    // AForcerLesDroits and the locking states are only forwarded. This class makes no decision
    // about rights or locks, so whatever they allow or prevent is settled by the implementation
    // that receives the call.
    IPtr<IResultat> SupprimerTableau(const TTableauNumeros& ATableauCours, const TypeDomaine& ADomaineTraitement, bool AForcerLesDroits, TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActifEnMono, TypeOptionOperationTableau AOption) override { return Relayer(&IServiceCours::SupprimerTableau, ATableauCours, ADomaineTraitement, AForcerLesDroits, AEtatsouLeVerrouillageEstActifEnMono, AOption); }
    IPtr<IResultat> CompacterTableau(const TTableauNumeros& ATableauCours, TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption) override { return Relayer(&IServiceCours::CompacterTableau, ATableauCours, ATableauCoursDest, AOption); }
    // Acts on a single course and yet returns an IResultat, besides filling two numbers: the
    // course inside the fraction and the one outside it. All three have to reach the caller, hence
    // both the return and the two references.
    IPtr<IResultat> Fractionner(uint32_t ANumeroCours, const TypeDomaine& ADomaineScission, uint32_t ANbSemainesScission, uint32_t& ANumeroCoursDansFraction, uint32_t& ANumeroCoursHorsFraction) override { return Relayer(&IServiceCours::Fractionner, ANumeroCours, ADomaineScission, ANbSemainesScission, ANumeroCoursDansFraction, ANumeroCoursHorsFraction); }
    void AjouterGroupeDeSalles(uint32_t ANumeroCours, uint32_t ANumeroGroupeDeSalles, const TypeDomaine& ADomaine) override { Relayer(&IServiceCours::AjouterGroupeDeSalles, ANumeroCours, ANumeroGroupeDeSalles, ADomaine); }
    IPtr<IResultat> ModifierProprietesPlacementTableau(const TTableauNumeros& ATableauCours, bool AFractionnable, TypeMobiliteCours AMobilite, TypeOptionOperationTableau AOption) override { return Relayer(&IServiceCours::ModifierProprietesPlacementTableau, ATableauCours, AFractionnable, AMobilite, AOption); }
    IPtr<IResultat> ModifierMobiliteTableau(const TTableauNumeros& ATableauCours, bool AMobile, TypeOptionOperationTableau AOption) override { return Relayer(&IServiceCours::ModifierMobiliteTableau, ATableauCours, AMobile, AOption); }
    IPtr<IResultat> ModifierDomainesTableau(const TTableauNumeros& ATableauCours, const TypeParamModifExistenceCours& AParamModif, TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption) override { return Relayer(&IServiceCours::ModifierDomainesTableau, ATableauCours, AParamModif, ATableauCoursDest, AOption); }
    // ANbCoursModifies is a count, not a list: the caller learns how many courses changed but not
    // which ones. ModifierDomainesTableau, just above, gives back a table of course numbers
    // instead.
    IPtr<IResultat> ModifierDomaineRessourceTableau(const TTableauNumeros& ATableauCours, uint32_t ANumeroRessource, const TypeParamModifDomaineRessource& AParamModif, uint32_t& ANbCoursModifies, TypeOptionOperationTableau AOption) override { return Relayer(&IServiceCours::ModifierDomaineRessourceTableau, ATableauCours, ANumeroRessource, AParamModif, ANbCoursModifies, AOption); }
    // ANumeroCree receives the number of a course relation here, while in Creer the same name
    // stands for a course. The number can then be given to ModifierRelationCours or
    // SupprimerRelationCours, which expect that kind.
    void CreerRelationCours(uint32_t ANumeroCours, uint32_t ANumeroRessource, const TypeDomaine& ADomaine, bool ATesterSiRessourceProtegee, uint32_t& ANumeroCree) override { Relayer(&IServiceCours::CreerRelationCours, ANumeroCours, ANumeroRessource, ADomaine, ATesterSiRessourceProtegee, ANumeroCree); }
    void ModifierRelationCours(uint32_t ANumeroRelationCours, const TypeDomaine& ADomaine) override { Relayer(&IServiceCours::ModifierRelationCours, ANumeroRelationCours, ADomaine); }
    void SupprimerRelationCours(uint32_t ANumeroRelationCours, bool AAussiLesFils) override { Relayer(&IServiceCours::SupprimerRelationCours, ANumeroRelationCours, AAussiLesFils); }
    // Reaches the relation through its course and resource, for callers that do not hold the
    // relation number that SupprimerRelationCours asks for.
    void SupprimerRelationCoursPourRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource) override { Relayer(&IServiceCours::SupprimerRelationCoursPourRessource, ANumeroCours, ANumeroRessource); }
    void RegrouperCoursSimpleDansCoursPere(const TTableauNumeros& ATableauCours, bool AEstVariable, bool AEstMobile, bool AEstCumulable, uint32_t& ANumeroCree) override { Relayer(&IServiceCours::RegrouperCoursSimpleDansCoursPere, ATableauCours, AEstVariable, AEstMobile, AEstCumulable, ANumeroCree); }
    // The parent comes back in ANumeroPere. Unlike RegrouperCoursSimpleDansCoursPere, this form
    // takes no properties for the parent, so nothing in the call says whether it is variable,
    // mobile or cumulative.
    void RegrouperSimpleOuFilsDansPere(const TTableauNumeros& ATableauCours, uint32_t& ANumeroPere) override { Relayer(&IServiceCours::RegrouperSimpleOuFilsDansPere, ATableauCours, ANumeroPere); }
    void ModifierAppelOblig(uint32_t ANumeroCours, bool AAppelOblig) override { Relayer(&IServiceCours::ModifierAppelOblig, ANumeroCours, AAppelOblig); }
    IPtr<IResultat> ModifierAppelObligTableau(const TTableauNumeros& ATableauCours, bool AAppelOblig, TypeOptionOperationTableau AOption) override { return Relayer(&IServiceCours::ModifierAppelObligTableau, ATableauCours, AAppelOblig, AOption); }
    // Two courses go in by value and two numbers come back by reference, so the originals in the
    // caller's variables are not overwritten, unless the caller passes the same variables for
    // both.
    void Permuter(uint32_t ANumeroCours, uint32_t ANumeroCours2, const TypeDomaine& ADomaine, TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif, uint32_t& ANumeroCoursPermuter1, uint32_t& ANumeroCoursPermuter2) override { Relayer(&IServiceCours::Permuter, ANumeroCours, ANumeroCours2, ADomaine, AEtatsouLeVerrouillageEstActif, ANumeroCoursPermuter1, ANumeroCoursPermuter2); }
};

} // namespace

// Returns the shared description of the service. It takes no base and no proxy because it holds
// nothing specific to either; what depends on them is added by LierServiceCours.
const TOperationsService& OperationsServiceCours()
{
    // Filling the table takes more than fifty calls, so it is worth doing once. The static keeps
    // the result, and threads that arrive during the first call wait until it is complete, as the
    // language guarantees for local statics.
    static const TOperationsService o = [] {
        // The table is identified by the interface's IID as well as by a readable name; the name
        // is plain text and has to be kept in step by hand if the interface is renamed.
        TOperationsService l(IServiceCours::IID, QStringLiteral("IServiceCours"));
        // Twelve names for twelve parameters, in declaration order. A name left out in the middle
        // would shift those after it, for instance putting AEstMobile where the number of weeks
        // belongs. Sortant on the last one marks the created number as a result.
        l.Ajouter("Creer", &IServiceCours::Creer, {"ANumeroMatiere", "ADuree", "AListeRessource", "AListeDomaine", "AEstVariable", "ADomaineCours", "ADomainePotentiel", "ANombreSemaine", "AEstMobile", "AEstCumulable", "AOptionOrdre", Sortant("ANumeroCree")});
        // Sortant follows the parameter's role, not its place: here the output is third and
        // AOption, an input, is last.
        l.Ajouter("DupliquerTableau", &IServiceCours::DupliquerTableau, {"ATableauCours", "ADomaineDeReference", Sortant("ATableauCoursDupliques"), "AOption"});
        l.Ajouter("AffecterCursus", &IServiceCours::AffecterCursus, {"ANumeroCours", "ANumeroCursus"});
        l.Ajouter("AppliquerModeleCours", &IServiceCours::AppliquerModeleCours, {"ANumeroCours", "ANumeroModeleCours", "ADomaine", "AAppliquerType", "AAppliquerProprietesPlacement"});
        l.Ajouter("ModifierCursus", &IServiceCours::ModifierCursus, {"ANumeroCours", "ACursusAjoutes", "ACursusEnleves"});
        l.Ajouter("ModifierCursusTableau", &IServiceCours::ModifierCursusTableau, {"ATableauCours", "ACursusAjoutes", "ACursusEnleves", "AOption"});
        l.Ajouter("ModifierPonderationTableau", &IServiceCours::ModifierPonderationTableau, {"ATableauCours", "ANumeroPonderation", "ADomaineTraitement", Sortant("ATableauCoursDest"), "AOption"});
        l.Ajouter("ModifierPonderationT2Tableau", &IServiceCours::ModifierPonderationT2Tableau, {"ATableauCours", "ANumeroPonderation", "ADomaineTraitement", Sortant("ATableauCoursDest"), "AOption"});
        l.Ajouter("ModifierTypologieTableau", &IServiceCours::ModifierTypologieTableau, {"ATableauCours", "ANumeroTypologie", "ADomaineTraitement", Sortant("ATableauCoursDest"), "AOption"});
        l.Ajouter("ModifierSiteTableau", &IServiceCours::ModifierSiteTableau, {"ATableauCours", "ANumeroSite", "ADomaineTraitement", Sortant("ATableauCoursDest"), "AOption"});
        // The spelling of AGenreAdministre and ANumeroAdministre matters twice, since the binding
        // function looks up both names to link the number to its kind.
        l.Ajouter("CreerProtection", &IServiceCours::CreerProtection, {"ANumeroCours", "AGenreAdministre", "ANumeroAdministre"});
        l.Ajouter("SupprimerProtection", &IServiceCours::SupprimerProtection, {"ANumeroProtectionCours"});
        l.Ajouter("SupprimerLesProtections", &IServiceCours::SupprimerLesProtections, {"ANumeroCours"});
        l.Ajouter("ModifierProtection", &IServiceCours::ModifierProtection, {"ANumeroCours", "AProtection", "ANumeroCopieUtilisateur"});
        l.Ajouter("MAJRelationsCoursPourPere", &IServiceCours::MAJRelationsCoursPourPere, {"ANumeroCours"});
        l.Ajouter("ModifierMemoTableau", &IServiceCours::ModifierMemoTableau, {"ATableauCours", "AMemo", "ADomaineTraitement", Sortant("ATableauCoursDest"), "AOption"});
        l.Ajouter("ModifierMatiereTableauPere", &IServiceCours::ModifierMatiereTableauPere, {"ATableauCours", "ANumeroMatiere", "AOption"});
        l.Ajouter("ModifierMatiere", &IServiceCours::ModifierMatiere, {"ANumeroCours", "ANumeroMatiere", "ADomaineTraitement", Sortant("ANumeroCoursDest")});
        l.Ajouter("ModifierDureeTableau", &IServiceCours::ModifierDureeTableau, {"ATableauCours", "ADuree", "AParLeHaut", "AAutoriseSurIndisp", "ADomaineTraitement", Sortant("ATableauCoursDest"), "AOption"});
        // The outputs are the second and third names. With 15, a, b, 30 as the opening arguments,
        // 15 is the course and 30 the place, while a and b are variables to be filled; marking by
        // habit the last names as Sortant would leave these two described as inputs.
        l.Ajouter("ModifierPlaceSurDomaine", &IServiceCours::ModifierPlaceSurDomaine, {"ANumeroCours", Sortant("ANumeroCoursDest"), Sortant("ANumeroCoursHorsPlacement"), "APlace", "AEtat", "ADomaine", "AForcerSurBleu", "AForcerSurRouge", "APlacementSurJourFerie", "AEtatsouLeVerrouillageEstActif", "ADomaineTraitement", "ASupprimerCoursHorsFraction"});
        l.Ajouter("DepositionnerTableau", &IServiceCours::DepositionnerTableau, {"ATableauCours", "AEtatsouLeVerrouillageEstActif", "ADomaineTraitement", Sortant("ATableauCoursDest"), "AOption"});
        l.Ajouter("RendreNonPlacableTableau", &IServiceCours::RendreNonPlacableTableau, {"ATableauCours", Sortant("ATableauCoursDest"), "AOption"});
        l.Ajouter("RendrePlacableTableau", &IServiceCours::RendrePlacableTableau, {"ATableauCours", Sortant("ATableauCoursDest"), "AOption"});
        l.Ajouter("VerrouillerTableau", &IServiceCours::VerrouillerTableau, {"ATableauCours", "AOption"});
        l.Ajouter("DeverrouillerTableau", &IServiceCours::DeverrouillerTableau, {"ATableauCours", "AOption"});
        // The input table is called ATableauCoursSource here, not ATableauCours as in the other
        // table operations. The bindings have to use this spelling as well.
        l.Ajouter("RemplacerRessourcesPourTableau", &IServiceCours::RemplacerRessourcesPourTableau, {"ATableauCoursSource", Sortant("ATableauCoursDest"), "ANumeroAncienneRessource", "ATableauNouvellesRessources", "ADomaineTraitement", "AAffectationPartielle", "AOption"});
        l.Ajouter("AjouterRessource", &IServiceCours::AjouterRessource, {"ANumeroCours", "ANumeroRessource", "ADomaineAAjouter", "AAffectationPartielle"});
        l.Ajouter("SoustraireRessource", &IServiceCours::SoustraireRessource, {"ANumeroCours", "ANumeroRessource", "ADomaineASoustraire", "ADomaineTraitement", "ANumeroRelationCours", "ARemplacementRess"});
        l.Ajouter("ModifierEffectifTableau", &IServiceCours::ModifierEffectifTableau, {"ATableauCours", "AEffectif", "AOption"});
        l.Ajouter("ModifierStatusExportLumerelTableau", &IServiceCours::ModifierStatusExportLumerelTableau, {"ATableauCours", "AStatusExportLumerel", "AOption"});
        l.Ajouter("ModifierRegroupementTableau", &IServiceCours::ModifierRegroupementTableau, {"ATableauCours", "ANumeroRegroupementCours", "AOption"});
        l.Ajouter("ModifierRespecterPausesTableau", &IServiceCours::ModifierRespecterPausesTableau, {"ATableauCours", "ARespecterPauses", "AOption"});
        l.Ajouter("AjouterUneDisponibilite", &IServiceCours::AjouterUneDisponibilite, {"ANumeroCours", "AGenreDispo", "ADomaine", "APremierJour", "ADernierJour", "APlaceJourDebut", "APlaceJourFin", Sortant("AResultat")});
        // Sortant is needed three times, once for each counter. They are results but not article
        // numbers, so they are described here and have no row in the bindings.
        l.Ajouter("AjouterUneDisponibiliteTableau", &IServiceCours::AjouterUneDisponibiliteTableau, {"ATableauCours", "AGenreDispo", "ADomaine", "APremierJour", "ADernierJour", "APlaceJourDebut", "APlaceJourFin", Sortant("ANbTotalementTraites"), Sortant("ANbTraitesPartiellement"), Sortant("ANbProteges"), "AOption"});
        l.Ajouter("AjouterDisponibilite", &IServiceCours::AjouterDisponibilite, {"ANumeroCours", "ADebut", "AFin", "ADomaine", "AGenre"});
        l.Ajouter("EnleverUneDisponibilite", &IServiceCours::EnleverUneDisponibilite, {"ANumeroCours", "AGenreDispo", "ADomaine", "APremierJour", "ADernierJour", "APlaceJourDebut", "APlaceJourFin", Sortant("AResultat")});
        l.Ajouter("EnleverUneDisponibiliteTableau", &IServiceCours::EnleverUneDisponibiliteTableau, {"ATableauCours", "AGenreDispo", "ADomaine", "APremierJour", "ADernierJour", "APlaceJourDebut", "APlaceJourFin", Sortant("ANbTotalementTraites"), Sortant("ANbTraitesPartiellement"), Sortant("ANbProteges"), "AOption"});
        l.Ajouter("EnleverDisponibilite", &IServiceCours::EnleverDisponibilite, {"ANumeroCours", "ADebut", "AFin", "ADomaine", "AGenre"});
        l.Ajouter("SupprimerDisponibilitesDuGenre", &IServiceCours::SupprimerDisponibilitesDuGenre, {"ANumeroCours", "AGenre"});
        // This name ends in EnMono, unlike the locking-state parameter of ModifierPlaceSurDomaine,
        // DepositionnerTableau and Permuter. Copying the entry of one of those would give a name
        // that differs from the interface.
        l.Ajouter("SupprimerTableau", &IServiceCours::SupprimerTableau, {"ATableauCours", "ADomaineTraitement", "AForcerLesDroits", "AEtatsouLeVerrouillageEstActifEnMono", "AOption"});
        l.Ajouter("CompacterTableau", &IServiceCours::CompacterTableau, {"ATableauCours", Sortant("ATableauCoursDest"), "AOption"});
        // The part inside the fraction is named before the part outside, as in the method. Both
        // are uint32_t references, so if the names were exchanged the description would still
        // compile but each number would be labelled as the other part.
        l.Ajouter("Fractionner", &IServiceCours::Fractionner, {"ANumeroCours", "ADomaineScission", "ANbSemainesScission", Sortant("ANumeroCoursDansFraction"), Sortant("ANumeroCoursHorsFraction")});
        l.Ajouter("AjouterGroupeDeSalles", &IServiceCours::AjouterGroupeDeSalles, {"ANumeroCours", "ANumeroGroupeDeSalles", "ADomaine"});
        l.Ajouter("ModifierProprietesPlacementTableau", &IServiceCours::ModifierProprietesPlacementTableau, {"ATableauCours", "AFractionnable", "AMobilite", "AOption"});
        l.Ajouter("ModifierMobiliteTableau", &IServiceCours::ModifierMobiliteTableau, {"ATableauCours", "AMobile", "AOption"});
        l.Ajouter("ModifierDomainesTableau", &IServiceCours::ModifierDomainesTableau, {"ATableauCours", "AParamModif", Sortant("ATableauCoursDest"), "AOption"});
        l.Ajouter("ModifierDomaineRessourceTableau", &IServiceCours::ModifierDomaineRessourceTableau, {"ATableauCours", "ANumeroRessource", "AParamModif", Sortant("ANbCoursModifies"), "AOption"});
        l.Ajouter("CreerRelationCours", &IServiceCours::CreerRelationCours, {"ANumeroCours", "ANumeroRessource", "ADomaine", "ATesterSiRessourceProtegee", Sortant("ANumeroCree")});
        l.Ajouter("ModifierRelationCours", &IServiceCours::ModifierRelationCours, {"ANumeroRelationCours", "ADomaine"});
        l.Ajouter("SupprimerRelationCours", &IServiceCours::SupprimerRelationCours, {"ANumeroRelationCours", "AAussiLesFils"});
        l.Ajouter("SupprimerRelationCoursPourRessource", &IServiceCours::SupprimerRelationCoursPourRessource, {"ANumeroCours", "ANumeroRessource"});
        l.Ajouter("RegrouperCoursSimpleDansCoursPere", &IServiceCours::RegrouperCoursSimpleDansCoursPere, {"ATableauCours", "AEstVariable", "AEstMobile", "AEstCumulable", Sortant("ANumeroCree")});
        // The result is named ANumeroPere and not ANumeroCree, so a binding written by analogy
        // with RegrouperCoursSimpleDansCoursPere would not designate this parameter.
        l.Ajouter("RegrouperSimpleOuFilsDansPere", &IServiceCours::RegrouperSimpleOuFilsDansPere, {"ATableauCours", Sortant("ANumeroPere")});
        l.Ajouter("ModifierAppelOblig", &IServiceCours::ModifierAppelOblig, {"ANumeroCours", "AAppelOblig"});
        l.Ajouter("ModifierAppelObligTableau", &IServiceCours::ModifierAppelObligTableau, {"ATableauCours", "AAppelOblig", "AOption"});
        // The first two numbers are read and the last two filled. Their names differ by a digit or
        // a suffix alone, which makes this entry easy to get wrong when its bindings are edited.
        l.Ajouter("Permuter", &IServiceCours::Permuter, {"ANumeroCours", "ANumeroCours2", "ADomaine", "AEtatsouLeVerrouillageEstActif", Sortant("ANumeroCoursPermuter1"), Sortant("ANumeroCoursPermuter2")});
        // Ties the table to the class above. A new interface method needs an override there,
        // otherwise the class stays abstract and cannot be instantiated; a missing Ajouter line,
        // on the other hand, is not something the compiler reports.
        l.DefinirConcentrateur<TConcentrateurServiceCours>();
        return l;
    }();
    return o;
}

// Goes through the article tables one by one and attaches to a given proxy the parameters whose
// numbers belong to each. An operation comes up in as many lists as it mixes kinds of article:
// SoustraireRessource is in three, for the course, the resource and the relation. Counts, places,
// durations and flags stay out, being plain values.
void LierServiceCours(TProxyGeneriqueServiceInvocable& AProxy, TBaseXiOV& ABase)
{
    // The one number whose article table is not fixed in advance. The kind carried by
    // AGenreAdministre in the same call selects the table among those supplied for the base, so
    // this parameter must not also be put in one of the fixed lists below. The course number of
    // CreerProtection is an ordinary one and is bound with the others.
    AssocierSerialisateurNumeroEtGenreArticle(AProxy, QStringLiteral("CreerProtection"), QStringLiteral("ANumeroAdministre"),
                                              TablesDeTypeGenreAdministre(ABase), QStringLiteral("AGenreAdministre"));
    // Course numbers are bound in both directions: what the caller sends, such as ANumeroCours,
    // and what comes back, such as ANumeroPere or ANumeroCoursHorsFraction. Paths ending in
    // .Elements reach the numbers held in a table. An operation can take several rows; Permuter
    // has four, two for the courses given and two for those returned. ANumeroCree appears for
    // Creer and RegrouperCoursSimpleDansCoursPere because what they create is a course, which is
    // not true of every operation using that name.
    for (const auto& [operation, parametre] : std::initializer_list<TParametreLie>{
             {"DupliquerTableau", "ATableauCours.Elements"},
             {"DupliquerTableau", "ATableauCoursDupliques.Elements"},
             {"AffecterCursus", "ANumeroCours"},
             {"AppliquerModeleCours", "ANumeroCours"},
             {"ModifierCursus", "ANumeroCours"},
             {"ModifierCursusTableau", "ATableauCours.Elements"},
             {"ModifierPonderationTableau", "ATableauCours.Elements"},
             {"ModifierPonderationT2Tableau", "ATableauCours.Elements"},
             {"ModifierTypologieTableau", "ATableauCours.Elements"},
             {"ModifierSiteTableau", "ATableauCours.Elements"},
             {"CreerProtection", "ANumeroCours"},
             {"SupprimerLesProtections", "ANumeroCours"},
             {"ModifierProtection", "ANumeroCours"},
             {"MAJRelationsCoursPourPere", "ANumeroCours"},
             {"ModifierMemoTableau", "ATableauCours.Elements"},
             {"ModifierMatiereTableauPere", "ATableauCours.Elements"},
             {"ModifierMatiere", "ANumeroCours"},
             {"ModifierMatiere", "ANumeroCoursDest"},
             {"ModifierDureeTableau", "ATableauCours.Elements"},
             {"ModifierPlaceSurDomaine", "ANumeroCours"},
             {"ModifierPlaceSurDomaine", "ANumeroCoursDest"},
             {"ModifierPlaceSurDomaine", "ANumeroCoursHorsPlacement"},
             {"DepositionnerTableau", "ATableauCours.Elements"},
             {"RendreNonPlacableTableau", "ATableauCours.Elements"},
             {"RendrePlacableTableau", "ATableauCours.Elements"},
             {"VerrouillerTableau", "ATableauCours.Elements"},
             {"DeverrouillerTableau", "ATableauCours.Elements"},
             {"RemplacerRessourcesPourTableau", "ATableauCoursSource.Elements"},
             {"AjouterRessource", "ANumeroCours"},
             {"SoustraireRessource", "ANumeroCours"},
             {"ModifierEffectifTableau", "ATableauCours.Elements"},
             {"ModifierStatusExportLumerelTableau", "ATableauCours.Elements"},
             {"ModifierRegroupementTableau", "ATableauCours.Elements"},
             {"ModifierRespecterPausesTableau", "ATableauCours.Elements"},
             {"AjouterUneDisponibilite", "ANumeroCours"},
             {"AjouterUneDisponibiliteTableau", "ATableauCours.Elements"},
             {"AjouterDisponibilite", "ANumeroCours"},
             {"EnleverUneDisponibilite", "ANumeroCours"},
             {"EnleverUneDisponibiliteTableau", "ATableauCours.Elements"},
             {"EnleverDisponibilite", "ANumeroCours"},
             {"SupprimerDisponibilitesDuGenre", "ANumeroCours"},
             {"SupprimerTableau", "ATableauCours.Elements"},
             {"CompacterTableau", "ATableauCours.Elements"},
             {"Fractionner", "ANumeroCours"},
             {"Fractionner", "ANumeroCoursDansFraction"},
             {"Fractionner", "ANumeroCoursHorsFraction"},
             {"AjouterGroupeDeSalles", "ANumeroCours"},
             {"ModifierProprietesPlacementTableau", "ATableauCours.Elements"},
             {"ModifierMobiliteTableau", "ATableauCours.Elements"},
             {"ModifierDomainesTableau", "ATableauCours.Elements"},
             {"ModifierDomaineRessourceTableau", "ATableauCours.Elements"},
             {"CreerRelationCours", "ANumeroCours"},
             {"SupprimerRelationCoursPourRessource", "ANumeroCours"},
             {"RegrouperCoursSimpleDansCoursPere", "ATableauCours.Elements"},
             {"RegrouperSimpleOuFilsDansPere", "ATableauCours.Elements"},
             {"RegrouperSimpleOuFilsDansPere", "ANumeroPere"},
             {"ModifierAppelOblig", "ANumeroCours"},
             {"ModifierAppelObligTableau", "ATableauCours.Elements"},
             {"Permuter", "ANumeroCours"},
             {"Permuter", "ANumeroCours2"},
             {"Permuter", "ANumeroCoursPermuter1"},
             {"Permuter", "ANumeroCoursPermuter2"},
             {"Creer", "ANumeroCree"},
             {"RegrouperCoursSimpleDansCoursPere", "ANumeroCree"},
             {"ModifierPonderationTableau", "ATableauCoursDest.Elements"},
             {"ModifierPonderationT2Tableau", "ATableauCoursDest.Elements"},
             {"ModifierTypologieTableau", "ATableauCoursDest.Elements"},
             {"ModifierSiteTableau", "ATableauCoursDest.Elements"},
             {"ModifierMemoTableau", "ATableauCoursDest.Elements"},
             {"ModifierDureeTableau", "ATableauCoursDest.Elements"},
             {"DepositionnerTableau", "ATableauCoursDest.Elements"},
             {"RendreNonPlacableTableau", "ATableauCoursDest.Elements"},
             {"ModifierDomainesTableau", "ATableauCoursDest.Elements"},
         })
        AssocierSerialisateurNumeroArticle(AProxy, QString::fromLatin1(operation), QString::fromLatin1(parametre), ABase.XiCours());
    // A subject is given as a single number even when the operation works on a table of courses,
    // so these paths have no .Elements.
    for (const auto& [operation, parametre] : std::initializer_list<TParametreLie>{
             {"Creer", "ANumeroMatiere"},
             {"ModifierMatiereTableauPere", "ANumeroMatiere"},
             {"ModifierMatiere", "ANumeroMatiere"},
         })
        AssocierSerialisateurNumeroArticle(AProxy, QString::fromLatin1(operation), QString::fromLatin1(parametre), ABase.XiMatiere());
    // The group of rooms is looked up in the resource table like the other resources, although its
    // parameter has a name of its own. RemplacerRessourcesPourTableau has two rows with different
    // forms: one number for the former resource, and the elements of a table for the new ones.
    for (const auto& [operation, parametre] : std::initializer_list<TParametreLie>{
             {"Creer", "AListeRessource.Elements"},
             {"RemplacerRessourcesPourTableau", "ANumeroAncienneRessource"},
             {"RemplacerRessourcesPourTableau", "ATableauNouvellesRessources.Elements"},
             {"AjouterRessource", "ANumeroRessource"},
             {"SoustraireRessource", "ANumeroRessource"},
             {"AjouterGroupeDeSalles", "ANumeroGroupeDeSalles"},
             {"ModifierDomaineRessourceTableau", "ANumeroRessource"},
             {"CreerRelationCours", "ANumeroRessource"},
             {"SupprimerRelationCoursPourRessource", "ANumeroRessource"},
         })
        AssocierSerialisateurNumeroArticle(AProxy, QString::fromLatin1(operation), QString::fromLatin1(parametre), ABase.XiRessource());
    // The tables added and removed need a row each, since a binding covers one parameter.
    // Forgetting the second would leave additions linked to the cursus table and removals as bare
    // numbers. AffecterCursus takes a single cursus and so has a path without suffix.
    for (const auto& [operation, parametre] : std::initializer_list<TParametreLie>{
             {"AffecterCursus", "ANumeroCursus"},
             {"ModifierCursus", "ACursusAjoutes.Elements"},
             {"ModifierCursus", "ACursusEnleves.Elements"},
             {"ModifierCursusTableau", "ACursusAjoutes.Elements"},
             {"ModifierCursusTableau", "ACursusEnleves.Elements"},
         })
        AssocierSerialisateurNumeroArticle(AProxy, QString::fromLatin1(operation), QString::fromLatin1(parametre), ABase.XiCursus());
    // A course model has its own article table: in AppliquerModeleCours, 9 as the first argument
    // is a course and 9 as the second is a model, two unrelated articles.
    for (const auto& [operation, parametre] : std::initializer_list<TParametreLie>{
             {"AppliquerModeleCours", "ANumeroModeleCours"},
         })
        AssocierSerialisateurNumeroArticle(AProxy, QString::fromLatin1(operation), QString::fromLatin1(parametre), ABase.XiModeleCours());
    // The plain and T2 operations share one table of weightings. What differs between them is the
    // operation called, not the kind of article the number designates.
    for (const auto& [operation, parametre] : std::initializer_list<TParametreLie>{
             {"ModifierPonderationTableau", "ANumeroPonderation"},
             {"ModifierPonderationT2Tableau", "ANumeroPonderation"},
         })
        AssocierSerialisateurNumeroArticle(AProxy, QString::fromLatin1(operation), QString::fromLatin1(parametre), ABase.XiPonderation());
    // The typology is a separate article kind from the weighting, even though
    // ModifierTypologieTableau has the same shape as the weighting operations; the table chosen
    // here is what makes the difference.
    for (const auto& [operation, parametre] : std::initializer_list<TParametreLie>{
             {"ModifierTypologieTableau", "ANumeroTypologie"},
         })
        AssocierSerialisateurNumeroArticle(AProxy, QString::fromLatin1(operation), QString::fromLatin1(parametre), ABase.XiTypologieCours());
    // One site number applies to the whole table of courses; the courses themselves are bound in
    // the first list.
    for (const auto& [operation, parametre] : std::initializer_list<TParametreLie>{
             {"ModifierSiteTableau", "ANumeroSite"},
         })
        AssocierSerialisateurNumeroArticle(AProxy, QString::fromLatin1(operation), QString::fromLatin1(parametre), ABase.XiSite());
    // The other protection operations start from a course number; this one names the protection
    // itself and therefore needs the protection table.
    for (const auto& [operation, parametre] : std::initializer_list<TParametreLie>{
             {"SupprimerProtection", "ANumeroProtectionCours"},
         })
        AssocierSerialisateurNumeroArticle(AProxy, QString::fromLatin1(operation), QString::fromLatin1(parametre), ABase.XiProtectionCours());
    // The user is designated by a user copy held in this base. AProtection, which comes before it
    // in the call, is a kind of access and not a number to resolve.
    for (const auto& [operation, parametre] : std::initializer_list<TParametreLie>{
             {"ModifierProtection", "ANumeroCopieUtilisateur"},
         })
        AssocierSerialisateurNumeroArticle(AProxy, QString::fromLatin1(operation), QString::fromLatin1(parametre), ABase.XiCopieUtilisateur());
    // The grouping named here is an article of its own, not to be confused with the parent course
    // that the Regrouper operations return, which is bound to the course table.
    for (const auto& [operation, parametre] : std::initializer_list<TParametreLie>{
             {"ModifierRegroupementTableau", "ANumeroRegroupementCours"},
         })
        AssocierSerialisateurNumeroArticle(AProxy, QString::fromLatin1(operation), QString::fromLatin1(parametre), ABase.XiRegroupementCours());
    // The created number of CreerRelationCours belongs here and not with the courses: the
    // parameter is called ANumeroCree as in Creer, but the article made is a relation. Binding by
    // parameter name alone would mix the two, which is why rows pair it with the operation.
    // ANumeroRelationCours, by contrast, means the same kind in the three operations that use it.
    for (const auto& [operation, parametre] : std::initializer_list<TParametreLie>{
             {"SoustraireRessource", "ANumeroRelationCours"},
             {"ModifierRelationCours", "ANumeroRelationCours"},
             {"SupprimerRelationCours", "ANumeroRelationCours"},
             {"CreerRelationCours", "ANumeroCree"},
         })
        AssocierSerialisateurNumeroArticle(AProxy, QString::fromLatin1(operation), QString::fromLatin1(parametre), ABase.XiRelationCours());
}

} // namespace orv
