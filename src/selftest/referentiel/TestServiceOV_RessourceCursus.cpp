/*
 * Tests how cursus are assigned to resources, personalised and removed. SetUp provides classes,
 * cursus and calendars, and the tests act on them through the cursus service, then count or look
 * up rows in the assignment and personalisation tables. The removal tests share
 * AffectationPersonnalisee, which builds a personalised assignment and returns the numbers they
 * need. Where a calendar is passed to the service, it is given to the resource beforehand.
 */
#include "selftest/referentiel/TestServiceOV_RessourceCursus.h"

#include "data/acces/ServiceRessource.h"
#include "data/acces/ServicesCursus.h"
#include "domain/cursus/GenreApport.h"
#include "domain/cursus/PersonnalisationCursus.h"
#include "domain/cursus/RessourceCursus.h"
#include "selftest/referentiel/MessagesTestsReferentiel.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace M = MessagesTestsReferentiel;

namespace {

// Option passed to the table operations here: they carry on after an error, so the tests check the
// base and not the result returned.
constexpr auto ContinuerRessourceCursus = TypeOptionOperationTableau::OOT_ContinuerSiErreur;

// Returns the service from the proxies of the given base. The pointer returned is a temporary that
// lasts until the end of the calling statement, which lets callers chain one call on it.
IPtr<IServiceRessourceCursus> ServiceRessourceCursus(const TBaseXiOV* ABase)
{
    return DonnerServiceRessourceCursus(ABase->ListeProxies());
}

} // namespace

void TTestServiceRessourceCursus::SetUp()
{
    // The creation helpers belong to the base class, so its own set-up runs first.
    TTestServiceReferentiel::SetUp();
    FNumeroRessource1 = CreerClasse();
    FNumeroRessource2 = CreerClasse();
    FNumeroCursus1 = CreerCursus();
    FNumeroCursus2 = CreerCursus();
    FNumeroCalendrier1 = CreerCalendrier();
    FNumeroCalendrier2 = CreerCalendrier();
}

void TTestServiceRessourceCursus::TesterAffecterUnCursusALaRessource()
{
    (void)CreationSimple(
        [&] {
            // A resource follows its cursus in its own calendar: it is given the calendar first.
            DonnerServiceRessource(BaseXiOV()->ListeProxies())->ModifierCalendrier(FNumeroRessource1, FNumeroCalendrier1);
            uint32_t n = 0;
            ServiceRessourceCursus(BaseXiOV())->AffecterUnCursusALaRessource(FNumeroRessource1, FNumeroCursus1, FNumeroCalendrier1, 0, n);
            return n;
        },
        [&](uint32_t n) { return BaseXiOV()->XiRessourceCursus()->Existe(n); });
}

void TTestServiceRessourceCursus::TesterAffecterLesCursusDeLaRessource()
{
    GardeFixe(M::AffectationImpossible, [&] {
        (void)CreerRessourceCursus(FNumeroRessource1, FNumeroCursus1);
        (void)ServiceRessourceCursus(BaseXiOV())->AffecterLesCursusDeLaRessource(FNumeroRessource1, FNumeroRessource2, ContinuerRessourceCursus);
        // The second class was created in SetUp and given no cursus, so a count of 1 means that
        // the single assignment of the first class was copied once.
        Verifier(BaseXiOV()->XiRessourceCursus()->NumerosArticlesDeRessourceNumero(FNumeroRessource2).size() == 1, M::ProblemeAffectation);
    });
}

void TTestServiceRessourceCursus::TesterAffecterLesNumerosCursusParPeriode()
{
    GardeFixe(M::ErreurAffectation, [&] {
        // The calendar passed with the periods below must be the resource's own, so it is set
        // first.
        DonnerServiceRessource(BaseXiOV()->ListeProxies())->ModifierCalendrier(FNumeroRessource1, FNumeroCalendrier1);
        // The position in the list is the period and 0 means no cursus for it. Of these six
        // entries two are not 0, hence the count of 2 expected after the first call and again
        // after the second.
        const TTableauNumeros cursus{0, FNumeroCursus1, FNumeroCursus2, 0, 0, 0};
        ServiceRessourceCursus(BaseXiOV())->AffecterLesNumerosCursusParPeriode(FNumeroRessource1, FNumeroCalendrier1, cursus);
        Verifier(BaseXiOV()->XiRessourceCursus()->NumerosArticlesDeRessourceNumero(FNumeroRessource1).size() == 2, M::ProblemeAffectation);
        // The same again: no duplicate.
        ServiceRessourceCursus(BaseXiOV())->AffecterLesNumerosCursusParPeriode(FNumeroRessource1, FNumeroCalendrier1, cursus);
        Verifier(BaseXiOV()->XiRessourceCursus()->NumerosArticlesDeRessourceNumero(FNumeroRessource1).size() == 2,
                 M::ProblemeDeuxiemeAffectation);
    });
}

