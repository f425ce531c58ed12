/*
 * Stands between callers and a course service so that a test can alter a few operations and leave
 * the others as they are. Each operation of TRelaisServiceCoursEssai hands its arguments to the
 * service held in FReel and gives back what that service returns; a derived class overrides the
 * ones it wants to falsify. TRemplacementServiceCours then puts such a service in a list of
 * proxies: its constructor keeps the former proxy and installs a local one, and its destructor
 * puts the former one back. The real service must be taken from the list before the replacement is
 * built, otherwise the relay would not be wrapped around it.
 */
#pragma once
// For tests only: a course service that relays every operation to another one (the real service
// of a base), for a test to override the few operations whose fault it plays, and the
// replacement of the course service in a base's list for a scope.
//
//   class TSansCompactage : public test::TRelaisServiceCoursEssai
//   {
//       using TRelaisServiceCoursEssai::TRelaisServiceCoursEssai;
//       IPtr<IResultat> CompacterTableau(const TTableauNumeros& C, TTableauNumeros& S, TypeOptionOperationTableau) override
//       { S = C; return {}; }
//   };
//   auto fautif = CreerPartage<TSansCompactage>(DonnerServiceCours(liste));
//   test::TRemplacementServiceCours remplacement(liste, fautif.get());   // the real one back after

#include "business/services/ServiceCours.h"
#include "core/objet/ObjetInterfacable.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/reseau/ProxyServiceInvocable.h"

namespace orv::test {

// An override acts only on calls that arrive through this object. When the real service calls one
// of its own operations on itself, it runs its own version, not the one of the derived class. An
// operation added to IServiceCours as pure virtual needs its line here too, or the relay becomes
// abstract and can no longer be created.
class TRelaisServiceCoursEssai : public TObjetInterfacable, public virtual IServiceCours
{
public:
    // AReel must not be null: it is not tested here, and every relayed operation dereferences it.
    // Derived classes can inherit this constructor with a using declaration, as in the example
    // above.
    explicit TRelaisServiceCoursEssai(IPtr<IServiceCours> AReel) : FReel(std::move(AReel)) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceCours)

