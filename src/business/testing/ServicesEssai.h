/*
 * Each fake turns a call into one description: the operation name, the input arguments, and
 * pointers to the caller's out parameters. That description goes to a single shared method, which
 * journals it, raises if told to, fills the out parameters and returns the answer, so the
 * operations themselves hold no logic. What a fake answers depends on its public fields, which a
 * test sets before the call and which stay in force until it changes them. A holder object owns
 * one instance of each fake, puts them in a service list through local proxies, lends that list to
 * a base and takes it back on destruction.
 */
#pragma once
// Fake course, resource and course-template services for the tests and benches of the layers
// that call them, until the services themselves exist: each is registered under the real GUID
// of its interface, records every call it receives ("ModifierNom(5,\"Dupont\")", see
// data/testing/ServiceRessourceEssai.h for the forms of the arguments) and answers as the test
// says — it may raise, refuse (for lack of rights or otherwise), refuse some articles of an
// operation on an array, or answer a given result.
//
//   test::TServicesEssai s;          // the nine fakes over their own service list
//   s.EnregistrerTout();
//   s.Attacher(base);                         // the base's service list, until s goes
//   s.Cours->Refuses = {12};                  // course 12 fails in operations on arrays
//   ModifierSiteTableauViaService(*base, {11, 12}, 3, DomainePlein, dest, n); // n = 1, dest {11}
//   s.Cours->Journal;                         // {"ModifierSiteTableau([11,12],3,s{…},o2)"}
//
// By default an operation on an array treats every article (a partial result of the
// TResultatBaseModificationTableauPartielle kind lists successes and failures), its out arrays
// receive the articles that went through, and every out number receives NumeroCree.

#include "business/services/ResultatsServices.h"
#include "business/services/ServiceCours.h"
#include "business/services/ServiceModeleCours.h"
#include "business/services/ServicesRessources.h"
#include "data/testing/ServiceRessourceEssai.h"
#include "data/basexi/BaseXi.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/reseau/ProxyServiceInvocable.h"

#include <QSet>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace orv::test {

// The account a service answers for an array operation that refused some articles: the
// successes, and each refused article with its refusal as a child, none for a null refusal (to
// hand as Resultat).
inline IPtr<IResultat> CompteTableauAvecRefus(const TTableauNumeros& ASucces,
                                              const std::vector<std::pair<uint32_t, IPtr<IResultat>>>& ARefus)
{
    // With ASucces {11} and ARefus {(12, r), (13, null)}, the account gets success 11, failure 12
    // followed by r, then failure 13 with nothing added. The two lists are not compared, so a
    // number given in both is recorded both as a success and as a failure.
    const IPtr<IEditionResultatOperationTableau> e = CreerResultatModificationTableauPartielle();
    for (uint32_t n : ASucces)
        e->AjouterSucces(n);
    // The refusal is added right after the failure of its own article; moving the Add calls to a
    // second loop would separate each refusal from the article it explains.
    for (const auto& [n, r] : ARefus) {
        e->AjouterEchec(n);
        // A null refusal is a legal entry: the article still counts as failed, and the test keeps
        // Add from receiving a null pointer.
        if (r)
            e->Add(r.get());
    }
    // The object was built through its editing interface, while callers read it as an IResultat,
    // so the same object is asked for that interface. The returned pointer keeps it alive once the
    // local e is gone.
    return Supports<IResultat>(e.get());
}

// How every call of a fake fails.
enum class TypeLevee : uint8_t {
    // The default: Repondre tests for this value before it calls Lever, so Lever runs only with
    // one of the values below.
    Aucune,
    Exception,  // an EInvalidOperation
    Refus,       // a result exception carrying TResultatBaseModificationElementImpossible
    RefusDroits, // a result exception carrying TResultatBaseDroitsInsuffisants
    RefusDoublon // a result exception carrying TResultatBaseCleDejaTenue (another holds the key)
};

// What every fake shares: the journal of calls and the answers.
class TComportementServiceEssai : public TObjetInterfacable
{
public:
    // Every call received, as text, in order.
    QStringList Journal;
    // Stays in force for later calls: a test that wants one failure and then a success must set it
    // back to Aucune between the two. It belongs to one fake, so making the course service fail
    // leaves the others answering normally.
    TypeLevee Levee = TypeLevee::Aucune;
    // Only the operation of that name fails (every one when empty).
    QString OperationLevee;
    // The articles an operation on an array fails.
    QSet<uint32_t> Refuses;
    // The answer of every operation with a result, instead of the partial result.
    IPtr<IResultat> Resultat;
    // The out arrays, instead of the articles that went through.
    std::optional<TTableauNumeros> Destination;
    // The out numbers in order; NumeroCree for those not given.
    std::vector<uint32_t> Sorties;
    // The fallback for an out number that has neither an entry in Sorties nor a Creation function.
    // It also fills out numbers that are counts or existing articles, so with its default a caller
    // reads 0 from them.
    uint32_t NumeroCree = 0;
    // When set, makes the created article (in the test's table) and answers its number.
    std::function<uint32_t()> Creation;

    // The operation names of the journal, in order.
    QStringList Operations() const
    {
        // Keeps the text before the first parenthesis: "ModifierNom(5,\"Dupont\")" has it at index
        // 11, which gives "ModifierNom". Searching from the left matters, because a string
        // argument may contain parentheses of its own.
        QStringList l;
        for (const QString& a : Journal)
            l << a.left(a.indexOf(QLatin1Char('(')));
        // Calls that raised appear here too, and a repeated operation appears once per call, so a
        // test can compare the whole list to check both the order and the number of calls.
        return l;
    }

protected:
    // The single point through which the fakes answer. The steps run in a fixed order: journal,
    // failure, out numbers, availability result, split of the array, out arrays. The option of an
    // array operation is not looked at here, so refused and successful articles are mixed in one
    // answer whatever option the caller passed.
    IPtr<IResultat> Repondre(const test::TAppelEssai& AAppel)
    {
        // Comes before the failure test so that a call that raises still leaves its trace; a test
        // can then prove that the caller reached the service before handling the exception.
        Journal << AAppel.Texte();
        // The name is compared whole and with its case: "SupprimerDiplomePreferentiel" does not
        // match "SupprimerDiplomePreferentielTableau". Because this happens before any out
        // parameter is written, a caller that catches the exception finds its variables unchanged,
        // and Creation has not run.
        if (Levee != TypeLevee::Aucune && (OperationLevee.isEmpty() || OperationLevee == AAppel.Operation))
            Lever();
        // Sorties is read by position and not used up, so each call starts again at its first
        // entry. With Sorties {7} and NumeroCree 0, an operation with two out numbers gives 7 and
        // 0, and the next call gives 7 and 0 again. For a new number on each call, use Creation
        // and leave Sorties empty. Creation runs once for each out number that Sorties does not
        // cover, so it may run several times in one call.
        for (size_t i = 0; i < AAppel.Numeros.size(); ++i)
            *AAppel.Numeros[i] = i < Sorties.size() ? Sorties[i] : (Creation ? Creation() : NumeroCree);
        // The pointer is null for operations without such an out parameter. There is no field to
        // choose another value, so a call that does not raise reports RMI_OK here.
        if (AAppel.ResultatDisponibilite)
            *AAppel.ResultatDisponibilite = TypeResultatModificationDisponibilite::RMI_OK;
        // Collects the articles that were not refused, in the order of the input. It stays empty
        // when the operation works on no array, and an out array then receives an empty array
        // unless Destination is set.
        TTableauNumeros passes;
        // Starts from the test's own answer, which stays in the field and serves the following
        // calls too.
        IPtr<IResultat> reponse = Resultat;
        // An empty array is not the same as no array: it enters this block and yields an account
        // without entries, whereas an operation without an array keeps the null answer when
        // Resultat is unset.
        if (AAppel.Tableau) {
            // The loop runs even when Resultat is given, because it also fills passes. Resultat
            // therefore changes the answer but not the out arrays: for {11,12} with an account
            // refusing 12 and Refuses left empty, the out array is still {11,12}. Set Refuses or
            // Destination to agree with the account.
            const IPtr<IEditionResultatOperationTableau> e = CreerResultatModificationTableauPartielle();
            // Each occurrence counts: with Refuses {12}, the array {11,12,11} gives successes 11
            // and 11, failure 12, and passes {11,11}. Numbers in Refuses that are absent from the
            // array have no effect.
            for (uint32_t n : *AAppel.Tableau)
                if (Refuses.contains(n)) {
                    // The failure is recorded without a refusal object as its child. A test that
                    // needs the reason of a refusal builds the account with CompteTableauAvecRefus
                    // and gives it as Resultat.
                    e->AjouterEchec(n);
                } else {
                    e->AjouterSucces(n);
                    // Kept beside the account because the out arrays need plain numbers, and they
                    // need them even when the account is thrown away in favour of Resultat.
                    passes.push_back(n);
                }
            // The test's answer wins over the computed account; the latter is used only when
            // Resultat is null.
            if (!reponse)
                reponse = Supports<IResultat>(e.get());
        }
        // Written after the input array has been read to its end, so the loop above never sees a
        // half-replaced array if a caller uses one variable for both. Destination is an optional
        // so that an empty array can be asked for: set but empty gives no articles, unset gives
        // passes. Several out arrays would receive the same content.
        for (TTableauNumeros* t : AAppel.Tableaux)
            *t = Destination ? *Destination : passes;
        // May be null: that is the answer of an operation without an array when Resultat is unset,
        // so callers of such operations meet the null case by default.
        return reponse;
    }

private:
    // Raises what Levee says.
    void Lever()
    {
        // Stays null only on the branch that throws directly, so the pointer is set when the last
        // line uses it.
        IPtr<IResultat> r;
        if (Levee == TypeLevee::Refus)
            r = CreerPartage<TResultatBaseModificationElementImpossible>();
        else if (Levee == TypeLevee::RefusDroits)
            r = CreerPartage<TResultatBaseDroitsInsuffisants>();
        else if (Levee == TypeLevee::RefusDoublon)
            r = CreerPartage<TResultatBaseCleDejaTenue>();
        else
            throw EInvalidOperation(QStringLiteral("Service d'essai en échec"));
        // The exception comes from the result object itself, so the caller catches one that
        // carries the refusal, as opposed to the plain EInvalidOperation above. Repondre relies on
        // this call not returning: otherwise it would go on and fill the out parameters of a
        // failed call.
        r->DeclencherException(); // a cancellation raises EResultatAnnulation, as the services do
    }
};

