// The resource-cursus service: cursus followed by classes, TD and options, and their ticks.

#include "services/cursus/ServiceRessourceCursus.h"

#include "business/services/ResultatsServices.h"
#include "data/base/ResultatsBase.h"
#include "data/services/ServicesBase.h"
#include "data/xi/Xi.h"
#include "domain/cursus/ApportCursus.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/cursus/PersonnalisationCursus.h"
#include "domain/cursus/RessourceCursus.h"
#include "domain/ressources/Ressource.h"
#include "services/base/DroitsParGenre.h"
#include "services/base/OperationsService.h"
#include "services/cursus/BoucleTableau.h"
#include "services/ressources/RefusService.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCursus.h"

namespace orv {

using namespace servicescursus;

namespace {

// This is the gate on kind for RessourceSuivantCursus: a teacher, for instance, is refused even on
// its own calendar.
bool SuitDesCursus(TypeGenreRessource AGenre)
{
    return AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::TD ||
           AGenre == TypeGenreRessource::Option;
}

} // namespace

void TServiceRessourceCursus::DefinirProxies()
{
    EnregistrerServiceLocal(IServiceRessourceCursus::IID);
}

// The calendar is compared exactly, 0 included. Following a cursus for the whole year (calendar 0)
// is thus open only to a resource that has no calendar, and a resource on a calendar must be
// addressed by that calendar's number.
TypeRessource TServiceRessourceCursus::RessourceSuivantCursus(uint32_t ANumeroRessource,
                                                              uint32_t ANumeroCalendrier) const
{
    const TypeRessource r = FBaseXiOV->XiRessource()->Get(ANumeroRessource);
    if (!SuitDesCursus(r.Genre) || r.NumeroCalendrier != ANumeroCalendrier)
        Refuser<TResultatBaseContexteIncorrect>();
    return r;
}

// The kind is read from the resource on each call, then turned by DroitRessource into a pointer to
// one of the flags of TypeDroitsFonctionnels.
void TServiceRessourceCursus::VerifierDroitRessource(uint32_t ANumeroRessource, bool APourSuppression) const
{
    const TypeGenreRessource genre = FBaseXiOV->XiRessource()->Get(ANumeroRessource).Genre;
    const TypeDroitsFonctionnels droits = Droits();
    if (APourSuppression) {
        // The pointer to member is tested before use, because applying a null one is undefined
        // behaviour. When the deletion flag exists but is off, control falls through to the
        // modification right, so either of the two rights lets the cascade go on.
        const TypeChampDroitFonctionnel suppression = DroitRessource(genre, TypeActionArticle::Suppression);
        if (!suppression || droits.*suppression)
            return;
    }
    VerifierDroit(droits, DroitRessource(genre, TypeActionArticle::Modification));
}

// The checks go from the reference to the resource, the right and the whole-year rule, and only
// then is anything written. ANumeroCree is first written after these checks, so a refusal by one
// of them leaves the caller's value as it was. Afterwards it holds either the number of the
// article already there or that of the new one.
void TServiceRessourceCursus::AffecterUnCursusALaRessource(uint32_t ANumeroRessource, uint32_t ANumeroCursus,
                                                           uint32_t ANumeroCalendrier, uint32_t APeriodeCalendrier,
                                                           uint32_t& ANumeroCree)
{
    ExecuterDansTransaction(*this, true, [&] {
        TXi::VerifierReference(FBaseXiOV->XiCursus(), ANumeroCursus, true);
        const TypeRessource r = RessourceSuivantCursus(ANumeroRessource, ANumeroCalendrier);
        // The article has just been read, so its kind serves directly here. The right is the same
        // as the one VerifierDroitRessource requires by default.
        VerifierDroit(Droits(), DroitRessource(r.Genre, TypeActionArticle::Modification));

        // A cursus followed for the whole year is the resource's only one.
        TXiRessourceCursus* suivis = FBaseXiOV->XiRessourceCursus();
        // Read once, before any change, since both halves of the rule below look at the same list:
        // no cursus may join a whole-year one, and a whole-year one may not join others.
        const TTableauNumeros existants = suivis->NumerosArticlesDeRessourceNumero(ANumeroRessource);
        for (uint32_t n : existants)
            if (suivis->Get(n).NumeroCalendrier == 0)
                Refuser<TResultatBaseCreationImpossible>();
        // With one cursus on period 0 of a calendar, a request with calendar 0 stops here. The
        // loop above covers the opposite case, and it also refuses giving the same whole-year
        // cursus a second time.
        if (ANumeroCalendrier == 0 && !existants.empty())
            Refuser<TResultatBaseCreationImpossible>();

        // A cursus already followed moves to the period given.
        ANumeroCree = suivis->NumeroArticleDeRessourceEtCursus(ANumeroRessource, ANumeroCursus);
        // Past the two refusals, an article found here belongs to a calendar and stays on one, so
        // only its placement changes. Its number is kept, and with it the ticks that refer to that
        // number.
        if (ANumeroCree != 0) {
            TypeRessourceCursus rc = suivis->Get(ANumeroCree);
            rc.NumeroCalendrier = ANumeroCalendrier;
            rc.PeriodeCalendrier = APeriodeCalendrier;
            suivis->ModifierCS(ANumeroCree, rc);
            return;
        }
        TypeRessourceCursus rc;
        // InitialiserArticle receives the record by reference, so it has to run before the four
        // assignments and not after them.
        suivis->InitialiserArticle(rc);
        rc.NumeroRessource = ANumeroRessource;
        rc.NumeroCursus = ANumeroCursus;
        rc.NumeroCalendrier = ANumeroCalendrier;
        rc.PeriodeCalendrier = APeriodeCalendrier;
        ANumeroCree = suivis->CreerCS(rc);
    });
}

// Each resource goes through the full set of checks by itself, its right included, so a table may
// mix classes, TD and options. AOption settles what a refusal means for the rest of the table.
IPtr<IResultat> TServiceRessourceCursus::AffecterUnCursusAuxRessources(const TTableauNumeros& ATableauRessources,
                                                                      uint32_t ANumeroCursus, uint32_t ANumeroCalendrier,
                                                                      uint32_t APeriodeCalendrier, TOption AOption)
{
    return ExecuterOperationTableau(*this, FBaseXiOV->XiRessource(), ATableauRessources, G::Modification, AOption,
                                    [&](uint32_t n) {
                                        // The single assignment needs somewhere to put the article
                                        // number. The table operation has no use for it and drops
                                        // it.
                                        uint32_t cree = 0;
                                        AffecterUnCursusALaRessource(n, ANumeroCursus, ANumeroCalendrier,
                                                                     APeriodeCalendrier, cree);
                                    });
}

// Every cursus followed by the source is one step, identified in the result by the source's
// article number. The calendar is copied as it stands, so a destination on another calendar
// refuses each step. A source that follows nothing gives no step at all.
IPtr<IResultat> TServiceRessourceCursus::AffecterLesCursusDeLaRessource(uint32_t ANumeroRessourceInit,
                                                                       uint32_t ANumeroRessourceDest, TOption AOption)
{
    TXiRessourceCursus* suivis = FBaseXiOV->XiRessourceCursus();
    TXiPersonnalisationCursus* coches = FBaseXiOV->XiPersonnalisationCursus();
    return ExecuterBoucleTableau(*this, suivis, G::Creation, AOption, [&](auto& c) {
        for (uint32_t origine : suivis->NumerosArticlesDeRessourceNumero(ANumeroRessourceInit))
            ExecuterEtape(c, origine, AOption, [&] {
                const TypeRessourceCursus rc = suivis->Get(origine);
                uint32_t copie = 0;
                // If the destination already follows this cursus, its article moves to the
                // source's period and copie is that article's number. A refusal leaves the step
                // here, so ticks are not copied without their cursus.
                AffecterUnCursusALaRessource(ANumeroRessourceDest, rc.NumeroCursus, rc.NumeroCalendrier,
                                             rc.PeriodeCalendrier, copie);
                // The ticks go with the cursus; those the destination already has stay as they are.
                ExecuterDansTransaction(*this, true, [&] {
                    // The outcome is the union of both sets. With source ticks on quotas 5 and 7
                    // and a destination ticked on 7 and 9, only 5 is created, and the destination
                    // ends with 5, 7 and 9.
                    for (uint32_t apport : coches->NumerosApportCursusDeRessourceCursusNumero(origine)) {
                        if (coches->NumeroArticleDeRessourceCursusEtApportCursus(copie, apport) != 0)
                            continue;
                        TypePersonnalisationCursus p;
                        coches->InitialiserArticle(p);
                        p.NoRessourceCursus = copie;
                        p.NoApportCursus = apport;
                        coches->CreerCS(p);
                    }
                });
            });
    });
}

// The index in ANumerosCursus is the period and 0 means no cursus there. With A on period 0 and B
// on period 1, the list {A, C} leaves A alone, removes B, then creates C on period 1. Periods past
// the end of the list are not examined. As a resource follows a cursus once at most, one named for
// two periods that both change ends on the later one.
void TServiceRessourceCursus::AffecterLesNumerosCursusParPeriode(uint32_t ANumeroRessource, uint32_t ANumeroCalendrier,
                                                                 const TTableauNumeros& ANumerosCursus)
{
    ExecuterDansTransaction(*this, true, [&] {
        (void)RessourceSuivantCursus(ANumeroRessource, ANumeroCalendrier);
        // Checked here as well as in the calls below, so that a list which changes nothing still
        // needs the right.
        VerifierDroitRessource(ANumeroRessource);
        // Every cursus leaving its period goes first, so that one arriving in another period
        // finds its place free.
        TXiRessourceCursus* suivis = FBaseXiOV->XiRessourceCursus();
        // A 0 in this table means nothing to assign in the second pass. It covers both the periods
        // left as they are and those that the list empties.
        TTableauNumeros aAffecter(ANumerosCursus.size(), 0);
        for (size_t periode = 0; periode < ANumerosCursus.size(); ++periode) {
            const uint32_t actuel =
                suivis->NumeroCursusDeLaRessourceSurLaPeriodeDuCalendrier(ANumeroRessource, ANumeroCalendrier,
                                                                         uint32_t(periode));
            // Skipping an unchanged period is what preserves its ticks: removing the cursus and
            // assigning it again would delete them. Two zeros also compare equal, so a period that
            // stays empty is skipped too.
            if (ANumerosCursus[periode] == actuel)
                continue;
            if (actuel != 0)
                (void)EnleverCursusAuxRessourcesTableau({ANumeroRessource}, actuel, Continuer);
            aAffecter[periode] = ANumerosCursus[periode];
        }
        for (size_t periode = 0; periode < aAffecter.size(); ++periode)
            if (aAffecter[periode] != 0) {
                uint32_t cree = 0;
                AffecterUnCursusALaRessource(ANumeroRessource, aAffecter[periode], ANumeroCalendrier,
                                             uint32_t(periode), cree);
            }
    });
}

// The quota is found from the subject and the course type, and the tick is the article joining
// that quota to the followed cursus. The right is that of the resource, reached through the
// followed cursus.
void TServiceRessourceCursus::PersonnaliserLeCursus(uint32_t ANumeroRessourceCursus, uint32_t ANumeroMatiereCursus,
                                                    uint32_t ANumeroType, bool AEstCoche)
{
    TXiRessourceCursus* suivis = FBaseXiOV->XiRessourceCursus();
    TXi::VerifierReference(suivis, ANumeroRessourceCursus, false);
    const uint32_t apport =
        FBaseXiOV->XiApportCursus()->NumeroArticleDeMatiereCursusEtType(ANumeroMatiereCursus, ANumeroType);
    // Nothing planned for that course type: nothing to tick, and no error either.
    if (apport == 0)
        Refuser<TResultatBaseAnnulationTraitementSansErreur>();
    VerifierDroitRessource(suivis->Get(ANumeroRessourceCursus).NumeroRessource);
    TXiPersonnalisationCursus* coches = FBaseXiOV->XiPersonnalisationCursus();
    const uint32_t existante = coches->NumeroArticleDeRessourceCursusEtApportCursus(ANumeroRessourceCursus, apport);
    // Asking for the state already in place does nothing: ticking twice leaves one article, and
    // unticking what is not ticked deletes nothing.
    if (AEstCoche && existante == 0) {
        TypePersonnalisationCursus p;
        coches->InitialiserArticle(p);
        p.NoRessourceCursus = ANumeroRessourceCursus;
        p.NoApportCursus = apport;
        coches->CreerCS(p);
    } else if (!AEstCoche && existante != 0) {
        coches->DetruireCS(existante);
    }
}

IPtr<IResultat> TServiceRessourceCursus::PersonnaliserTableauCursus(const TTableauNumeros& ATableauRessourceCursus,
                                                                   uint32_t ANumeroMatiereCursus, uint32_t ANumeroType,
                                                                   bool AEstCoche, TOption AOption)
{
    // A resource's cursus without that quota counts among the successes.
    return ExecuterBoucleTableau(*this, FBaseXiOV->XiRessourceCursus(), G::Modification, AOption, [&](auto& c) {
        for (uint32_t rc : ATableauRessourceCursus)
            ExecuterEtape(c, rc, AOption,
                          [&] { PersonnaliserLeCursus(rc, ANumeroMatiereCursus, ANumeroType, AEstCoche); });
    });
}

// Steps are identified by the subject's number, so the same number can come up once per followed
// cursus. Two resources following two cursus of three subjects each make 2 x 2 x 3 = 12 steps, and
// those without a quota for the type end without error.
IPtr<IResultat> TServiceRessourceCursus::PersonnaliserCursusDeRessourcesEtTypeTableau(
    const TTableauNumeros& ATableauRessources, uint32_t ANumeroType, bool AEstCoche, TOption AOption)
{
    TXiRessourceCursus* suivis = FBaseXiOV->XiRessourceCursus();
    return ExecuterBoucleTableau(*this, FBaseXiOV->XiMatiereCursus(), G::Modification, AOption, [&](auto& c) {
        for (uint32_t ressource : ATableauRessources)
            for (uint32_t rc : suivis->NumerosArticlesDeRessourceNumero(ressource))
                for (uint32_t mc : FBaseXiOV->RequetesCursus()->NumerosMatiereCursusDeRessourceCursus(rc))
                    ExecuterEtape(c, mc, AOption, [&] { PersonnaliserLeCursus(rc, mc, ANumeroType, AEstCoche); });
    });
}

// The right on the resource is not checked here: both callers do it beforehand, one accepting the
// deletion right and the other not.
void TServiceRessourceCursus::SupprimerRessourceCursus(uint32_t ANumeroRessourceCursus)
{
    TXiRessourceCursus* suivis = FBaseXiOV->XiRessourceCursus();
    VerifierSupprimable(suivis, ANumeroRessourceCursus);
    ExecuterDansTransaction(*this, true, [&] {
        // Ticks hold the number of the followed cursus in NoRessourceCursus, so they are deleted
        // while that article still exists.
        TXiPersonnalisationCursus* coches = FBaseXiOV->XiPersonnalisationCursus();
        (void)ExecuterOperationTableau(*this, coches, coches->NumerosArticlesDeRessourceCursusNumero(ANumeroRessourceCursus),
                                       G::Modification, Annuler, [&](uint32_t p) { coches->DetruireCS(p); });
        suivis->DetruireCS(ANumeroRessourceCursus);
    });
}

// Unlike EnleverTousLesCursusDeLaRessource, this needs the modification right; the right to delete
// the resource is not enough.
IPtr<IResultat> TServiceRessourceCursus::EnleverCursusAuxRessourcesTableau(const TTableauNumeros& ATableauRessources,
                                                                          uint32_t ANumeroCursus, TOption AOption)
{
    TXiRessource* ressources = FBaseXiOV->XiRessource();
    return ExecuterOperationTableau(*this, ressources, ATableauRessources, G::Suppression, AOption, [&](uint32_t n) {
        VerifierDroitRessource(n);
        const uint32_t rc = FBaseXiOV->XiRessourceCursus()->NumeroArticleDeRessourceEtCursus(n, ANumeroCursus);
        // A resource that does not follow the cursus is a failure recorded under the resource's
        // own number. The exception has to leave the step here, as 0 is no article to delete.
        if (rc == 0) {
            IPtr<IResultat> refus(CreerPartage<TResultatBaseArticleInexistant>(nullptr, ressources, n));
            refus->DeclencherException();
        }
        SupprimerRessourceCursus(rc);
    });
}

IPtr<IResultat> TServiceRessourceCursus::EnleverTousLesCursusDeLaRessource(uint32_t ANumeroRessource, TOption AOption)
{
    TXiRessourceCursus* suivis = FBaseXiOV->XiRessourceCursus();
    TXi::VerifierReference(FBaseXiOV->XiRessource(), ANumeroRessource, false);
    VerifierDroitRessource(ANumeroRessource, true);
    // Declared outside the transaction because the lambda returns nothing; it fills this variable
    // by reference and the method hands it on afterwards.
    IPtr<IResultat> resultat;
    ExecuterDansTransaction(*this, true, [&] {
        resultat = ExecuterOperationTableau(*this, suivis, suivis->NumerosArticlesDeRessourceNumero(ANumeroRessource),
                                            G::Suppression, AOption, [&](uint32_t n) { SupprimerRessourceCursus(n); });
    });
    return resultat;
}

// The step returns a result of its own, since removing one resource's cursus is already a table
// operation. AOption applies at both levels: among the resources and among the cursus of each.
IPtr<IResultat> TServiceRessourceCursus::EnleverTousLesCursusAuTableau(const TTableauNumeros& ATableauRessources,
                                                                      TOption AOption)
{
    return ExecuterBoucleTableau(*this, FBaseXiOV->XiRessource(), G::Suppression, AOption, [&](auto& c) {
        for (uint32_t ressource : ATableauRessources)
            ExecuterEtapeResultat(c, ressource, AOption,
                                  [&] { return EnleverTousLesCursusDeLaRessource(ressource, AOption); });
    });
}

// The quota belongs to the cursus, and its ticks may come from many resources. The right asked for
// is therefore the one to modify cursus, checked once, and not that of each resource.
IPtr<IResultat> TServiceRessourceCursus::EnleverToutesLesPersonnalisationsDApportCursus(uint32_t ANumeroApportCursus,
                                                                                       TOption AOption)
{
    TXi::VerifierReference(FBaseXiOV->XiApportCursus(), ANumeroApportCursus, false);
    VerifierDroit(Droits(), &TypeDroitsFonctionnels::ModificationDeCursus);
    TXiPersonnalisationCursus* coches = FBaseXiOV->XiPersonnalisationCursus();
    IPtr<IResultat> resultat;
    ExecuterDansTransaction(*this, true, [&] {
        resultat = ExecuterOperationTableau(*this, coches, coches->NumerosArticlesDApportCursusNumero(ANumeroApportCursus),
                                            G::Suppression, AOption, [&](uint32_t p) {
                                                // The list of ticks was drawn up before the loop, so
                                                // each number is checked again just before its
                                                // deletion.
                                                TXi::VerifierReference(coches, p, false);
                                                coches->DetruireCS(p);
                                            });
    });
    return resultat;
}

} // namespace orv
