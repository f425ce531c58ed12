/*
 * Checks the room occupation computation against small timetables whose answer can be worked out
 * by hand. Each scenario creates rooms and placed courses with the inherited helpers, runs the
 * computation, then compares the weeks recorded at chosen places with the expected ones. SetUp
 * gives every test its own empty occupation, which matters because the computation adds to what is
 * already recorded. The simplified form is the exception: it fills a local list of free rooms
 * instead.
 */
#include "selftest/calcul/TestRechercheSalles.h"

#include "data/acces/ServicesOV.h"
#include "domain/temps/ParametresTemps.h"
#include "selftest/calcul/OccupationSalles.h"
#include "solver/valeurs/InfosParPlace.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresSite.h"
#include "values/temps/Domaine.h"

namespace orv {

namespace {

TypeCoordGrille Place(uint32_t AJour, uint32_t APlace)
{
    return TypeCoordGrille::Creer(int32_t(AJour), int32_t(APlace));
}

} // namespace

TTestRechercheSalles::TTestRechercheSalles() = default;
TTestRechercheSalles::~TTestRechercheSalles() = default;

void TTestRechercheSalles::SetUp()
{
    TTestCalcul::SetUp();
    // Needs the base prepared by the inherited SetUp, since the grid's dimensions come from its
    // time parameters.
    FSallesOqp = FairePossede<TDomaineParIdParPlace>(GrilleOccupationSalles(*BaseOV().ParametresTemps()));
}

void TTestRechercheSalles::TearDown()
{
    // Released before the inherited TearDown, the reverse of the order in SetUp.
    FSallesOqp.reset();
    TTestCalcul::TearDown();
}

uint32_t TTestRechercheSalles::PlacesParJour() const
{
    return BaseOV().ParametresTemps()->PlacesParJour();
}

// The comparison is exact: a week too many fails as much as a missing one, and DomaineVide asserts
// that nothing is recorded for the room there.
void TTestRechercheSalles::VerifierOccupation(uint32_t AJour, const std::vector<uint32_t>& APlaces,
                                              const TypeDomaine& ADomaineAttendu, uint32_t ASalle)
{
    for (const uint32_t p : APlaces)
        Check(TypeDomaine::Egal(FSallesOqp->GetDomaine(Place(AJour, p), ASalle), ADomaineAttendu));
}

void TTestRechercheSalles::TestVide()
{
    CalculerOccupationSalles({}, 2, 0, *FSallesOqp, DomainePlein);
    VerifierOccupation(0, {0, 1, 2}, DomaineVide, 0);
}

void TTestRechercheSalles::TestUneSalleAucunCours()
{
    const uint32_t seule = CreerSalleNommee(QStringLiteral("Seule"));
    CalculerOccupationSalles({seule}, 2, 0, *FSallesOqp, DomainePlein);
    VerifierOccupation(0, {0, 1, 2}, DomaineVide, seule);
    // A course of 2 places cannot start at the last place of a day, yet that place must not be
    // reported as an occupation of the room.
    VerifierOccupation(1, {PlacesParJour() - 1}, DomaineVide, seule);
}

void TTestRechercheSalles::TestUneSalleUnCours()
{
    const uint32_t seule = CreerSalleNommee(QStringLiteral("Seule"));
    (void)CreerCoursPlace(0, 2, Semaines(1, 20), {seule}, 3);
    CalculerOccupationSalles({seule}, 2, 0, *FSallesOqp, Semaines(10, 30));
    VerifierOccupation(0, {0, 5, 6}, DomaineVide, seule);
    VerifierOccupation(1, {0, 1}, DomaineVide, seule);
    // The course holds places 2 to 4, so a new one of 2 places overlaps it when starting at 1, 2,
    // 3 or 4. The weeks are those common to the course (1 to 20) and the request (10 to 30), hence
    // 10 to 20.
    VerifierOccupation(0, {1, 2, 3, 4}, Semaines(10, 20), seule);
}

void TTestRechercheSalles::TestSalleInvalide()
{
    bool leve = false;
    try {
        // The test relies on 12345 being no resource of the test base.
        CalculerOccupationSalles({12345}, 2, 0, *FSallesOqp, DomainePlein);
    } catch (const EErreurDansSimulationLocale&) {
        leve = true;
    }
    Check(leve, QStringLiteral("EErreurDansSimulationLocale attendue"));
}

void TTestRechercheSalles::TestDeuxSallesDontPartielleUnCours()
{
    const uint32_t complete = CreerSalleNommee(QStringLiteral("Complete"));
    const uint32_t partielle = CreerSalleNommee(QStringLiteral("Partielle"));
    const uint32_t cours = CreerCoursPlace(0, 2, Semaines(1, 20), {complete}, 3);
    // Both rooms share one course but not the same weeks, so a computation that recorded the
    // course's weeks for every room would give the second one 1 to 20 instead of 1 to 10.
    AjouterRessourceAuCours(cours, partielle, Semaines(1, 10));
    CalculerOccupationSalles({complete, partielle}, 2, 0, *FSallesOqp, DomainePlein);
    VerifierOccupation(0, {0, 5, 6}, DomaineVide, complete);
    VerifierOccupation(0, {0, 5, 6}, DomaineVide, partielle);
    VerifierOccupation(0, {1, 2, 3, 4}, Semaines(1, 20), complete);
    VerifierOccupation(0, {1, 2, 3, 4}, Semaines(1, 10), partielle);
}

void TTestRechercheSalles::TestTroisOccurrencesDeuxCours()
{
    const uint32_t groupe = CreerGroupeDeSalles(QStringLiteral("G"), 3);
    const uint32_t un = CreerSalleNommee(QStringLiteral("1"), groupe);
    const uint32_t deux = CreerSalleNommee(QStringLiteral("2"), groupe);
    const uint32_t a = CreerCoursPlace(0, 0, DomainePlein, {groupe}, 2);
    AjouterRessourceAuCours(a, un, Semaines(1, 20));
    // The group is now asked for twice in weeks 1 to 10; with room 1 that makes 3 of its 3 rooms.
    // In weeks 11 to 20 this course uses only 2.
    AjouterRessourceAuCours(a, groupe, Semaines(1, 10));
    (void)CreerCoursPlace(0, 1, Semaines(11, 20), {groupe}, 2);
    CalculerOccupationSalles({groupe, un, deux}, 1, 0, *FSallesOqp, DomainePlein);
    // Place 0 sees only the first course, so the group is full in weeks 1 to 10; room 1 is also
    // taken by name up to week 20.
    VerifierOccupation(0, {0}, Semaines(1, 10), groupe);
    VerifierOccupation(0, {0}, Semaines(1, 20), un);
    VerifierOccupation(0, {0}, Semaines(1, 10), deux);
    for (const uint32_t salle : {groupe, un, deux}) {
        // At place 1 the second course takes the third room in weeks 11 to 20, so the group is
        // full from 1 to 20 and every listed room is blocked.
        VerifierOccupation(0, {1}, Semaines(1, 20), salle);
        // Only the second course reaches place 2, using 1 room of 3, so nothing is blocked.
        VerifierOccupation(0, {2}, DomaineVide, salle);
    }
}

void TTestRechercheSalles::TestOccurencesImplicites()
{
    const uint32_t groupe = CreerGroupeDeSalles(QStringLiteral("G"), 2);
    const uint32_t un = CreerSalleNommee(QStringLiteral("1"), groupe);
    const uint32_t deux = CreerSalleNommee(QStringLiteral("2"), groupe);
    const uint32_t a = CreerCoursPlace(0, 0, DomainePlein, {groupe}, 2);
    AjouterRessourceAuCours(a, un, Semaines(1, 10));
    CalculerOccupationSalles({un, deux}, 2, 0, *FSallesOqp, DomainePlein);
    VerifierOccupation(0, {0}, Semaines(1, 10), un);
    // Room 2 is on no course, but in weeks 1 to 10 room 1 and the unnamed room asked of the group
    // use up both rooms.
    VerifierOccupation(0, {0}, Semaines(1, 10), deux);
    int32_t position = 0;
    // The group decided the result without being listed, so its own number must not be recorded.
    Check(!FSallesOqp->GetNumerosSurDomaine(Place(0, 0), DomainePlein).Chercher(groupe, position));
}

void TTestRechercheSalles::TestFormeSimplifiee()
{
    const uint32_t seule = CreerSalleNommee(QStringLiteral("Seule"));
    const uint32_t n = PlacesParJour();
    (void)CreerCoursPlace(1, 2, Semaines(1, 20), {seule}, 3);
    // Tests the bounds and emptiness first, so a list that is too short or a place without a free
    // room gives false instead of an invalid access.
    const auto premiere = [&](const TypeListeParPlace& AListe, uint32_t APlace) {
        return APlace < AListe.size() && !AListe[APlace].empty() && AListe[APlace].front() == seule;
    };
    TypeListeParPlace liste;
    CalculerSallesLibresParPlace({seule}, 2, liste, Semaines(1, 1));
    Check(premiere(liste, 0));
    Check(premiere(liste, n));
    // The list is indexed by place of the week, so day 1 starts at n. The course holds n + 2 to n
    // + 4, which blocks starts from n + 1 to n + 4 for 2 places.
    for (uint32_t p = n + 1; p <= n + 4; ++p)
        Check(p < liste.size() && liste[p].empty());
    Check(premiere(liste, n + 5));
    // Week 21 follows the course's last week, so n + 1, blocked above, must now be free.
    CalculerSallesLibresParPlace({seule}, 2, liste, Semaines(21, 21));
    Check(premiere(liste, n));
    Check(premiere(liste, n + 1));
}

void TTestRechercheSalles::TestAvecSites()
{
    const uint32_t professeur = CreerProfesseurNomme(QStringLiteral("P"));
    const uint32_t s1 = CreerSalleNommee(QStringLiteral("S1"));
    const uint32_t s2 = CreerSalleNommee(QStringLiteral("S2"));
    (void)CreerCoursPlace(0, 0, Semaines(1, 20), {s1, professeur}, 2);
    const uint32_t k2 = CreerCoursPlace(0, 2, Semaines(1, 30), {professeur}, 2);
    // No course to move is given and sites are not yet activated, so this run shows that the room
    // alone has no obstacle at place 2.
    CalculerOccupationSalles({s2}, 2, 0, *FSallesOqp, DomainePlein);
    VerifierOccupation(0, {2}, DomaineVide, s2);
    const IPtr<IServiceSite> sites = DonnerServiceSite(BaseOV().ListeProxies());
    sites->ModifierActivation(uint8_t(TypeGenreActivation::SurPauses));
    sites->ModifierActivationPause(1, true);
    sites->ModifierPositionPause(1, 4);
    AffecterSiteASalle(s2, QStringLiteral("Autre"));
    CalculerOccupationSalles({s2}, 2, k2, *FSallesOqp, DomainePlein);
    // At place 2 the teacher would go straight from S1 to the other site. Only weeks 1 to 20 are
    // blocked, since the first course does not exist beyond them although k2 runs to week 30.
    VerifierOccupation(0, {2}, Semaines(1, 20), s2);
    // Starting at 4 puts the activated pause, positioned at 4, between the two courses, so the
    // change of site is allowed.
    VerifierOccupation(0, {4}, DomaineVide, s2);
}

} // namespace orv