// The course service.
class TServiceCoursEssai : public TComportementServiceEssai, public virtual IServiceCours
{
public:
    // Names the base that brings the journal and the answers, then the interface added at this
    // level. An interface inherited by the class but left out here would not be declared to the
    // macro.
    ORV_INTERFACES(TComportementServiceEssai, IServiceCours)

    void Creer(uint32_t ANumeroMatiere, uint32_t ADuree, const TTableauNumeros& AListeRessource,
               const TDomaineDynArray& AListeDomaine, bool AEstVariable, const TypeDomaine& ADomaineCours,
               const TypeDomaine& ADomainePotentiel, int32_t ANombreSemaine, bool AEstMobile, bool AEstCumulable,
               TypeOptionsOrdreCours AOptionOrdre, uint32_t& ANumeroCree) override
    {
        (void)Repondre(test::Appel("Creer", ANumeroMatiere, ADuree, AListeRessource, AListeDomaine,
                                           AEstVariable, ADomaineCours, ADomainePotentiel, ANombreSemaine, AEstMobile,
                                           AEstCumulable, AOptionOrdre)
                           .Sortie(ANumeroCree));
    }
    // The out array receives the source courses that went through, not the numbers of new ones:
    // {11,12} with Refuses {12} gives {11}. A test that needs distinct duplicates sets
    // Destination, for example to {31}; Creation is not used for arrays.
    IPtr<IResultat> DupliquerTableau(const TTableauNumeros& ATableauCours, const TypeDomaine& ADomaineDeReference,
                                     TTableauNumeros& ATableauCoursDupliques,
                                     TypeOptionOperationTableau AOption) override
    {
        // Sortie is handed the caller's own variable, and Repondre writes through it before this
        // statement ends, while the temporary call description still exists. The description must
        // not be stored for later use.
        return Repondre(test::Appel("DupliquerTableau", ATableauCours, ADomaineDeReference, AOption)
                            .Sortie(ATableauCoursDupliques));
    }
    // Returns nothing, so the answer of Repondre is dropped on purpose, here and in the other void
    // operations. Setting Resultat has no visible effect on them; to make one fail, a test uses
    // Levee.
    void AffecterCursus(uint32_t ANumeroCours, uint32_t ANumeroCursus) override
    {
        (void)Repondre(test::Appel("AffecterCursus", ANumeroCours, ANumeroCursus));
    }
    // The two flags are recorded but change nothing: no property of the template reaches the
    // course, so a test checks the journal and not the course.
    void AppliquerModeleCours(uint32_t ANumeroCours, uint32_t ANumeroModeleCours, const TypeDomaine& ADomaine,
                              bool AAppliquerType, bool AAppliquerProprietesPlacement) override
    {
        (void)Repondre(test::Appel("AppliquerModeleCours", ANumeroCours, ANumeroModeleCours, ADomaine,
                                           AAppliquerType, AAppliquerProprietesPlacement));
    }
    // The arrays hold cursus numbers and the operation concerns one course. Whatever account
    // Repondre makes from them is dropped, so Refuses cannot be used to show a refusal here.
    void ModifierCursus(uint32_t ANumeroCours, const TTableauNumeros& ACursusAjoutes,
                        const TTableauNumeros& ACursusEnleves) override
    {
        (void)Repondre(test::Appel("ModifierCursus", ANumeroCours, ACursusAjoutes, ACursusEnleves));
    }
    // Three arrays enter the journal in parameter order, but Repondre splits a single one into
    // successes and failures. There is no out array, so the caller learns which articles went
    // through from the returned account alone.
    IPtr<IResultat> ModifierCursusTableau(const TTableauNumeros& ATableauCours, const TTableauNumeros& ACursusAjoutes,
                                          const TTableauNumeros& ACursusEnleves,
                                          TypeOptionOperationTableau AOption) override
    {
        return Repondre(
            test::Appel("ModifierCursusTableau", ATableauCours, ACursusAjoutes, ACursusEnleves, AOption));
    }
    // The out array is not among the journaled arguments: it is attached with Sortie, which is why
    // the expected text ends with the option.
    IPtr<IResultat> ModifierPonderationTableau(const TTableauNumeros& ATableauCours, uint32_t ANumeroPonderation,
                                               const TypeDomaine& ADomaineTraitement,
                                               TTableauNumeros& ATableauCoursDest,
                                               TypeOptionOperationTableau AOption) override
    {
        return Repondre(test::Appel("ModifierPonderationTableau", ATableauCours, ANumeroPonderation,
                                            ADomaineTraitement, AOption)
                            .Sortie(ATableauCoursDest));
    }
    // The string must repeat the method's name exactly, since OperationLevee is compared with it
    // and Operations reports it. The compiler checks nothing here: the name of the neighbouring
    // operation, which differs only by "T2", would build and mislead the tests.
    IPtr<IResultat> ModifierPonderationT2Tableau(const TTableauNumeros& ATableauCours, uint32_t ANumeroPonderation,
                                                 const TypeDomaine& ADomaineTraitement,
                                                 TTableauNumeros& ATableauCoursDest,
                                                 TypeOptionOperationTableau AOption) override
    {
        return Repondre(test::Appel("ModifierPonderationT2Tableau", ATableauCours, ANumeroPonderation,
                                            ADomaineTraitement, AOption)
                            .Sortie(ATableauCoursDest));
    }
    IPtr<IResultat> ModifierTypologieTableau(const TTableauNumeros& ATableauCours, uint32_t ANumeroTypologie,
                                             const TypeDomaine& ADomaineTraitement, TTableauNumeros& ATableauCoursDest,
                                             TypeOptionOperationTableau AOption) override
    {
        return Repondre(test::Appel("ModifierTypologieTableau", ATableauCours, ANumeroTypologie,
                                            ADomaineTraitement, AOption)
                            .Sortie(ATableauCoursDest));
    }
    // For courses {11,12}, site 3 and Refuses {12}, the journal gets one line with both courses,
    // the account lists success 11 and failure 12, and ATableauCoursDest becomes {11}. The refused
    // course is still in the journal, which shows what was asked and not what succeeded.
    IPtr<IResultat> ModifierSiteTableau(const TTableauNumeros& ATableauCours, uint32_t ANumeroSite,
                                        const TypeDomaine& ADomaineTraitement, TTableauNumeros& ATableauCoursDest,
                                        TypeOptionOperationTableau AOption) override
    {
        return Repondre(
            test::Appel("ModifierSiteTableau", ATableauCours, ANumeroSite, ADomaineTraitement, AOption)
                .Sortie(ATableauCoursDest));
    }
    void CreerProtection(uint32_t ANumeroCours, TypeGenreAdministre AGenreAdministre,
                         uint32_t ANumeroAdministre) override
    {
        (void)Repondre(test::Appel("CreerProtection", ANumeroCours, AGenreAdministre, ANumeroAdministre));
    }
    void SupprimerProtection(uint32_t ANumeroProtectionCours) override
    {
        (void)Repondre(test::Appel("SupprimerProtection", ANumeroProtectionCours));
    }
    void SupprimerLesProtections(uint32_t ANumeroCours) override
    {
        (void)Repondre(test::Appel("SupprimerLesProtections", ANumeroCours));
    }
    // ModifierProtectionCours in the template fake is a different operation with two arguments, so
    // expected journal lines cannot be copied from one to the other.
    void ModifierProtection(uint32_t ANumeroCours, TypeProtectionAcces AProtection,
                            uint32_t ANumeroCopieUtilisateur) override
    {
        (void)Repondre(test::Appel("ModifierProtection", ANumeroCours, AProtection, ANumeroCopieUtilisateur));
    }
    void MAJRelationsCoursPourPere(uint32_t ANumeroCours) override
    {
        (void)Repondre(test::Appel("MAJRelationsCoursPourPere", ANumeroCours));
    }
    IPtr<IResultat> ModifierMemoTableau(const TTableauNumeros& ATableauCours, const QString& AMemo,
                                        const TypeDomaine& ADomaineTraitement, TTableauNumeros& ATableauCoursDest,
                                        TypeOptionOperationTableau AOption) override
    {
        return Repondre(test::Appel("ModifierMemoTableau", ATableauCours, AMemo, ADomaineTraitement, AOption)
                            .Sortie(ATableauCoursDest));
    }
    IPtr<IResultat> ModifierMatiereTableauPere(const TTableauNumeros& ATableauCours, uint32_t ANumeroMatiere,
                                               TypeOptionOperationTableau AOption) override
    {
        return Repondre(test::Appel("ModifierMatiereTableauPere", ATableauCours, ANumeroMatiere, AOption));
    }
    // ANumeroCoursDest does not default to the course passed in. For a call on course 5 it becomes
    // NumeroCree, hence 0 if nothing is set; a test in which the course keeps its number puts 5 in
    // Sorties.
    void ModifierMatiere(uint32_t ANumeroCours, uint32_t ANumeroMatiere, const TypeDomaine& ADomaineTraitement,
                         uint32_t& ANumeroCoursDest) override
    {
        (void)Repondre(test::Appel("ModifierMatiere", ANumeroCours, ANumeroMatiere, ADomaineTraitement)
                           .Sortie(ANumeroCoursDest));
    }
    IPtr<IResultat> ModifierDureeTableau(const TTableauNumeros& ATableauCours, uint32_t ADuree, bool AParLeHaut,
                                         bool AAutoriseSurIndisp, const TypeDomaine& ADomaineTraitement,
                                         TTableauNumeros& ATableauCoursDest,
                                         TypeOptionOperationTableau AOption) override
    {
        return Repondre(test::Appel("ModifierDureeTableau", ATableauCours, ADuree, AParLeHaut,
                                            AAutoriseSurIndisp, ADomaineTraitement, AOption)
                            .Sortie(ATableauCoursDest));
    }
    // The two out numbers stand second and third in the signature but are left out of the
    // journaled arguments, so the text goes from the course straight to the place. Sorties {21,22}
    // gives 21 to ANumeroCoursDest and 22 to ANumeroCoursHorsPlacement, following the order of the
    // Sortie calls; swapping those calls would swap the values.
    void ModifierPlaceSurDomaine(uint32_t ANumeroCours, uint32_t& ANumeroCoursDest, uint32_t& ANumeroCoursHorsPlacement,
                                 uint32_t APlace, TypeEtatCours AEtat, const TypeDomaine& ADomaine, bool AForcerSurBleu,
                                 bool AForcerSurRouge, bool APlacementSurJourFerie,
                                 TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif,
                                 const TypeDomaine& ADomaineTraitement, bool ASupprimerCoursHorsFraction) override
    {
        (void)Repondre(test::Appel("ModifierPlaceSurDomaine", ANumeroCours, APlace, AEtat, ADomaine,
                                           AForcerSurBleu, AForcerSurRouge, APlacementSurJourFerie,
                                           AEtatsouLeVerrouillageEstActif, ADomaineTraitement,
                                           ASupprimerCoursHorsFraction)
                           .Sortie(ANumeroCoursDest)
                           .Sortie(ANumeroCoursHorsPlacement));
    }
    // The set of states is recorded but not applied: a locked course is not refused by itself. A
    // test that wants that refusal puts the course number in Refuses.
    IPtr<IResultat> DepositionnerTableau(const TTableauNumeros& ATableauCours,
                                         TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif,
                                         const TypeDomaine& ADomaineTraitement, TTableauNumeros& ATableauCoursDest,
                                         TypeOptionOperationTableau AOption) override
    {
        return Repondre(test::Appel("DepositionnerTableau", ATableauCours, AEtatsouLeVerrouillageEstActif,
                                            ADomaineTraitement, AOption)
                            .Sortie(ATableauCoursDest));
    }
    IPtr<IResultat> RendreNonPlacableTableau(const TTableauNumeros& ATableauCours, TTableauNumeros& ATableauCoursDest,
                                             TypeOptionOperationTableau AOption) override
    {
        return Repondre(
            test::Appel("RendreNonPlacableTableau", ATableauCours, AOption).Sortie(ATableauCoursDest));
    }
    IPtr<IResultat> RendrePlacableTableau(const TTableauNumeros& ATableauCours, TTableauNumeros& ATableauCoursDest,
                                          TypeOptionOperationTableau AOption) override
    {
        return Repondre(test::Appel("RendrePlacableTableau", ATableauCours, AOption).Sortie(ATableauCoursDest));
    }
    // No out array and no change of state: a course passed here is not remembered as locked, and
    // later calls on it behave as before.
    IPtr<IResultat> VerrouillerTableau(const TTableauNumeros& ATableauCours,
                                       TypeOptionOperationTableau AOption) override
    {
        return Repondre(test::Appel("VerrouillerTableau", ATableauCours, AOption));
    }
    IPtr<IResultat> DeverrouillerTableau(const TTableauNumeros& ATableauCours,
                                         TypeOptionOperationTableau AOption) override
    {
        return Repondre(test::Appel("DeverrouillerTableau", ATableauCours, AOption));
    }
    // The out array is the second parameter, yet the journal goes from the source courses to the
    // old resource. There are also two input arrays, courses and new resources, and Refuses is
    // compared with only one array per call.
    IPtr<IResultat> RemplacerRessourcesPourTableau(const TTableauNumeros& ATableauCoursSource,
                                                   TTableauNumeros& ATableauCoursDest,
                                                   uint32_t ANumeroAncienneRessource,
                                                   const TTableauNumeros& ATableauNouvellesRessources,
                                                   const TypeDomaine& ADomaineTraitement, bool AAffectationPartielle,
                                                   TypeOptionOperationTableau AOption) override
    {
        return Repondre(test::Appel("RemplacerRessourcesPourTableau", ATableauCoursSource,
                                            ANumeroAncienneRessource, ATableauNouvellesRessources, ADomaineTraitement,
                                            AAffectationPartielle, AOption)
                            .Sortie(ATableauCoursDest));
    }
    void AjouterRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource, const TypeDomaine& ADomaineAAjouter,
                          bool AAffectationPartielle) override
    {
        (void)Repondre(test::Appel("AjouterRessource", ANumeroCours, ANumeroRessource, ADomaineAAjouter,
                                           AAffectationPartielle));
    }
    // Both domains are journaled one after the other, the one to subtract first, so a caller that
    // swaps them is caught by the text as long as they differ.
    void SoustraireRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource, const TypeDomaine& ADomaineASoustraire,
                             const TypeDomaine& ADomaineTraitement, uint32_t ANumeroRelationCours,
                             bool ARemplacementRess) override
    {
        (void)Repondre(test::Appel("SoustraireRessource", ANumeroCours, ANumeroRessource, ADomaineASoustraire,
                                           ADomaineTraitement, ANumeroRelationCours, ARemplacementRess));
    }
    IPtr<IResultat> ModifierEffectifTableau(const TTableauNumeros& ATableauCours, uint32_t AEffectif,
                                            TypeOptionOperationTableau AOption) override
    {
        return Repondre(test::Appel("ModifierEffectifTableau", ATableauCours, AEffectif, AOption));
    }
    IPtr<IResultat> ModifierStatusExportLumerelTableau(const TTableauNumeros& ATableauCours,
                                                       TypeStatusExportationLumerel AStatusExportLumerel,
                                                       TypeOptionOperationTableau AOption) override
    {
        return Repondre(
            test::Appel("ModifierStatusExportLumerelTableau", ATableauCours, AStatusExportLumerel, AOption));
    }
    IPtr<IResultat> ModifierRegroupementTableau(const TTableauNumeros& ATableauCours, uint32_t ANumeroRegroupementCours,
                                                TypeOptionOperationTableau AOption) override
    {
        return Repondre(
            test::Appel("ModifierRegroupementTableau", ATableauCours, ANumeroRegroupementCours, AOption));
    }
    IPtr<IResultat> ModifierRespecterPausesTableau(const TTableauNumeros& ATableauCours, bool ARespecterPauses,
                                                   TypeOptionOperationTableau AOption) override
    {
        return Repondre(
            test::Appel("ModifierRespecterPausesTableau", ATableauCours, ARespecterPauses, AOption));
    }
    // AResultat goes through its own kind of Sortie and ends as RMI_OK when the call does not
    // raise. If it raises, AResultat keeps the value the caller gave it, so a caller should not
    // read it after catching the exception.
    void AjouterUneDisponibilite(uint32_t ANumeroCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
                                 uint32_t APremierJour, uint32_t ADernierJour, uint32_t APlaceJourDebut,
                                 uint32_t APlaceJourFin, TypeResultatModificationDisponibilite& AResultat) override
    {
        (void)Repondre(test::Appel("AjouterUneDisponibilite", ANumeroCours, AGenreDispo, ADomaine, APremierJour,
                                           ADernierJour, APlaceJourDebut, APlaceJourFin)
                           .Sortie(AResultat));
    }
    // The three counters are not computed from the array: for {11,12} with Refuses {12} they stay
    // at NumeroCree although the account holds one success and one failure. Sorties {1,0,1} gives
    // 1 fully treated, 0 partly and 1 protected. Leave Creation unset unless Sorties covers all
    // three, or it would run for counters.
    IPtr<IResultat> AjouterUneDisponibiliteTableau(const TTableauNumeros& ATableauCours,
                                                   TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
                                                   uint32_t APremierJour, uint32_t ADernierJour,
                                                   uint32_t APlaceJourDebut, uint32_t APlaceJourFin,
                                                   uint32_t& ANbTotalementTraites, uint32_t& ANbTraitesPartiellement,
                                                   uint32_t& ANbProteges, TypeOptionOperationTableau AOption) override
    {
        return Repondre(test::Appel("AjouterUneDisponibiliteTableau", ATableauCours, AGenreDispo, ADomaine,
                                            APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin, AOption)
                            .Sortie(ANbTotalementTraites)
                            .Sortie(ANbTraitesPartiellement)
                            .Sortie(ANbProteges));
    }
    // Takes start, end, domain, kind, in that order, whereas AjouterUneDisponibilite has the kind
    // and the domain ahead of its bounds. It also has no out result, so success is known only by
    // the absence of an exception.
    void AjouterDisponibilite(uint32_t ANumeroCours, uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine,
                              TypeGenreDisponibilite AGenre) override
    {
        (void)Repondre(test::Appel("AjouterDisponibilite", ANumeroCours, ADebut, AFin, ADomaine, AGenre));
    }
    void EnleverUneDisponibilite(uint32_t ANumeroCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
                                 uint32_t APremierJour, uint32_t ADernierJour, uint32_t APlaceJourDebut,
                                 uint32_t APlaceJourFin, TypeResultatModificationDisponibilite& AResultat) override
    {
        (void)Repondre(test::Appel("EnleverUneDisponibilite", ANumeroCours, AGenreDispo, ADomaine, APremierJour,
                                           ADernierJour, APlaceJourDebut, APlaceJourFin)
                           .Sortie(AResultat));
    }
    // Fills its counters by the same rule as AjouterUneDisponibiliteTableau, in the order fully
    // treated, partly treated, protected. Both read the same Sorties, so a test that calls one
    // after the other gets equal counters unless it resets the field in between.
    IPtr<IResultat> EnleverUneDisponibiliteTableau(const TTableauNumeros& ATableauCours,
                                                   TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
                                                   uint32_t APremierJour, uint32_t ADernierJour,
                                                   uint32_t APlaceJourDebut, uint32_t APlaceJourFin,
                                                   uint32_t& ANbTotalementTraites, uint32_t& ANbTraitesPartiellement,
                                                   uint32_t& ANbProteges, TypeOptionOperationTableau AOption) override
    {
        return Repondre(test::Appel("EnleverUneDisponibiliteTableau", ATableauCours, AGenreDispo, ADomaine,
                                            APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin, AOption)
                            .Sortie(ANbTotalementTraites)
                            .Sortie(ANbTraitesPartiellement)
                            .Sortie(ANbProteges));
    }
    void EnleverDisponibilite(uint32_t ANumeroCours, uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine,
                              TypeGenreDisponibilite AGenre) override
    {
        (void)Repondre(test::Appel("EnleverDisponibilite", ANumeroCours, ADebut, AFin, ADomaine, AGenre));
    }
    void SupprimerDisponibilitesDuGenre(uint32_t ANumeroCours, TypeGenreDisponibilite AGenre) override
    {
        (void)Repondre(test::Appel("SupprimerDisponibilitesDuGenre", ANumeroCours, AGenre));
    }
    // Nothing is deleted: a course reported as a success still exists in the test's data.
    // AForcerLesDroits does not lift a refusal either, because Refuses and Levee apply whatever
    // its value.
    IPtr<IResultat> SupprimerTableau(const TTableauNumeros& ATableauCours, const TypeDomaine& ADomaineTraitement,
                                     bool AForcerLesDroits, TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActifEnMono,
                                     TypeOptionOperationTableau AOption) override
    {
        return Repondre(test::Appel("SupprimerTableau", ATableauCours, ADomaineTraitement, AForcerLesDroits,
                                            AEtatsouLeVerrouillageEstActifEnMono, AOption));
    }
    IPtr<IResultat> CompacterTableau(const TTableauNumeros& ATableauCours, TTableauNumeros& ATableauCoursDest,
                                     TypeOptionOperationTableau AOption) override
    {
        return Repondre(test::Appel("CompacterTableau", ATableauCours, AOption).Sortie(ATableauCoursDest));
    }
    // Works on one course and hands no array over, so the returned pointer is null unless the test
    // sets Resultat. The out numbers are filled all the same: Sorties {31,32} gives 31 to the
    // course inside the fraction and 32 to the one outside.
    IPtr<IResultat> Fractionner(uint32_t ANumeroCours, const TypeDomaine& ADomaineScission,
                                uint32_t ANbSemainesScission, uint32_t& ANumeroCoursDansFraction,
                                uint32_t& ANumeroCoursHorsFraction) override
    {
        return Repondre(test::Appel("Fractionner", ANumeroCours, ADomaineScission, ANbSemainesScission)
                            .Sortie(ANumeroCoursDansFraction)
                            .Sortie(ANumeroCoursHorsFraction));
    }
    void AjouterGroupeDeSalles(uint32_t ANumeroCours, uint32_t ANumeroGroupeDeSalles,
                               const TypeDomaine& ADomaine) override
    {
        (void)Repondre(test::Appel("AjouterGroupeDeSalles", ANumeroCours, ANumeroGroupeDeSalles, ADomaine));
    }
    IPtr<IResultat> ModifierProprietesPlacementTableau(const TTableauNumeros& ATableauCours, bool AFractionnable,
                                                       TypeMobiliteCours AMobilite,
                                                       TypeOptionOperationTableau AOption) override
    {
        return Repondre(test::Appel("ModifierProprietesPlacementTableau", ATableauCours, AFractionnable,
                                            AMobilite, AOption));
    }
    IPtr<IResultat> ModifierMobiliteTableau(const TTableauNumeros& ATableauCours, bool AMobile,
                                            TypeOptionOperationTableau AOption) override
    {
        return Repondre(test::Appel("ModifierMobiliteTableau", ATableauCours, AMobile, AOption));
    }
    IPtr<IResultat> ModifierDomainesTableau(const TTableauNumeros& ATableauCours,
                                            const TypeParamModifExistenceCours& AParamModif,
                                            TTableauNumeros& ATableauCoursDest,
                                            TypeOptionOperationTableau AOption) override
    {
        return Repondre(test::Appel("ModifierDomainesTableau", ATableauCours, AParamModif, AOption)
                            .Sortie(ATableauCoursDest));
    }
    // ANbCoursModifies does not follow the account: with {11,12,13} and Refuses {12} there are two
    // successes, but the counter is NumeroCree until the test puts 2 in Sorties.
    IPtr<IResultat> ModifierDomaineRessourceTableau(const TTableauNumeros& ATableauCours, uint32_t ANumeroRessource,
                                                    const TypeParamModifDomaineRessource& AParamModif,
                                                    uint32_t& ANbCoursModifies,
                                                    TypeOptionOperationTableau AOption) override
    {
        return Repondre(test::Appel("ModifierDomaineRessourceTableau", ATableauCours, ANumeroRessource,
                                            AParamModif, AOption)
                            .Sortie(ANbCoursModifies));
    }
    // The number answered belongs to a course relation, yet it comes from the same fields as the
    // number of a course from Creer. A test that uses both and needs them to differ must change
    // Sorties between the calls or use Creation.
    void CreerRelationCours(uint32_t ANumeroCours, uint32_t ANumeroRessource, const TypeDomaine& ADomaine,
                            bool ATesterSiRessourceProtegee, uint32_t& ANumeroCree) override
    {
        (void)Repondre(test::Appel("CreerRelationCours", ANumeroCours, ANumeroRessource, ADomaine,
                                           ATesterSiRessourceProtegee)
                           .Sortie(ANumeroCree));
    }
    void ModifierRelationCours(uint32_t ANumeroRelationCours, const TypeDomaine& ADomaine) override
    {
        (void)Repondre(test::Appel("ModifierRelationCours", ANumeroRelationCours, ADomaine));
    }
    void SupprimerRelationCours(uint32_t ANumeroRelationCours, bool AAussiLesFils) override
    {
        (void)Repondre(test::Appel("SupprimerRelationCours", ANumeroRelationCours, AAussiLesFils));
    }
    void SupprimerRelationCoursPourRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource) override
    {
        (void)Repondre(test::Appel("SupprimerRelationCoursPourRessource", ANumeroCours, ANumeroRessource));
    }
    // Takes an array but returns nothing, so the account of refused courses is lost: a course in
    // Refuses does not stop the grouping or the number given to ANumeroCree. Only Levee makes it
    // fail.
    void RegrouperCoursSimpleDansCoursPere(const TTableauNumeros& ATableauCours, bool AEstVariable, bool AEstMobile,
                                           bool AEstCumulable, uint32_t& ANumeroCree) override
    {
        (void)Repondre(test::Appel("RegrouperCoursSimpleDansCoursPere", ATableauCours, AEstVariable, AEstMobile,
                                           AEstCumulable)
                           .Sortie(ANumeroCree));
    }
    // ANumeroPere is treated as a pure out parameter: the value it holds on entry is neither
    // journaled nor kept, and is replaced from Sorties, Creation or NumeroCree.
    void RegrouperSimpleOuFilsDansPere(const TTableauNumeros& ATableauCours, uint32_t& ANumeroPere) override
    {
        (void)Repondre(test::Appel("RegrouperSimpleOuFilsDansPere", ATableauCours).Sortie(ANumeroPere));
    }
    void ModifierAppelOblig(uint32_t ANumeroCours, bool AAppelOblig) override
    {
        (void)Repondre(test::Appel("ModifierAppelOblig", ANumeroCours, AAppelOblig));
    }
    IPtr<IResultat> ModifierAppelObligTableau(const TTableauNumeros& ATableauCours, bool AAppelOblig,
                                              TypeOptionOperationTableau AOption) override
    {
        return Repondre(test::Appel("ModifierAppelObligTableau", ATableauCours, AAppelOblig, AOption));
    }
    // Sorties {21,22} gives 21 to the first out number and 22 to the second. With only {21}, the
    // second takes NumeroCree; with Sorties empty and Creation set, Creation runs twice, so one
    // exchange makes two articles in the test's table.
    void Permuter(uint32_t ANumeroCours, uint32_t ANumeroCours2, const TypeDomaine& ADomaine,
                  TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif, uint32_t& ANumeroCoursPermuter1,
                  uint32_t& ANumeroCoursPermuter2) override
    {
        (void)Repondre(
            test::Appel("Permuter", ANumeroCours, ANumeroCours2, ADomaine, AEtatsouLeVerrouillageEstActif)
                .Sortie(ANumeroCoursPermuter1)
                .Sortie(ANumeroCoursPermuter2));
    }
};