    void Creer(uint32_t ANumeroMatiere, uint32_t ADuree, const TTableauNumeros& AListeRessource, const TDomaineDynArray& AListeDomaine, bool AEstVariable, const TypeDomaine& ADomaineCours, const TypeDomaine& ADomainePotentiel, int32_t ANombreSemaine, bool AEstMobile, bool AEstCumulable, TypeOptionsOrdreCours AOptionOrdre, uint32_t& ANumeroCree) override { FReel->Creer(ANumeroMatiere, ADuree, AListeRessource, AListeDomaine, AEstVariable, ADomaineCours, ADomainePotentiel, ANombreSemaine, AEstMobile, AEstCumulable, AOptionOrdre, ANumeroCree); }
    // The output array is the caller's own, passed on by reference, so the real service fills it
    // directly. The result is returned untouched, and so it goes for each operation that returns
    // an IResultat.
    IPtr<IResultat> DupliquerTableau(const TTableauNumeros& ATableauCours, const TypeDomaine& ADomaineDeReference, TTableauNumeros& ATableauCoursDupliques, TypeOptionOperationTableau AOption) override { return FReel->DupliquerTableau(ATableauCours, ADomaineDeReference, ATableauCoursDupliques, AOption); }
    // Nothing is caught here or in the other operations, so an exception thrown by the real
    // service reaches the caller as if there were no relay.
    void AffecterCursus(uint32_t ANumeroCours, uint32_t ANumeroCursus) override { FReel->AffecterCursus(ANumeroCours, ANumeroCursus); }
    // The last two arguments are both bool, so swapping them would still compile; the type comes
    // first, the placement properties second.
    void AppliquerModeleCours(uint32_t ANumeroCours, uint32_t ANumeroModeleCours, const TypeDomaine& ADomaine, bool AAppliquerType, bool AAppliquerProprietesPlacement) override { FReel->AppliquerModeleCours(ANumeroCours, ANumeroModeleCours, ADomaine, AAppliquerType, AAppliquerProprietesPlacement); }
    // Both arrays have the same type: additions come first, removals second, here and in the array
    // form below.
    void ModifierCursus(uint32_t ANumeroCours, const TTableauNumeros& ACursusAjoutes, const TTableauNumeros& ACursusEnleves) override { FReel->ModifierCursus(ANumeroCours, ACursusAjoutes, ACursusEnleves); }
    IPtr<IResultat> ModifierCursusTableau(const TTableauNumeros& ATableauCours, const TTableauNumeros& ACursusAjoutes, const TTableauNumeros& ACursusEnleves, TypeOptionOperationTableau AOption) override { return FReel->ModifierCursusTableau(ATableauCours, ACursusAjoutes, ACursusEnleves, AOption); }
    // This operation and the T2 one below have identical signatures, so only the name called on
    // FReel tells them apart. A test that falsifies one leaves the other real.
    IPtr<IResultat> ModifierPonderationTableau(const TTableauNumeros& ATableauCours, uint32_t ANumeroPonderation, const TypeDomaine& ADomaineTraitement, TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption) override { return FReel->ModifierPonderationTableau(ATableauCours, ANumeroPonderation, ADomaineTraitement, ATableauCoursDest, AOption); }
    IPtr<IResultat> ModifierPonderationT2Tableau(const TTableauNumeros& ATableauCours, uint32_t ANumeroPonderation, const TypeDomaine& ADomaineTraitement, TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption) override { return FReel->ModifierPonderationT2Tableau(ATableauCours, ANumeroPonderation, ADomaineTraitement, ATableauCoursDest, AOption); }
    // The same argument pattern as the weighting operations, with the number of a typology; the
    // site operation below follows it too. All these numbers are uint32_t, so the compiler cannot
    // detect one given for another.
    IPtr<IResultat> ModifierTypologieTableau(const TTableauNumeros& ATableauCours, uint32_t ANumeroTypologie, const TypeDomaine& ADomaineTraitement, TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption) override { return FReel->ModifierTypologieTableau(ATableauCours, ANumeroTypologie, ADomaineTraitement, ATableauCoursDest, AOption); }
    IPtr<IResultat> ModifierSiteTableau(const TTableauNumeros& ATableauCours, uint32_t ANumeroSite, const TypeDomaine& ADomaineTraitement, TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption) override { return FReel->ModifierSiteTableau(ATableauCours, ANumeroSite, ADomaineTraitement, ATableauCoursDest, AOption); }
    void CreerProtection(uint32_t ANumeroCours, TypeGenreAdministre AGenreAdministre, uint32_t ANumeroAdministre) override { FReel->CreerProtection(ANumeroCours, AGenreAdministre, ANumeroAdministre); }
    // Takes the number of a protection, whereas the operation below takes the number of a course;
    // both are uint32_t and the types do not tell them apart.
    void SupprimerProtection(uint32_t ANumeroProtectionCours) override { FReel->SupprimerProtection(ANumeroProtectionCours); }
    void SupprimerLesProtections(uint32_t ANumeroCours) override { FReel->SupprimerLesProtections(ANumeroCours); }
    void ModifierProtection(uint32_t ANumeroCours, TypeProtectionAcces AProtection, uint32_t ANumeroCopieUtilisateur) override { FReel->ModifierProtection(ANumeroCours, AProtection, ANumeroCopieUtilisateur); }
    void MAJRelationsCoursPourPere(uint32_t ANumeroCours) override { FReel->MAJRelationsCoursPourPere(ANumeroCours); }
    IPtr<IResultat> ModifierMemoTableau(const TTableauNumeros& ATableauCours, const QString& AMemo, const TypeDomaine& ADomaineTraitement, TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption) override { return FReel->ModifierMemoTableau(ATableauCours, AMemo, ADomaineTraitement, ATableauCoursDest, AOption); }
    // Has neither a domain nor an output array, unlike the single-course form below, so an
    // override of this one has only its result to report through.
    IPtr<IResultat> ModifierMatiereTableauPere(const TTableauNumeros& ATableauCours, uint32_t ANumeroMatiere, TypeOptionOperationTableau AOption) override { return FReel->ModifierMatiereTableauPere(ATableauCours, ANumeroMatiere, AOption); }
    // Returns nothing; the resulting course number comes back through the reference. An override
    // that does not relay has to set it itself, or the caller keeps the value it had before.
    void ModifierMatiere(uint32_t ANumeroCours, uint32_t ANumeroMatiere, const TypeDomaine& ADomaineTraitement, uint32_t& ANumeroCoursDest) override { FReel->ModifierMatiere(ANumeroCours, ANumeroMatiere, ADomaineTraitement, ANumeroCoursDest); }
    // AParLeHaut comes before AAutoriseSurIndisp; both are bool and are relayed in that order.
    IPtr<IResultat> ModifierDureeTableau(const TTableauNumeros& ATableauCours, uint32_t ADuree, bool AParLeHaut, bool AAutoriseSurIndisp, const TypeDomaine& ADomaineTraitement, TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption) override { return FReel->ModifierDureeTableau(ATableauCours, ADuree, AParLeHaut, AAutoriseSurIndisp, ADomaineTraitement, ATableauCoursDest, AOption); }
    // The two output numbers come right after the course number and have its type. Two domains are
    // passed, ADomaine before the three flags and ADomaineTraitement after the set of states;
    // exchanging them would compile and change the request.
    void ModifierPlaceSurDomaine(uint32_t ANumeroCours, uint32_t& ANumeroCoursDest, uint32_t& ANumeroCoursHorsPlacement, uint32_t APlace, TypeEtatCours AEtat, const TypeDomaine& ADomaine, bool AForcerSurBleu, bool AForcerSurRouge, bool APlacementSurJourFerie, TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif, const TypeDomaine& ADomaineTraitement, bool ASupprimerCoursHorsFraction) override { FReel->ModifierPlaceSurDomaine(ANumeroCours, ANumeroCoursDest, ANumeroCoursHorsPlacement, APlace, AEtat, ADomaine, AForcerSurBleu, AForcerSurRouge, APlacementSurJourFerie, AEtatsouLeVerrouillageEstActif, ADomaineTraitement, ASupprimerCoursHorsFraction); }
    IPtr<IResultat> DepositionnerTableau(const TTableauNumeros& ATableauCours, TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif, const TypeDomaine& ADomaineTraitement, TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption) override { return FReel->DepositionnerTableau(ATableauCours, AEtatsouLeVerrouillageEstActif, ADomaineTraitement, ATableauCoursDest, AOption); }
    // This operation and its opposite below share one signature, as do the locking pair after
    // them, so a wrong name on the right-hand side would reverse the effect without a compile
    // error.
    IPtr<IResultat> RendreNonPlacableTableau(const TTableauNumeros& ATableauCours, TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption) override { return FReel->RendreNonPlacableTableau(ATableauCours, ATableauCoursDest, AOption); }
    IPtr<IResultat> RendrePlacableTableau(const TTableauNumeros& ATableauCours, TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption) override { return FReel->RendrePlacableTableau(ATableauCours, ATableauCoursDest, AOption); }
    IPtr<IResultat> VerrouillerTableau(const TTableauNumeros& ATableauCours, TypeOptionOperationTableau AOption) override { return FReel->VerrouillerTableau(ATableauCours, AOption); }
    IPtr<IResultat> DeverrouillerTableau(const TTableauNumeros& ATableauCours, TypeOptionOperationTableau AOption) override { return FReel->DeverrouillerTableau(ATableauCours, AOption); }
    // One former resource is given by number and its replacements as an array. The source and
    // output arrays come first, the source being const, so the real service can write only to the
    // second through these parameters.
    IPtr<IResultat> RemplacerRessourcesPourTableau(const TTableauNumeros& ATableauCoursSource, TTableauNumeros& ATableauCoursDest, uint32_t ANumeroAncienneRessource, const TTableauNumeros& ATableauNouvellesRessources, const TypeDomaine& ADomaineTraitement, bool AAffectationPartielle, TypeOptionOperationTableau AOption) override { return FReel->RemplacerRessourcesPourTableau(ATableauCoursSource, ATableauCoursDest, ANumeroAncienneRessource, ATableauNouvellesRessources, ADomaineTraitement, AAffectationPartielle, AOption); }
    void AjouterRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource, const TypeDomaine& ADomaineAAjouter, bool AAffectationPartielle) override { FReel->AjouterRessource(ANumeroCours, ANumeroRessource, ADomaineAAjouter, AAffectationPartielle); }
    // The domain to remove precedes the domain of the operation, both of the same type. The
    // relation number comes after them, unlike the course and resource numbers, which lead.
    void SoustraireRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource, const TypeDomaine& ADomaineASoustraire, const TypeDomaine& ADomaineTraitement, uint32_t ANumeroRelationCours, bool ARemplacementRess) override { FReel->SoustraireRessource(ANumeroCours, ANumeroRessource, ADomaineASoustraire, ADomaineTraitement, ANumeroRelationCours, ARemplacementRess); }
    IPtr<IResultat> ModifierEffectifTableau(const TTableauNumeros& ATableauCours, uint32_t AEffectif, TypeOptionOperationTableau AOption) override { return FReel->ModifierEffectifTableau(ATableauCours, AEffectif, AOption); }
    IPtr<IResultat> ModifierStatusExportLumerelTableau(const TTableauNumeros& ATableauCours, TypeStatusExportationLumerel AStatusExportLumerel, TypeOptionOperationTableau AOption) override { return FReel->ModifierStatusExportLumerelTableau(ATableauCours, AStatusExportLumerel, AOption); }
    IPtr<IResultat> ModifierRegroupementTableau(const TTableauNumeros& ATableauCours, uint32_t ANumeroRegroupementCours, TypeOptionOperationTableau AOption) override { return FReel->ModifierRegroupementTableau(ATableauCours, ANumeroRegroupementCours, AOption); }
    IPtr<IResultat> ModifierRespecterPausesTableau(const TTableauNumeros& ATableauCours, bool ARespecterPauses, TypeOptionOperationTableau AOption) override { return FReel->ModifierRespecterPausesTableau(ATableauCours, ARespecterPauses, AOption); }
    // The outcome for one course comes back in AResultat; the array form below has three counters
    // instead.
    void AjouterUneDisponibilite(uint32_t ANumeroCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, uint32_t APremierJour, uint32_t ADernierJour, uint32_t APlaceJourDebut, uint32_t APlaceJourFin, TypeResultatModificationDisponibilite& AResultat) override { FReel->AjouterUneDisponibilite(ANumeroCours, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin, AResultat); }
    // The three counters are references of one type, in the order fully treated, partly treated,
    // protected. An override that answers by itself should set all three, since a test may read
    // each of them.
    IPtr<IResultat> AjouterUneDisponibiliteTableau( const TTableauNumeros& ATableauCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, uint32_t APremierJour, uint32_t ADernierJour, uint32_t APlaceJourDebut, uint32_t APlaceJourFin, uint32_t& ANbTotalementTraites, uint32_t& ANbTraitesPartiellement, uint32_t& ANbProteges, TypeOptionOperationTableau AOption) override { return FReel->AjouterUneDisponibiliteTableau(ATableauCours, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin, ANbTotalementTraites, ANbTraitesPartiellement, ANbProteges, AOption); }
    // Takes a start and an end with no separate days, unlike the operation above, which gives
    // first and last day and then the places within the day.
    void AjouterDisponibilite(uint32_t ANumeroCours, uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine, TypeGenreDisponibilite AGenre) override { FReel->AjouterDisponibilite(ANumeroCours, ADebut, AFin, ADomaine, AGenre); }
    // Mirrors AjouterUneDisponibilite argument for argument, so a test can falsify the removal and
    // keep the addition real, or the reverse.
    void EnleverUneDisponibilite(uint32_t ANumeroCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, uint32_t APremierJour, uint32_t ADernierJour, uint32_t APlaceJourDebut, uint32_t APlaceJourFin, TypeResultatModificationDisponibilite& AResultat) override { FReel->EnleverUneDisponibilite(ANumeroCours, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin, AResultat); }
    IPtr<IResultat> EnleverUneDisponibiliteTableau( const TTableauNumeros& ATableauCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, uint32_t APremierJour, uint32_t ADernierJour, uint32_t APlaceJourDebut, uint32_t APlaceJourFin, uint32_t& ANbTotalementTraites, uint32_t& ANbTraitesPartiellement, uint32_t& ANbProteges, TypeOptionOperationTableau AOption) override { return FReel->EnleverUneDisponibiliteTableau(ATableauCours, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin, ANbTotalementTraites, ANbTraitesPartiellement, ANbProteges, AOption); }
    void EnleverDisponibilite(uint32_t ANumeroCours, uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine, TypeGenreDisponibilite AGenre) override { FReel->EnleverDisponibilite(ANumeroCours, ADebut, AFin, ADomaine, AGenre); }
    void SupprimerDisponibilitesDuGenre(uint32_t ANumeroCours, TypeGenreDisponibilite AGenre) override { FReel->SupprimerDisponibilitesDuGenre(ANumeroCours, AGenre); }
    // Has no output array: the IResultat is the only thing the caller gets back.
    IPtr<IResultat> SupprimerTableau(const TTableauNumeros& ATableauCours, const TypeDomaine& ADomaineTraitement, bool AForcerLesDroits, TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActifEnMono, TypeOptionOperationTableau AOption) override { return FReel->SupprimerTableau(ATableauCours, ADomaineTraitement, AForcerLesDroits, AEtatsouLeVerrouillageEstActifEnMono, AOption); }
    // The operation falsified in the example above: the override copies the input array to the
    // output and returns an empty result, so callers see a call that ends normally with the
    // courses unchanged.
    IPtr<IResultat> CompacterTableau(const TTableauNumeros& ATableauCours, TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption) override { return FReel->CompacterTableau(ATableauCours, ATableauCoursDest, AOption); }
    // Gives two course numbers back, first the one inside the fraction, then the one outside it.
    // Swapped references would compile and hand the caller the wrong half.
    IPtr<IResultat> Fractionner(uint32_t ANumeroCours, const TypeDomaine& ADomaineScission, uint32_t ANbSemainesScission, uint32_t& ANumeroCoursDansFraction, uint32_t& ANumeroCoursHorsFraction) override { return FReel->Fractionner(ANumeroCours, ADomaineScission, ANbSemainesScission, ANumeroCoursDansFraction, ANumeroCoursHorsFraction); }
    void AjouterGroupeDeSalles(uint32_t ANumeroCours, uint32_t ANumeroGroupeDeSalles, const TypeDomaine& ADomaine) override { FReel->AjouterGroupeDeSalles(ANumeroCours, ANumeroGroupeDeSalles, ADomaine); }
    IPtr<IResultat> ModifierProprietesPlacementTableau(const TTableauNumeros& ATableauCours, bool AFractionnable, TypeMobiliteCours AMobilite, TypeOptionOperationTableau AOption) override { return FReel->ModifierProprietesPlacementTableau(ATableauCours, AFractionnable, AMobilite, AOption); }
    IPtr<IResultat> ModifierMobiliteTableau(const TTableauNumeros& ATableauCours, bool AMobile, TypeOptionOperationTableau AOption) override { return FReel->ModifierMobiliteTableau(ATableauCours, AMobile, AOption); }
    IPtr<IResultat> ModifierDomainesTableau(const TTableauNumeros& ATableauCours, const TypeParamModifExistenceCours& AParamModif, TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption) override { return FReel->ModifierDomainesTableau(ATableauCours, AParamModif, ATableauCoursDest, AOption); }
    // ANbCoursModifies is written by the real service in the caller's variable; this operation has
    // no output array.
    IPtr<IResultat> ModifierDomaineRessourceTableau(const TTableauNumeros& ATableauCours, uint32_t ANumeroRessource, const TypeParamModifDomaineRessource& AParamModif, uint32_t& ANbCoursModifies, TypeOptionOperationTableau AOption) override { return FReel->ModifierDomaineRessourceTableau(ATableauCours, ANumeroRessource, AParamModif, ANbCoursModifies, AOption); }
    // The number of the new relation comes back through ANumeroCree, and the two operations below
    // take such a relation number, not a course number.
    void CreerRelationCours(uint32_t ANumeroCours, uint32_t ANumeroRessource, const TypeDomaine& ADomaine, bool ATesterSiRessourceProtegee, uint32_t& ANumeroCree) override { FReel->CreerRelationCours(ANumeroCours, ANumeroRessource, ADomaine, ATesterSiRessourceProtegee, ANumeroCree); }
    void ModifierRelationCours(uint32_t ANumeroRelationCours, const TypeDomaine& ADomaine) override { FReel->ModifierRelationCours(ANumeroRelationCours, ADomaine); }
    void SupprimerRelationCours(uint32_t ANumeroRelationCours, bool AAussiLesFils) override { FReel->SupprimerRelationCours(ANumeroRelationCours, AAussiLesFils); }
    // Finds its target by course and resource, for callers that do not hold the relation number.
    void SupprimerRelationCoursPourRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource) override { FReel->SupprimerRelationCoursPourRessource(ANumeroCours, ANumeroRessource); }
    void RegrouperCoursSimpleDansCoursPere(const TTableauNumeros& ATableauCours, bool AEstVariable, bool AEstMobile, bool AEstCumulable, uint32_t& ANumeroCree) override { FReel->RegrouperCoursSimpleDansCoursPere(ATableauCours, AEstVariable, AEstMobile, AEstCumulable, ANumeroCree); }
    void RegrouperSimpleOuFilsDansPere(const TTableauNumeros& ATableauCours, uint32_t& ANumeroPere) override { FReel->RegrouperSimpleOuFilsDansPere(ATableauCours, ANumeroPere); }
    void ModifierAppelOblig(uint32_t ANumeroCours, bool AAppelOblig) override { FReel->ModifierAppelOblig(ANumeroCours, AAppelOblig); }
    IPtr<IResultat> ModifierAppelObligTableau(const TTableauNumeros& ATableauCours, bool AAppelOblig, TypeOptionOperationTableau AOption) override { return FReel->ModifierAppelObligTableau(ATableauCours, AAppelOblig, AOption); }
    // The two output numbers follow the order of the two courses given, by position.
    void Permuter(uint32_t ANumeroCours, uint32_t ANumeroCours2, const TypeDomaine& ADomaine, TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif, uint32_t& ANumeroCoursPermuter1, uint32_t& ANumeroCoursPermuter2) override { FReel->Permuter(ANumeroCours, ANumeroCours2, ADomaine, AEtatsouLeVerrouillageEstActif, ANumeroCoursPermuter1, ANumeroCoursPermuter2); }

