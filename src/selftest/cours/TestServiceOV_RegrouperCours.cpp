/*
 * Checks when two courses can be grouped under a new parent and when the service must refuse. The
 * successful tests go through ReussirRegroupement, which creates both courses, groups them and
 * checks the parent. The refusal tests give EchouerRegroupement a preparation that makes two
 * courses differ in one respect and returns their numbers; the grouping must then raise. Where a
 * child course is needed, FilsApresRetypage gets one by changing the typology on part of a
 * course's weeks, which splits it.
 */
#include "selftest/cours/TestServiceOV_RegrouperCours.h"

#include "business/services/ServiceCours.h"
#include "data/acces/ServicesOV.h"
#include "domain/cours/Cours.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/reservations/EnumerationsDemandeReservation.h"
#include "domain/temps/ParametresTemps.h"
#include "operations/coherence/VerificationCoherence.h"
#include "platform/rtl/Exception.h"
#include "selftest/cours/MessagesTestsCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "values/temps/Domaine.h"

namespace orv {

namespace M = MessagesTestsCours;

namespace {

constexpr auto KOptionRegroupement = TypeOptionOperationTableau::OOT_ContinuerSiErreur;

} // namespace

// Adds the name of the running test to the message, since the shared helpers below fail on behalf
// of many tests and the message alone would not tell which.
QString TTestServiceCoursRegrouperCours::Probleme() const
{
    return QString::fromUtf8(M::ProblemeSur) + GetName();
}

void TTestServiceCoursRegrouperCours::ReussirRegroupement(TCreation ACreationA, TCreation ACreationB, const TypeDomaine& AB)
{
    Garde(M::GardeModification, [&] {
        // The creation helpers come as member pointers of the base test class, so each test
        // chooses how its two courses are made while the grouping and its checks stay the same.
        const uint32_t a = (this->*ACreationA)(Semaines(12, 25));
        const uint32_t b = (this->*ACreationB)(AB);
        uint32_t pere = 0;
        DonnerServiceCours(BaseXiOV()->ListeProxies())->RegrouperSimpleOuFilsDansPere({a, b}, pere);
        // The parent number starts at 0, so a service that leaves it untouched fails here. The
        // consistency check comes last and runs just for a parent that exists.
        Check(pere != 0 && BaseXiOV()->XiCours()->Existe(pere) && VerifierCoherenceCours(*BaseXiOV(), pere, false),
              Probleme());
    });
}

void TTestServiceCoursRegrouperCours::EchouerRegroupement(const std::function<std::pair<uint32_t, uint32_t>()>& APreparer)
{
    std::pair<uint32_t, uint32_t> cours;
    // Preparation has its own try block: an Exception raised while the courses are being made
    // ready fails the test, and is not taken for the refusal that the second block waits for.
    try {
        cours = APreparer();
    } catch (const Exception&) {
        Fail(Probleme());
    }
    bool refuse = false;
    try {
        uint32_t pere = 0;
        DonnerServiceCours(BaseXiOV()->ListeProxies())->RegrouperSimpleOuFilsDansPere({cours.first, cours.second}, pere);
    } catch (...) {
        // The refusal the check expects: which one is not what it looks at.
        refuse = true;
    }
    // Tested after the try block, because a failure raised inside it would be swallowed by the
    // catch-all and counted as a refusal.
    if (!refuse)
        Fail(Probleme());
}

uint32_t TTestServiceCoursRegrouperCours::TypologieDeTest()
{
    uint32_t typologie = 0;
    DonnerServiceTypologieCours(BaseXiOV()->ListeProxies())->Creer(QStringLiteral("Typo de test"), typologie);
    return typologie;
}

// The list that comes out of the split may start with the child or with the parent, and both are
// accepted. When it is the parent, the first child listed is returned without a look at its weeks,
// so callers can rely on getting a child but not on which part of the split it is.
uint32_t TTestServiceCoursRegrouperCours::FilsApresRetypage(uint32_t ACours, const TypeDomaine& ADomaine, uint32_t ATypologie)
{
    TTableauNumeros sortie;
    DonnerServiceCours(BaseXiOV()->ListeProxies())->ModifierTypologieTableau({ACours}, ATypologie, ADomaine, sortie, KOptionRegroupement);
    Check(!sortie.empty() && BaseXiOV()->XiCours()->Existe(sortie.front()), Probleme());
    const TypeCours premier = BaseXiOV()->XiCours()->Get(sortie.front());
    if (premier.ParenteCours == TypeParenteCours::CoursFils)
        return sortie.front();
    Check(premier.ParenteCours == TypeParenteCours::CoursPere, Probleme());
    const std::vector<uint32_t> fils = BaseXiOV()->RequetesCours()->ListeFils(sortie.front());
    Check(!fils.empty(), Probleme());
    return fils.front();
}

void TTestServiceCoursRegrouperCours::TesterRegrouperCoursSimpleNonMobile()
{
    ReussirRegroupement(&TTestServiceOV::CreerCours, &TTestServiceOV::CreerCours, Semaines(42, 51));
}

void TTestServiceCoursRegrouperCours::TesterRegrouperCoursSimpleMobile()
{
    ReussirRegroupement(&TTestServiceOV::CreerCoursParAssociation, &TTestServiceOV::CreerCoursParAssociation,
                        Semaines(42, 51));
}

void TTestServiceCoursRegrouperCours::TesterRegrouperCoursSimpleCumulable()
{
    // Weeks 12 to 25 and 18 to 51 overlap on 18 to 25. The same weeks are refused for courses made
    // by CreerCours, in TesterEchecRegrouperCoursProblemeDomaineNonCumulable.
    ReussirRegroupement(&TTestServiceOV::CreerCoursVariableParAssociation,
                        &TTestServiceOV::CreerCoursVariableParAssociation, Semaines(18, 51));
}

void TTestServiceCoursRegrouperCours::TesterEchecRegrouperCoursProblemeParente()
{
    EchouerRegroupement([&] {
        const uint32_t a = CreerCours(Semaines(12, 25));
        const uint32_t b = CreerCours(Semaines(42, 51));
        // Course a is still simple while the other one is a child, so the pair differs in
        // parentage; their weeks do not overlap.
        return std::pair{a, FilsApresRetypage(b, Semaines(42, 48), TypologieDeTest())};
    });
}

void TTestServiceCoursRegrouperCours::TesterEchecRegrouperCoursProblemePereDifferent()
{
    EchouerRegroupement([&] {
        const uint32_t a = CreerCours(Semaines(12, 25));
        const uint32_t b = CreerCours(Semaines(42, 51));
        // One typology serves both splits: the two children get the same value, but each has its
        // own parent, which is the difference under test.
        const uint32_t typologie = TypologieDeTest();
        const uint32_t x = FilsApresRetypage(a, Semaines(12, 20), typologie);
        return std::pair{x, FilsApresRetypage(b, Semaines(42, 48), typologie)};
    });
}

void TTestServiceCoursRegrouperCours::TesterEchecRegrouperCoursProblemeProprietesPlacement()
{
    EchouerRegroupement([&] {
        const uint32_t a = CreerCours(Semaines(12, 25));
        // The weeks are disjoint, so what sets the two courses apart is the way they were created.
        return std::pair{a, CreerCoursParAssociation(Semaines(42, 51))};
    });
}

void TTestServiceCoursRegrouperCours::TesterEchecRegrouperCoursProblemeDomaineNonCumulable()
{
    EchouerRegroupement([&] {
        const uint32_t a = CreerCours(Semaines(12, 25));
        return std::pair{a, CreerCours(Semaines(18, 51))};
    });
}

void TTestServiceCoursRegrouperCours::TesterEchecRegrouperCoursProblemeEtiquette()
{
    EchouerRegroupement([&] {
        const uint32_t a = CreerCours(Semaines(12, 25));
        const uint32_t b = CreerCours(Semaines(42, 51));
        uint32_t regroupement = 0;
        DonnerServiceRegroupementCours(BaseXiOV()->ListeProxies())->Creer(QStringLiteral("Regr pour test"), regroupement);
        DonnerServiceCours(BaseXiOV()->ListeProxies())->ModifierRegroupementTableau({b}, regroupement, KOptionRegroupement);
        return std::pair{a, b};
    });
}

void TTestServiceCoursRegrouperCours::TesterEchecRegrouperCoursProblemeDroitsAcces()
{
    EchouerRegroupement([&] {
        const uint32_t a = CreerCours(Semaines(12, 25));
        const uint32_t b = CreerCours(Semaines(42, 51));
        DonnerServiceCours(BaseXiOV()->ListeProxies())->ModifierProtection(b, TypeProtectionAcces::AccesProtege, 0);
        return std::pair{a, b};
    });
}

void TTestServiceCoursRegrouperCours::TesterEchecRegrouperCoursProblemeStatusExportLumerel()
{
    EchouerRegroupement([&] {
        const uint32_t a = CreerCours(Semaines(12, 25));
        const uint32_t b = CreerCours(Semaines(42, 51));
        DonnerServiceCours(BaseXiOV()->ListeProxies())
            ->ModifierStatusExportLumerelTableau({b}, TypeStatusExportationLumerel::SLM_ExporterSeulementNotation, KOptionRegroupement);
        return std::pair{a, b};
    });
}

void TTestServiceCoursRegrouperCours::TesterEchecRegrouperCoursProblemeVoeuxIndispo()
{
    EchouerRegroupement([&] {
        const uint32_t a = CreerCours(Semaines(12, 25));
        const uint32_t b = CreerCours(Semaines(42, 51));
        TypeDomaine semaines;
        semaines.Ajouter(42);
        semaines.Ajouter(43);
        // The places run from 0 to one below NONPLACE(), the value that marks a course without a
        // place. Only course b gets this availability, on two of its own weeks.
        DonnerServiceCours(BaseXiOV()->ListeProxies())
            ->AjouterDisponibilite(b, 0, BaseXiOV()->ParametresTemps()->NONPLACE() - 1, semaines,
                                   TypeGenreDisponibilite::GRDisponibilite);
        return std::pair{a, b};
    });
}

void TTestServiceCoursRegrouperCours::TesterEchecRegrouperCoursProblemeDemandeAssocie()
{
    EchouerRegroupement([&] {
        const uint32_t a = CreerCours(Semaines(12, 25));
        const uint32_t b = CreerCours(Semaines(42, 51));
        const uint32_t professeur = CreerProfesseur();
        const uint32_t salle = CreerSalle();
        TypeDomaine semaine;
        semaine.Ajouter(42);
        uint32_t demande = 0;
        // The request is tied to course b for week 42, one of its weeks; course a has none.
        DonnerServiceDemandeReservation(BaseXiOV()->ListeProxies())
            ->CreerAvecCoursExistant(TypeDemandeurDemandeReservation::ddrProfesseur, professeur, b, semaine, 0,
                                     BaseXiOV()->XiCalendrier()->NumeroDuCalendrierParDefaut(), TypeGenreCalendrier::P1, 0,
                                     TypeEtatLorsDemande::eld_Libre, {salle}, {}, QString(), demande);
        return std::pair{a, b};
    });
}

} // namespace orv