// The course-template service.
class TServiceModeleCoursEssai : public TComportementServiceEssai, public virtual IServiceModeleCours
{
public:
    // The journal and the settings are separate from those of the course fake: "Creer" and
    // "SupprimerTableau" exist in both, and OperationLevee set on one does not touch the other.
    ORV_INTERFACES(TComportementServiceEssai, IServiceModeleCours)

    void Creer(const QString& ANomModele, uint32_t& ANumeroCree) override
    {
        (void)Repondre(test::Appel("Creer", ANomModele).Sortie(ANumeroCree));
    }
    // ModifierNom(5, "Dupont") leaves the text ModifierNom(5,"Dupont") in the journal. The name is
    // stored nowhere else, so reading the template afterwards does not show it.
    void ModifierNom(uint32_t ANumeroModeleCours, const QString& ANomModele) override
    {
        (void)Repondre(test::Appel("ModifierNom", ANumeroModeleCours, ANomModele));
    }
    void ModifierProprietaire(uint32_t ANumeroModeleCours, uint32_t ANumeroProprietaire) override
    {
        (void)Repondre(test::Appel("ModifierProprietaire", ANumeroModeleCours, ANumeroProprietaire));
    }
    // Refuses holds template numbers here: {3,4} with Refuses {4} lists success 3 and failure 4.
    // With no out array, the account is the only place where the caller sees this.
    IPtr<IResultat> ModifierProprietaireTableau(const TTableauNumeros& ATableauModelesCours,
                                                uint32_t ANumeroProprietaire,
                                                TypeOptionOperationTableau AOption) override
    {
        return Repondre(
            test::Appel("ModifierProprietaireTableau", ATableauModelesCours, ANumeroProprietaire, AOption));
    }
    void ModifierTypologieCours(uint32_t ANumeroModeleCours, uint32_t ANumeroTypologie) override
    {
        (void)Repondre(test::Appel("ModifierTypologieCours", ANumeroModeleCours, ANumeroTypologie));
    }
    void ModifierPonderation(uint32_t ANumeroModeleCours, uint32_t ANumeroPonderation) override
    {
        (void)Repondre(test::Appel("ModifierPonderation", ANumeroModeleCours, ANumeroPonderation));
    }
    void ModifierSiteCours(uint32_t ANumeroModeleCours, uint32_t ANumeroSite) override
    {
        (void)Repondre(test::Appel("ModifierSiteCours", ANumeroModeleCours, ANumeroSite));
    }
    void ModifierEffectif(uint32_t ANumeroModeleCours, uint32_t AEffectif) override
    {
        (void)Repondre(test::Appel("ModifierEffectif", ANumeroModeleCours, AEffectif));
    }
    void ModifierMemoCours(uint32_t ANumeroModeleCours, const QString& AMemo) override
    {
        (void)Repondre(test::Appel("ModifierMemoCours", ANumeroModeleCours, AMemo));
    }
    void ModifierProtectionCours(uint32_t ANumeroModeleCours, TypeProtectionAcces AProtection) override
    {
        (void)Repondre(test::Appel("ModifierProtectionCours", ANumeroModeleCours, AProtection));
    }
    // AjouterAdministre and EnleverAdministre take identical arguments, so only the operation name
    // at the head of the journal line tells an addition from a removal.
    void AjouterAdministre(uint32_t ANumeroModeleCours, TypeGenreAdministre AGenreAdministre,
                           uint32_t ANumeroAdministre) override
    {
        (void)Repondre(
            test::Appel("AjouterAdministre", ANumeroModeleCours, AGenreAdministre, ANumeroAdministre));
    }
    void EnleverAdministre(uint32_t ANumeroModeleCours, TypeGenreAdministre AGenreAdministre,
                           uint32_t ANumeroAdministre) override
    {
        (void)Repondre(
            test::Appel("EnleverAdministre", ANumeroModeleCours, AGenreAdministre, ANumeroAdministre));
    }
    void ModifierAccesLimiteUtilProfil(uint32_t ANumeroModeleCours, bool AAccesLimiteUtilProfil) override
    {
        (void)Repondre(
            test::Appel("ModifierAccesLimiteUtilProfil", ANumeroModeleCours, AAccesLimiteUtilProfil));
    }
    void ModifierPlacement(uint32_t ANumeroModeleCours, bool ACoursMobile,
                           TypeGenreFractionnement AFractionnement) override
    {
        (void)Repondre(test::Appel("ModifierPlacement", ANumeroModeleCours, ACoursMobile, AFractionnement));
    }
    void Supprimer(uint32_t ANumeroModeleCours) override
    {
        (void)Repondre(test::Appel("Supprimer", ANumeroModeleCours));
    }
    // The template version takes no domain and no rights flag, unlike the course version of the
    // same name, so its journal line has just the array and the option.
    IPtr<IResultat> SupprimerTableau(const TTableauNumeros& ATableauModelesCours,
                                     TypeOptionOperationTableau AOption) override
    {
        return Repondre(test::Appel("SupprimerTableau", ATableauModelesCours, AOption));
    }
};