protected:
    // Protected so that an override can still call the real service, before or after the fault it
    // plays. Holding an IPtr keeps that service alive as long as the relay.
    IPtr<IServiceCours> FReel;
};

// AService answers for the course service of AListe while this lives; the former proxy back after.
class TRemplacementServiceCours
{
public:
    // The former proxy is read in the initialiser list, before the body replaces it; read any
    // later, it would be the new one and the destructor would restore nothing.
    TRemplacementServiceCours(TListeProxiesServicesInvocables* AListe, IServiceCours* AService)
        : FListe(AListe), FAncien(AListe->DonnerProxy(IServiceCours::IID))
    {
        // The proxy gets its identifier and its implementation before it enters the list, so a
        // caller never finds it half set.
        IPtr<TProxyServiceLocal> p = CreerPartage<TProxyServiceLocal>();
        p->SetService(IServiceCours::IID);
        p->SetServiceImpl(AService);
        FListe->DefinirProxy(IServiceCours::IID, p.get());
    }
    // Runs at the end of the scope, also when a failed assertion or an exception leaves the test
    // early. Nested replacements on one list must end in reverse order, as local variables do, for
    // the first proxy to come back last.
    ~TRemplacementServiceCours()
    {
        // Null when the list gave no proxy at construction; DefinirProxy is then not called.
        if (FAncien)
            FListe->DefinirProxy(IServiceCours::IID, FAncien.get());
    }
    // A copy would restore the former proxy a second time, perhaps over a later replacement.
    // Deleting the copies also rules out moves.
    TRemplacementServiceCours(const TRemplacementServiceCours&) = delete;
    TRemplacementServiceCours& operator=(const TRemplacementServiceCours&) = delete;

private:
    // Not owned: the list must outlive this object, whose destructor uses it.
    TListeProxiesServicesInvocables* FListe;
    // Keeps the former proxy alive while the list holds the other one in its place.
    IPtr<IProxyServiceInvocable> FAncien;
};

} // namespace orv::test