void TTestServiceRessourceCursus::TesterPersonnaliserLeCursus()
{
    GardeFixe(M::ProblemeAffectation, [&] {
        // The subject, the course type and the contribution joining them are set up on
        // FNumeroCursus1, the cursus assigned below, so that the personalisation concerns
        // something the cursus contains.
        const uint32_t matiereCursus = CreerMatiereCursus(TypeGenreApport::ApportCursus, FNumeroCursus1, 0);
        const uint32_t typologie = CreerTypologieCours();
        (void)CreerApportCursus(typologie, matiereCursus);
        // Uses a class of its own, so the assignment does not depend on the resources made in
        // SetUp.
        const uint32_t affectation = CreerRessourceCursus(CreerClasse(), FNumeroCursus1);
        ServiceRessourceCursus(BaseXiOV())->PersonnaliserLeCursus(affectation, matiereCursus, typologie, true);
        // The assignment has just been created, so a personalisation found under its number comes
        // from the call above.
        Verifier(!BaseXiOV()->XiPersonnalisationCursus()->NumerosArticlesDeRessourceCursusNumero(affectation).empty(),
                 M::ProblemeAffectation);
    });
}

// Both parameters are outputs, overwritten on success. The contribution is created before the
// assignment is personalised, and the personalisation names the same subject and course type as
// that contribution. It makes no check itself: a failing step raises through to the calling test.
void TTestServiceRessourceCursus::AffectationPersonnalisee(uint32_t& AAffectation, uint32_t& AApport)
{
    const uint32_t typologie = CreerTypologieCours();
    const uint32_t matiereCursus = CreerMatiereCursus(TypeGenreApport::ApportCursus, FNumeroCursus1, 0);
    AApport = CreerApportCursus(typologie, matiereCursus);
    AAffectation = CreerRessourceCursus(FNumeroRessource1, FNumeroCursus1);
    ServiceRessourceCursus(BaseXiOV())->PersonnaliserLeCursus(AAffectation, matiereCursus, typologie, true);
}

void TTestServiceRessourceCursus::TesterEnleverCursusAuxRessourcesTableau()
{
    Garde(M::GardeSuppression, [&] {
        uint32_t affectation = 0;
        uint32_t apport = 0;
        AffectationPersonnalisee(affectation, apport);
        (void)ServiceRessourceCursus(BaseXiOV())->EnleverCursusAuxRessourcesTableau({FNumeroRessource1}, FNumeroCursus1, ContinuerRessourceCursus);
        // The number kept from the helper still identifies the removed assignment, so it serves to
        // look for the row and, next, for personalisations left behind without it.
        Verifier(!BaseXiOV()->XiRessourceCursus()->Existe(affectation), M::RessourceCursusNonSupprimee);
        Verifier(BaseXiOV()->XiPersonnalisationCursus()->NumerosArticlesDeRessourceCursusNumero(affectation).empty(),
                 M::PersonnalisationNonSupprimee);
    });
}

void TTestServiceRessourceCursus::TesterEnleverTousLesCursusDeLaRessource()
{
    Garde(M::GardeSuppression, [&] {
        uint32_t affectation = 0;
        uint32_t apport = 0;
        // Fills both numbers, though this test reads the assignment alone: the removal is by
        // resource and needs no contribution.
        AffectationPersonnalisee(affectation, apport);
        (void)ServiceRessourceCursus(BaseXiOV())->EnleverTousLesCursusDeLaRessource(FNumeroRessource1, ContinuerRessourceCursus);
        Verifier(!BaseXiOV()->XiRessourceCursus()->Existe(affectation), M::RessourceCursusNonSupprimee);
        // Checked apart from the assignment, with its own message, so that a failure tells which
        // of the two tables kept a row.
        Verifier(BaseXiOV()->XiPersonnalisationCursus()->NumerosArticlesDeRessourceCursusNumero(affectation).empty(),
                 M::PersonnalisationNonSupprimee);
    });
}

void TTestServiceRessourceCursus::TesterEnleverToutesLesPersonnalisationsDApportCursus()
{
    Garde(M::GardeSuppression, [&] {
        uint32_t affectation = 0;
        uint32_t apport = 0;
        AffectationPersonnalisee(affectation, apport);
        (void)ServiceRessourceCursus(BaseXiOV())->EnleverToutesLesPersonnalisationsDApportCursus(apport, ContinuerRessourceCursus);
        // The removal goes by contribution while the check goes by assignment. The helper made one
        // personalisation linking the two, so an empty list shows that it was reached through the
        // contribution.
        Verifier(BaseXiOV()->XiPersonnalisationCursus()->NumerosArticlesDeRessourceCursusNumero(affectation).empty(),
                 M::PersonnalisationNonSupprimee);
    });
}

} // namespace orv