// The resource service: every operation answered by Repondre.
class TServiceRessourceFaux : public TServiceRessourceEssaiSur<TComportementServiceEssai>
{
protected:
    // The shared resource operations arrive here as a call description already made, and Repondre
    // treats them like the others: same journal, same failures, same out values.
    IPtr<IResultat> Recevoir(const test::TAppelEssai& AAppel) override { return Repondre(AAppel); }
};

// The service of classes, the shared resource operations included.
class TServiceClasseEssai : public TServiceRessourceEssaiSur<TComportementServiceEssai>, public virtual IServiceClasse
{
public:
    // The template base is named in full because it is what brings the shared resource operations,
    // on top of the journal and answers it receives as its parameter.
    ORV_INTERFACES(TServiceRessourceEssaiSur<TComportementServiceEssai>, IServiceClasse)

protected:
    // Joins two paths in one journal: the shared resource operations come through this override,
    // while the operations written below call Repondre directly. Their order is thus kept across
    // both kinds.
    IPtr<IResultat> Recevoir(const test::TAppelEssai& AAppel) override { return Repondre(AAppel); }

public:
    void Creer(const QString& ACode, const QString& ANom, uint32_t AEffectif, uint32_t& ANumeroCree) override
    {
        (void)Repondre(test::Appel("Creer", ACode, ANom, AEffectif).Sortie(ANumeroCree));
    }
    // Concerns a single class, so there is no account to build and the answer is null unless
    // Resultat is set. The array version below answers an account by default.
    IPtr<IResultat> ModifierLiensSelonEleves(uint32_t ANumeroRessource, bool ALiensSelonEleves) override
    {
        return Repondre(test::Appel("ModifierLiensSelonEleves", ANumeroRessource, ALiensSelonEleves));
    }
    IPtr<IResultat> ModifierLiensSelonElevesDuTableau(const TTableauNumeros& ATableauClasses, bool ALiensSelonEleves,
                                                      TypeOptionOperationTableau AOption) override
    {
        return Repondre(
            test::Appel("ModifierLiensSelonElevesDuTableau", ATableauClasses, ALiensSelonEleves, AOption));
    }
    // Names no class at all: the journal line holds just the flag, and the classes it would
    // concern cannot be read from it.
    void ModifierLiensAutresClasses(bool ALiensSelonEleves) override
    {
        (void)Repondre(test::Appel("ModifierLiensAutresClasses", ALiensSelonEleves));
    }
    void SupprimerDiplomePreferentiel(uint32_t ANumeroRessource) override
    {
        (void)Repondre(test::Appel("SupprimerDiplomePreferentiel", ANumeroRessource));
    }
};

// The service of groups, the shared resource operations included.
class TServiceGroupeEssai : public TServiceRessourceEssaiSur<TComportementServiceEssai>, public virtual IServiceGroupe
{
public:
    ORV_INTERFACES(TServiceRessourceEssaiSur<TComportementServiceEssai>, IServiceGroupe)

protected:
    IPtr<IResultat> Recevoir(const test::TAppelEssai& AAppel) override { return Repondre(AAppel); }

public:
    // Two groups created in a row get the same number if it comes from Sorties or NumeroCree,
    // since neither moves on between calls. A caller that keys its data by number then sees one
    // group; Creation can return 41, then 42.
    void Creer(const QString& ACode, const QString& ANom, uint32_t AEffectif, uint32_t& ANumeroCree) override
    {
        (void)Repondre(test::Appel("Creer", ACode, ANom, AEffectif).Sortie(ANumeroCree));
    }
    // The group comes first and its component second, in the journal as in the signature. The two
    // are plain numbers of the same type, so a caller that swaps them still compiles and is caught
    // only by the text.
    void AjouterComposante(uint32_t ANumeroRessource, uint32_t ANumeroGroupe) override
    {
        (void)Repondre(test::Appel("AjouterComposante", ANumeroRessource, ANumeroGroupe));
    }
    void SoustraireComposante(uint32_t ANumeroRessource, uint32_t ANumeroGroupe) override
    {
        (void)Repondre(test::Appel("SoustraireComposante", ANumeroRessource, ANumeroGroupe));
    }
};

// The service of options, the shared resource operations included.
class TServiceOptionEssai : public TServiceRessourceEssaiSur<TComportementServiceEssai>, public virtual IServiceOption
{
public:
    ORV_INTERFACES(TServiceRessourceEssaiSur<TComportementServiceEssai>, IServiceOption)

protected:
    IPtr<IResultat> Recevoir(const test::TAppelEssai& AAppel) override { return Repondre(AAppel); }

public:
    void Creer(const QString& ACode, const QString& ANom, uint32_t ANumeroPartition, uint32_t AEffectif,
               uint32_t& ANumeroCree) override
    {
        (void)Repondre(test::Appel("Creer", ACode, ANom, ANumeroPartition, AEffectif).Sortie(ANumeroCree));
    }
    // By default ANumerosCrees receives partition numbers, those that were not refused, and not
    // the numbers of options: partitions {3,4} with Refuses {4} give {3}. Set Destination, say to
    // {51}, when the caller goes on to use the created options.
    IPtr<IResultat> CreerPourTableauPartition(const QString& ACode, const QString& ANom,
                                              const TTableauNumeros& ATableauPartition, uint32_t AEffectif,
                                              TypeOptionOperationTableau AOption,
                                              TTableauNumeros& ANumerosCrees) override
    {
        return Repondre(
            test::Appel("CreerPourTableauPartition", ACode, ANom, ATableauPartition, AEffectif, AOption)
                .Sortie(ANumerosCrees));
    }
};

// The service of TD parts, the shared resource operations included.
class TServiceTDEssai : public TServiceRessourceEssaiSur<TComportementServiceEssai>, public virtual IServiceTD
{
public:
    ORV_INTERFACES(TServiceRessourceEssaiSur<TComportementServiceEssai>, IServiceTD)

protected:
    IPtr<IResultat> Recevoir(const test::TAppelEssai& AAppel) override { return Repondre(AAppel); }

public:
    // ACreerRelationsTDs only appears in the journal: no relation is made, and a single number
    // comes back whatever its value.
    void Creer(const QString& ACode, const QString& ANom, uint32_t ANumeroPartition, bool ACreerRelationsTDs,
               uint32_t AEffectif, uint32_t& ANumeroCree) override
    {
        (void)Repondre(test::Appel("Creer", ACode, ANom, ANumeroPartition, ACreerRelationsTDs, AEffectif)
                           .Sortie(ANumeroCree));
    }
    // Follows the default of the option service: the out array is filled with the partitions that
    // went through. Its journal line has one more argument, the relations flag between the
    // partitions and the headcount, so expected texts are not interchangeable.
    IPtr<IResultat> CreerPourTableauPartition(const QString& ACode, const QString& ANom,
                                              const TTableauNumeros& ATableauPartitions, bool ACreerRelationsTDs,
                                              uint32_t AEffectif, TypeOptionOperationTableau AOption,
                                              TTableauNumeros& ANumerosCrees) override
    {
        return Repondre(test::Appel("CreerPourTableauPartition", ACode, ANom, ATableauPartitions,
                                            ACreerRelationsTDs, AEffectif, AOption)
                            .Sortie(ANumerosCrees));
    }
    void ModifierHorsEnseignement(uint32_t ANumeroRessource, bool AHorsEnseignement) override
    {
        (void)Repondre(test::Appel("ModifierHorsEnseignement", ANumeroRessource, AHorsEnseignement));
    }
    // A refused article appears in the account alone, as there is no out array. The version above
    // for a single resource returns nothing and can signal failure only by an exception.
    IPtr<IResultat> ModifierHorsEnseignementTableau(const TTableauNumeros& ATableauRessources, bool AHorsEnseignement,
                                                    TypeOptionOperationTableau AOption) override
    {
        return Repondre(
            test::Appel("ModifierHorsEnseignementTableau", ATableauRessources, AHorsEnseignement, AOption));
    }
};

// The service of rooms, the shared resource operations included.
class TServiceSalleEssai : public TServiceRessourceEssaiSur<TComportementServiceEssai>, public virtual IServiceSalle
{
public:
    ORV_INTERFACES(TServiceRessourceEssaiSur<TComportementServiceEssai>, IServiceSalle)

protected:
    IPtr<IResultat> Recevoir(const test::TAppelEssai& AAppel) override { return Repondre(AAppel); }

public:
    void Creer(const QString& ACode, const QString& ANom, uint32_t AEffectif, uint32_t& ANumeroCree) override
    {
        (void)Repondre(test::Appel("Creer", ACode, ANom, AEffectif).Sortie(ANumeroCree));
    }
    // The room count is the same for the whole array and is recorded as received; no range is
    // checked, so zero goes through as well.
    IPtr<IResultat> ModifierNBSalleDuTableau(const TTableauNumeros& ATableauRessources, uint32_t ANbSalle,
                                             TypeOptionOperationTableau AOption) override
    {
        return Repondre(test::Appel("ModifierNBSalleDuTableau", ATableauRessources, ANbSalle, AOption));
    }
    void ModifierNombreSalles(uint32_t ANumeroRessource, uint32_t ANombreSalles) override
    {
        (void)Repondre(test::Appel("ModifierNombreSalles", ANumeroRessource, ANombreSalles));
    }
    void ModifierSite(uint32_t ANumeroRessource, uint32_t ANumeroSite) override
    {
        (void)Repondre(test::Appel("ModifierSite", ANumeroRessource, ANumeroSite));
    }
    IPtr<IResultat> ModifierSiteDuTableau(const TTableauNumeros& ATableauRessources, uint32_t ANumeroSite,
                                          TypeOptionOperationTableau AOption) override
    {
        return Repondre(test::Appel("ModifierSiteDuTableau", ATableauRessources, ANumeroSite, AOption));
    }
    // The one array operation of this fake that takes an option and yet returns nothing. Rooms in
    // Refuses leave no trace for the caller, so a failure must be asked for through Levee.
    void ModifierGroupeDeSalleDuTableau(const TTableauNumeros& ATableauSalles, uint32_t ANumeroGroupe,
                                        TypeOptionOperationTableau AOption) override
    {
        (void)Repondre(test::Appel("ModifierGroupeDeSalleDuTableau", ATableauSalles, ANumeroGroupe, AOption));
    }
    void DissocierLesSallesDuGroupe(uint32_t ANumeroRessource) override
    {
        (void)Repondre(test::Appel("DissocierLesSallesDuGroupe", ANumeroRessource));
    }
    // APourCreation does not influence the number: ANumeroCree is filled in the same way when it
    // is false.
    void AjouterLibelleSalle(uint32_t ANumeroRessource, const QString& ALibelle, bool APourCreation,
                             uint32_t& ANumeroCree) override
    {
        (void)Repondre(
            test::Appel("AjouterLibelleSalle", ANumeroRessource, ALibelle, APourCreation).Sortie(ANumeroCree));
    }
    void EffacerLibelleSalle(uint32_t ANumeroRessource) override
    {
        (void)Repondre(test::Appel("EffacerLibelleSalle", ANumeroRessource));
    }
    // No room is generated or assigned. The chosen rooms stay in the order given, so a caller
    // whose order varies produces different journal texts for the same set.
    void GenererSallesDuGroupe(uint32_t ANumeroGroupeDeSalles, const TTableauNumeros& ASallesChoisies,
                               const TypeDomaine& ADomaine) override
    {
        (void)Repondre(test::Appel("GenererSallesDuGroupe", ANumeroGroupeDeSalles, ASallesChoisies, ADomaine));
    }
    void ModifierEmailResponsable(uint32_t ANumeroRessource, const QString& AEmail) override
    {
        (void)Repondre(test::Appel("ModifierEmailResponsable", ANumeroRessource, AEmail));
    }
    IPtr<IResultat> ModifierAccessibleALaReservationTableau(const TTableauNumeros& ATableauRessources, bool AAccessible,
                                                            TypeOptionOperationTableau AOption) override
    {
        return Repondre(
            test::Appel("ModifierAccessibleALaReservationTableau", ATableauRessources, AAccessible, AOption));
    }
};

// The service of teachers, the shared resource operations included.
class TServiceProfesseurEssai : public TServiceRessourceEssaiSur<TComportementServiceEssai>,
                                public virtual IServiceProfesseur
{
public:
    // This fake has by far the most operations, but they follow the same two patterns as the
    // others: returned answer, or void with failure by exception alone.
    ORV_INTERFACES(TServiceRessourceEssaiSur<TComportementServiceEssai>, IServiceProfesseur)

protected:
    IPtr<IResultat> Recevoir(const test::TAppelEssai& AAppel) override { return Repondre(AAppel); }

public:
    void Creer(const QString& ACode, const QString& ANom, const QString& APrenom, int32_t AApportAnnuel,
               uint32_t& ANumeroCree) override
    {
        (void)Repondre(test::Appel("Creer", ACode, ANom, APrenom, AApportAnnuel).Sortie(ANumeroCree));
    }
    // Has the same arguments and the same source for its number as Creer; only the operation name
    // shows that the caller took the path for homonyms. The fake does not compare names itself: to
    // lead a caller there, make "Creer" fail through OperationLevee, for example with
    // RefusDoublon.
    void CreerHomonyme(const QString& ACode, const QString& ANom, const QString& APrenom, int32_t AApportAnnuel,
                       uint32_t& ANumeroCree) override
    {
        (void)Repondre(test::Appel("CreerHomonyme", ACode, ANom, APrenom, AApportAnnuel).Sortie(ANumeroCree));
    }
    // The number given back is the one set for the whole fake, so a test that creates a teacher
    // and then this article reads the same value twice unless it changes Sorties or uses Creation.
    void AjouterQuotites(uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) override
    {
        (void)Repondre(test::Appel("AjouterQuotites", ANumeroProfesseur).Sortie(ANumeroCree));
    }
    IPtr<IResultat> AffecterMatieresEnseigneesPourTableau(const TTableauNumeros& ATableauProfesseurs,
                                                          TypeOptionOperationTableau AOption) override
    {
        return Repondre(test::Appel("AffecterMatieresEnseigneesPourTableau", ATableauProfesseurs, AOption));
    }
    void ModifierCivilite(uint32_t ANumeroRessource, uint32_t ANumeroCivilite) override
    {
        (void)Repondre(test::Appel("ModifierCivilite", ANumeroRessource, ANumeroCivilite));
    }
    IPtr<IResultat> ModifierCiviliteDuTableau(const TTableauNumeros& ATableauRessources, uint32_t ANumeroCivilite,
                                              TypeOptionOperationTableau AOption) override
    {
        return Repondre(test::Appel("ModifierCiviliteDuTableau", ATableauRessources, ANumeroCivilite, AOption));
    }
    // The string is passed to the journal like any other argument, with no transformation, so a
    // test can check exactly what the caller sent.
    void ModifierMotDePasse(uint32_t ANumeroRessource, const QString& AMotDePasse) override
    {
        (void)Repondre(test::Appel("ModifierMotDePasse", ANumeroRessource, AMotDePasse));
    }
    IPtr<IResultat> ModifierMotDePasseDuTableau(const TTableauNumeros& ATableauRessources, const QString& AMotDePasse,
                                                TypeOptionOperationTableau AOption) override
    {
        return Repondre(test::Appel("ModifierMotDePasseDuTableau", ATableauRessources, AMotDePasse, AOption));
    }
    // The single-value setters from here on differ only by their name and the type of the value.
    // When adding one by copy, change the string as well as the method name: a forgotten string
    // compiles, and then journals the call under the wrong operation.
    void ModifierPrenom(uint32_t ANumeroRessource, const QString& APrenom) override
    {
        (void)Repondre(test::Appel("ModifierPrenom", ANumeroRessource, APrenom));
    }
    void ModifierEmail(uint32_t ANumeroRessource, const QString& AEmail) override
    {
        (void)Repondre(test::Appel("ModifierEmail", ANumeroRessource, AEmail));
    }
    void ModifierNomJF(uint32_t ANumeroRessource, const QString& ANom) override
    {
        (void)Repondre(test::Appel("ModifierNomJF", ANumeroRessource, ANom));
    }
    void ModifierDate(uint32_t ANumeroRessource, TDateTime ADate) override
    {
        (void)Repondre(test::Appel("ModifierDate", ANumeroRessource, ADate));
    }
    void ModifierAdresse1(uint32_t ANumeroRessource, const QString& AAdresse) override
    {
        (void)Repondre(test::Appel("ModifierAdresse1", ANumeroRessource, AAdresse));
    }
    void ModifierAdresse2(uint32_t ANumeroRessource, const QString& AAdresse) override
    {
        (void)Repondre(test::Appel("ModifierAdresse2", ANumeroRessource, AAdresse));
    }
    void ModifierAdresse3(uint32_t ANumeroRessource, const QString& AAdresse) override
    {
        (void)Repondre(test::Appel("ModifierAdresse3", ANumeroRessource, AAdresse));
    }
    void ModifierAdresse4(uint32_t ANumeroRessource, const QString& AAdresse) override
    {
        (void)Repondre(test::Appel("ModifierAdresse4", ANumeroRessource, AAdresse));
    }
    void ModifierCodePostal(uint32_t ANumeroRessource, const QString& ACodePostal) override
    {
        (void)Repondre(test::Appel("ModifierCodePostal", ANumeroRessource, ACodePostal));
    }
    // Town, country and province are passed as article numbers, whereas the postal code above is
    // text; the fake does not check that they agree with each other.
    void ModifierVille(uint32_t ANumeroRessource, uint32_t ANumeroVille) override
    {
        (void)Repondre(test::Appel("ModifierVille", ANumeroRessource, ANumeroVille));
    }
    void ModifierPays(uint32_t ANumeroRessource, uint32_t ANumeroPays) override
    {
        (void)Repondre(test::Appel("ModifierPays", ANumeroRessource, ANumeroPays));
    }
    void ModifierProvince(uint32_t ANumeroRessource, uint32_t ANumeroProvince) override
    {
        (void)Repondre(test::Appel("ModifierProvince", ANumeroRessource, ANumeroProvince));
    }
    void ModifierTelephonePortable(uint32_t ANumeroRessource, const QString& ATelephonePortable) override
    {
        (void)Repondre(test::Appel("ModifierTelephonePortable", ANumeroRessource, ATelephonePortable));
    }
    void ModifierTelephonePortableIndicatif(uint32_t ANumeroRessource, const QString& AIndicatifPortable) override
    {
        (void)Repondre(test::Appel("ModifierTelephonePortableIndicatif", ANumeroRessource, AIndicatifPortable));
    }
    IPtr<IResultat> ModifierTelephonePortableIndicatifTableau(const TTableauNumeros& ATableauRessources,
                                                              const QString& AIndicatif,
                                                              TypeOptionOperationTableau AOption) override
    {
        return Repondre(
            test::Appel("ModifierTelephonePortableIndicatifTableau", ATableauRessources, AIndicatif, AOption));
    }
    void ModifierTelephoneFixe(uint32_t ANumeroRessource, const QString& ATelephoneFixe) override
    {
        (void)Repondre(test::Appel("ModifierTelephoneFixe", ANumeroRessource, ATelephoneFixe));
    }
    // The array version takes the contribution under the name AQuotite, while its operation name
    // speaks of ApportAnnuel; tests must use the operation name.
    IPtr<IResultat> ModifierApportAnnuelDuTableau(const TTableauNumeros& ATableauRessources, int32_t AQuotite,
                                                  TypeOptionOperationTableau AOption) override
    {
        return Repondre(test::Appel("ModifierApportAnnuelDuTableau", ATableauRessources, AQuotite, AOption));
    }
    void ModifierQuotiteService(uint32_t ANumeroRessource, int32_t AQuotite) override
    {
        (void)Repondre(test::Appel("ModifierQuotiteService", ANumeroRessource, AQuotite));
    }
    void ModifierNombreMoisDeTravail(uint32_t ANumeroRessource, int32_t ANombreMois) override
    {
        (void)Repondre(test::Appel("ModifierNombreMoisDeTravail", ANumeroRessource, ANombreMois));
    }
    void ModifierModeCalculHS(uint32_t ANumeroRessource, TypeModeCalculHS AModeCalculHS) override
    {
        (void)Repondre(test::Appel("ModifierModeCalculHS", ANumeroRessource, AModeCalculHS));
    }
    void ModifierQuotiteMensuelle(uint32_t ANumeroRessource, int32_t AQuotiteMensuelle) override
    {
        (void)Repondre(test::Appel("ModifierQuotiteMensuelle", ANumeroRessource, AQuotiteMensuelle));
    }
    void ModifierQuotiteT1(uint32_t ANumeroRessource, int32_t AQuotiteT1) override
    {
        (void)Repondre(test::Appel("ModifierQuotiteT1", ANumeroRessource, AQuotiteT1));
    }
    // The flag is recorded without effect: the weekly contribution is not changed, and no other
    // operation is journaled as a consequence.
    void ModifierStatut(uint32_t ANumeroRessource, uint32_t ANumeroStatutProfesseur, bool AAvecApportHebdo) override
    {
        (void)Repondre(
            test::Appel("ModifierStatut", ANumeroRessource, ANumeroStatutProfesseur, AAvecApportHebdo));
    }
    void ModifierQuotiteT3(uint32_t ANumeroRessource, int32_t AQuotiteT3) override
    {
        (void)Repondre(test::Appel("ModifierQuotiteT3", ANumeroRessource, AQuotiteT3));
    }
    void ModifierQuotiteT1MaxHebdo(uint32_t ANumeroRessource, int32_t AQuotiteT1MaxHebdo) override
    {
        (void)Repondre(test::Appel("ModifierQuotiteT1MaxHebdo", ANumeroRessource, AQuotiteT1MaxHebdo));
    }
    void ModifierQuotiteT1MaxCycle(uint32_t ANumeroRessource, int32_t AQuotiteT1MaxCycle) override
    {
        (void)Repondre(test::Appel("ModifierQuotiteT1MaxCycle", ANumeroRessource, AQuotiteT1MaxCycle));
    }
    // Unlike the neighbouring setters, the value is unsigned and a domain follows it, so the
    // journal line has three arguments.
    void ModifierQuotiteHebdomadaire(uint32_t ANumeroRessource, uint32_t AQuotite,
                                     const TypeDomaine& ADomaineFiltre) override
    {
        (void)Repondre(test::Appel("ModifierQuotiteHebdomadaire", ANumeroRessource, AQuotite, ADomaineFiltre));
    }
    void AffecterQuotites(uint32_t ANumeroRessource, uint32_t AQuotiteService) override
    {
        (void)Repondre(test::Appel("AffecterQuotites", ANumeroRessource, AQuotiteService));
    }
    void EnleverQuotites(uint32_t ANumeroRessource) override
    {
        (void)Repondre(test::Appel("EnleverQuotites", ANumeroRessource));
    }
    void ModifierJoursParAnMaximum(uint32_t ANumeroRessource, int32_t AValeur) override
    {
        (void)Repondre(test::Appel("ModifierJoursParAnMaximum", ANumeroRessource, AValeur));
    }
    // The limit is recorded as it comes, negative values included, since the parameter is signed
    // and nothing here checks it.
    IPtr<IResultat> ModifierJoursParAnMaximumTableau(const TTableauNumeros& ATableau, int32_t AValeur,
                                                     TypeOptionOperationTableau AOption) override
    {
        return Repondre(test::Appel("ModifierJoursParAnMaximumTableau", ATableau, AValeur, AOption));
    }
    void ModifierJoursParSemaineMaximum(uint32_t ANumeroRessource, int32_t AValeur) override
    {
        (void)Repondre(test::Appel("ModifierJoursParSemaineMaximum", ANumeroRessource, AValeur));
    }
    IPtr<IResultat> ModifierJoursParSemaineMaximumTableau(const TTableauNumeros& ATableau, int32_t AValeur,
                                                          TypeOptionOperationTableau AOption) override
    {
        return Repondre(test::Appel("ModifierJoursParSemaineMaximumTableau", ATableau, AValeur, AOption));
    }
    void ModifierDemiJoursParSemaineMaximum(uint32_t ANumeroRessource, int32_t AValeur) override
    {
        (void)Repondre(test::Appel("ModifierDemiJoursParSemaineMaximum", ANumeroRessource, AValeur));
    }
    IPtr<IResultat> ModifierDemiJoursParSemaineMaximumTableau(const TTableauNumeros& ATableau, int32_t AValeur,
                                                              TypeOptionOperationTableau AOption) override
    {
        return Repondre(test::Appel("ModifierDemiJoursParSemaineMaximumTableau", ATableau, AValeur, AOption));
    }
    IPtr<IResultat> AjouterDiplomePreferentielTableau(const TTableauNumeros& ATableau, uint32_t ANumeroDiplome,
                                                      TypeOptionOperationTableau AOption) override
    {
        return Repondre(test::Appel("AjouterDiplomePreferentielTableau", ATableau, ANumeroDiplome, AOption));
    }
    // No password is made: the requested length is journaled, and the teachers not in Refuses are
    // reported as successes. A caller that reads the new passwords afterwards finds the data as it
    // was.
    IPtr<IResultat> GenererAutomatiquementMotDePasseTableau(const TTableauNumeros& ATableau, uint32_t ANbCarcateres,
                                                            TypeOptionOperationTableau AOption) override
    {
        return Repondre(
            test::Appel("GenererAutomatiquementMotDePasseTableau", ATableau, ANbCarcateres, AOption));
    }
    // Returns a result although it concerns one teacher, so by default the caller receives a null
    // pointer. To see how it handles a real answer, a test sets Resultat.
    IPtr<IResultat> ModifierReceptionSMS(uint32_t ANumeroRessource, bool AAvecReceptionSMS) override
    {
        return Repondre(test::Appel("ModifierReceptionSMS", ANumeroRessource, AAvecReceptionSMS));
    }
    IPtr<IResultat> ModifierReceptionSMSTableau(const TTableauNumeros& ATableauRessources, bool AAvecReceptionSMS,
                                                TypeOptionOperationTableau AOption) override
    {
        return Repondre(
            test::Appel("ModifierReceptionSMSTableau", ATableauRessources, AAvecReceptionSMS, AOption));
    }
    IPtr<IResultat> ModifierReceptionEMAIL(uint32_t ANumeroRessource, bool AAvecReceptionEMAIL) override
    {
        return Repondre(test::Appel("ModifierReceptionEMAIL", ANumeroRessource, AAvecReceptionEMAIL));
    }
    // Shares Refuses with the SMS version above: a teacher refused for one is refused for the
    // other until the test changes the set.
    IPtr<IResultat> ModifierReceptionEMAILTableau(const TTableauNumeros& ATableauRessources, bool AAvecReceptionEMAIL,
                                                  TypeOptionOperationTableau AOption) override
    {
        return Repondre(
            test::Appel("ModifierReceptionEMAILTableau", ATableauRessources, AAvecReceptionEMAIL, AOption));
    }
    IPtr<IResultat> SupprimerDiplomePreferentielTableau(const TTableauNumeros& ATableau, uint32_t ANumeroDiplome,
                                                        TypeOptionOperationTableau AOption) override
    {
        return Repondre(test::Appel("SupprimerDiplomePreferentielTableau", ATableau, ANumeroDiplome, AOption));
    }
    // Not reached by OperationLevee set to the array version's name, nor the reverse, because
    // names are compared whole. The single argument is a number and is journaled without saying
    // what it designates.
    void SupprimerDiplomePreferentiel(uint32_t ANumeroDiplome) override
    {
        (void)Repondre(test::Appel("SupprimerDiplomePreferentiel", ANumeroDiplome));
    }
};

// The nine fakes over a service list of their own. Nothing is registered until the test says;
// the base attached gets its list back (none) when this goes.
class TServicesEssai
{
public:
    // After construction the nine fakes exist and can be configured, but the list is empty and no
    // base is attached. A base sees them only after both a registration and Attacher.
    TServicesEssai() = default;
    ~TServicesEssai()
    {
        // The base is detached first, while the list is still whole, because it was given the
        // address of a member about to disappear. The base must therefore outlive this object;
        // declare it before this one when both are local variables.
        if (FBase)
            TSetupBaseXi::SetListeProxies(FBase, nullptr);
        // Emptied here rather than left to the member's destructor: Liste is declared first, so it
        // is destroyed last, after the pointers to the fakes have been released. Clearing it now
        // happens while the fakes are still there.
        Liste.Vider();
    }
    // A copy would share the same fakes but have its own list, and its destructor would take the
    // list away from a base still in use. Declaring these also removes the implicit moves, so the
    // address given to the base stays valid.
    TServicesEssai(const TServicesEssai&) = delete;
    TServicesEssai& operator=(const TServicesEssai&) = delete;

    // Registers the object under the GUID of interface I (whether it offers I or not).
    template <class I>
    void Enregistrer(IInterface* AService)
    {
        // A new proxy is made for each registration, so one fake can be registered under several
        // interfaces, each with its own proxy, and all its calls still end in one journal.
        IPtr<TProxyServiceLocal> p = CreerPartage<TProxyServiceLocal>();
        // The proxy and the list entry both take their GUID from I, so they cannot disagree. No
        // test of AService is made, which lets a test register an object under an interface it
        // does not offer and see how the caller copes.
        p->SetService(I::IID);
        p->SetServiceImpl(AService);
        Liste.DefinirProxy(I::IID, p.get());
    }
    void EnregistrerTout()
    {
        // The pointer is read at this moment: assigning another object to Cours afterwards does
        // not change what the list answers. Replace a member before registering, or call
        // Enregistrer again for that interface.
        Enregistrer<IServiceCours>(Cours.get());
        Enregistrer<IServiceModeleCours>(ModeleCours.get());
        // Calls made through IServiceRessource reach this fake, even when the resource is a class
        // or a room. The specialised fakes also have the shared operations but are registered
        // under their own interfaces, so a test must look in the journal that matches the
        // interface its caller asks for.
        Enregistrer<IServiceRessource>(Ressource.get());
        Enregistrer<IServiceClasse>(Classe.get());
        Enregistrer<IServiceGroupe>(Groupe.get());
        Enregistrer<IServiceOption>(Option.get());
        Enregistrer<IServiceTD>(TD.get());
        Enregistrer<IServiceSalle>(Salle.get());
        // To see what a caller does when a service is absent, use Enregistrer for the others
        // instead of this method, which registers the full set.
        Enregistrer<IServiceProfesseur>(Professeur.get());
    }
    // The list becomes the base's service list.
    void Attacher(TBaseXi* ABase)
    {
        // Only the last base is remembered, and it alone is detached on destruction, so use one
        // instance per base.
        FBase = ABase;
        // The address of Liste is passed and not a new list, and the base does not become its
        // owner: the destructor here takes it back.
        TSetupBaseXi::SetListeProxies(ABase, &Liste);
    }
    // Every fake's journal, in the order of the members below.
    int32_t NombreAppels() const
    {
        // A total, so two calls on Cours and one on Salle give 3. Calls that raised are counted,
        // since they are journaled first, and clearing a journal lowers the total. A result of 0
        // shows that the code under test reached none of the fakes.
        return int32_t(Cours->Journal.size() + ModeleCours->Journal.size() + Ressource->Journal.size() +
                       Classe->Journal.size() + Groupe->Journal.size() + Option->Journal.size() + TD->Journal.size() +
                       Salle->Journal.size() + Professeur->Journal.size());
    }

    // Declared before the fakes, hence built first and destroyed last; the destructor empties it
    // explicitly because of that order.
    TListeProxiesServicesInvocables Liste;
    // Created with the holder and public, so a test sets its fields and reads its journal
    // directly, without going through the list. A test that keeps its own IPtr to a fake can still
    // read the journal after the holder is gone.
    IPtr<TServiceCoursEssai> Cours = CreerPartage<TServiceCoursEssai>();
    IPtr<TServiceModeleCoursEssai> ModeleCours = CreerPartage<TServiceModeleCoursEssai>();
    IPtr<TServiceRessourceFaux> Ressource = CreerPartage<TServiceRessourceFaux>();
    IPtr<TServiceClasseEssai> Classe = CreerPartage<TServiceClasseEssai>();
    IPtr<TServiceGroupeEssai> Groupe = CreerPartage<TServiceGroupeEssai>();
    IPtr<TServiceOptionEssai> Option = CreerPartage<TServiceOptionEssai>();
    IPtr<TServiceTDEssai> TD = CreerPartage<TServiceTDEssai>();
    IPtr<TServiceSalleEssai> Salle = CreerPartage<TServiceSalleEssai>();
    IPtr<TServiceProfesseurEssai> Professeur = CreerPartage<TServiceProfesseurEssai>();

private:
    // Not owned. Null until Attacher is called, which tells the destructor that there is no base
    // to detach.
    TBaseXi* FBase = nullptr;
};

} // namespace orv::test
