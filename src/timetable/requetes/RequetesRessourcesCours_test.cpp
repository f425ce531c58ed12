/*
 * Checks the presence and occupied-place figures of resources, then the weeks in which a resource
 * is wholly unavailable, which come from a separate query object. Each test fills its own
 * in-memory base with resources, courses and relations, then asks the query objects that the base
 * exposes. Relations are often given fewer weeks than their course, so that a query reading the
 * course's weeks by mistake would fail.
 */
#include "timetable/requetes/RequetesRessourcesCours.h"

#include "timetable/requetes/RequetesDisponibilite.h"
#include "timetable/testing/RequetesEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

using B = TBaseRequetesEssai;

} // namespace

TEST(PresenceDesRessources, JoursDePresenceDUnePartieEtDeSaClasse)
{
    B b;
    const uint32_t classe = b.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
    const uint32_t td = b.Ressource(TypeGenreRessource::TD, QStringLiteral("6A-TD"));
    // The part has to lead to its class for the counts below: with its own Tuesdays alone it would
    // give 3 days, not 5.
    b.Contenir(classe, td);
    b.Partition(classe, {td});
    // The class: Monday weeks 3-4 twice (two courses the same day count once); the part:
    // Tuesday of weeks 3-5; an unplaced course and a parent do not count.
    b.Lier(b.CoursPlace(Lundi + 2, 2, B::Semaines(1, 10)), classe, B::Semaines(3, 4));
    // Another place of the same Monday, in week 3, which the previous course already covers: the
    // class stays at 2 days.
    b.Lier(b.CoursPlace(Lundi + 8, 2, B::Semaines(1, 10)), classe, B::Semaines(3, 3));
    b.Lier(b.CoursPlace(Mardi, 2, B::Semaines(1, 10)), td, B::Semaines(3, 5));
    // Both Thursday courses are tied to the part over ten weeks, so counting either of them by
    // mistake would add ten days.
    b.Lier(b.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, Jeudi, 2, B::Semaines(1, 10)), td,
           B::Semaines(1, 10));
    b.Lier(b.Cours(TypeParenteCours::CoursPere, TypeEtatCours::Pose, Jeudi, 2, B::Semaines(1, 10)), td,
           B::Semaines(1, 10));
    const TRequetesRessourcesCours& q = *b.RequetesRessourcesCours;
    EXPECT_EQ(q.NombreJoursDePresenceRessourceDansDomaine(td, B::Semaines(1, 52)), 2u + 3u);
    // Week 3 alone keeps one Monday from the class and one Tuesday from the part.
    EXPECT_EQ(q.NombreJoursDePresenceRessourceDansDomaine(td, B::Semaines(3, 3)), 2u);
    // The part's Tuesdays do not go up to the class.
    EXPECT_EQ(q.NombreJoursDePresenceRessourceDansDomaine(classe, B::Semaines(1, 52)), 2u);
    EXPECT_EQ(q.NombreJoursDePresenceRessourceDansDomaine(999, B::Semaines(1, 52)), 0u);
    // The weeks of those days: the part has its own and its class's.
    EXPECT_EQ(q.SemainesDePresenceRessourceDansDomaine(td, B::Semaines(1, 52)), B::Semaines(3, 5));
    // Asked from week 4, the class's Monday gives week 4 and the part's Tuesday weeks 4-5; week 3
    // is cut off.
    EXPECT_EQ(q.SemainesDePresenceRessourceDansDomaine(td, B::Semaines(4, 10)), B::Semaines(4, 5));
    EXPECT_EQ(q.SemainesDePresenceRessourceDansDomaine(classe, B::Semaines(1, 52)), B::Semaines(3, 4));
    EXPECT_TRUE(q.SemainesDePresenceRessourceDansDomaine(999, B::Semaines(1, 52)).EstVide());
    // The same days by week-day (Monday first): the part has Monday from its class, Tuesday its
    // own, nothing on Thursday (unplaced or parent courses).
    const std::array<TypeDomaine, 7> jours = q.JoursDePresenceRessourceParJour(td, B::Semaines(1, 52));
    EXPECT_EQ(jours[0], B::Semaines(3, 4));
    EXPECT_EQ(jours[1], B::Semaines(3, 5));
    EXPECT_TRUE(jours[3].EstVide());
    EXPECT_EQ(q.JoursDePresenceRessourceParJour(td, B::Semaines(5, 52))[1], B::Semaines(5, 5));
}

TEST(PresenceDesRessources, PlacesOccupeesEntreDeuxHoraires)
{
    struct Cas
    {
        const char* Nom;
        uint32_t PlaceDansJour, Duree, HDebut, HFin, Places;
    };
    // HFin is an included place. In the second case the course ends at 17 + 3 = 20, which equals
    // 19 + 1, so its last place counts and the result is 3. In the last case the course ends at 5,
    // just where the span starts, and gives 0.
    const Cas cas[] = {
        {"entièrement dedans", 4, 3, 0, 19, 3},
        {"fin de journée jusqu'à la dernière place", 17, 3, 0, 19, 3},
        {"déborde des deux côtés", 2, 10, 4, 7, 4},
        {"commence après la fin", 12, 2, 0, 9, 0},
        {"finit avant le début", 0, 2, 5, 9, 0},
        {"finit pile au début", 3, 2, 5, 9, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A new base for each case, so that courses of earlier cases do not add to the total.
        B b;
        const uint32_t prof = b.Ressource(TypeGenreRessource::Professeur, QStringLiteral("P"));
        // Placed on a Tuesday, so the query must bring the place of the week back to a place of
        // the day before comparing it with the span.
        b.Lier(b.CoursPlace(Mardi + c.PlaceDansJour, c.Duree, B::Semaines(1, 4)), prof, B::Semaines(1, 4));
        EXPECT_EQ(b.RequetesRessourcesCours->DureeCoursPlacesDeRessourceDansDomaineEtHoraires(
                      EnsembleCardinal{prof}, B::Semaines(2, 2), c.HDebut, c.HFin),
                  c.Places);
    }
}

TEST(PresenceDesRessources, UneSalleCompteAutantDeFoisQuElleEstDansLeCours)
{
    B b;
    const uint32_t salle = b.Salle(QStringLiteral("S"));
    const uint32_t prof = b.Ressource(TypeGenreRessource::Professeur, QStringLiteral("P"));
    const uint32_t cours = b.CoursPlace(Lundi, 2, B::Semaines(1, 4));
    b.Lier(cours, salle, B::Semaines(1, 2));
    b.Lier(cours, prof, B::Semaines(1, 4));
    const TRequetesRessourcesCours& q = *b.RequetesRessourcesCours;
    // One relation each and 2 places each: the four weeks asked do not multiply the result.
    EXPECT_EQ(q.DureeCoursPlacesDeRessourceDansDomaineEtHoraires(EnsembleCardinal{salle, prof}, B::Semaines(1, 4), 0,
                                                                 19),
              2u + 2u);
    // The same room again in the same course, on other weeks; a request over weeks 1-4 meets both
    // relations.
    b.Lier(cours, salle, B::Semaines(3, 4));
    // Two relations of the room, each weighing the room's two presences in the course.
    EXPECT_EQ(q.DureeCoursPlacesDeRessourceDansDomaineEtHoraires(EnsembleCardinal{salle}, B::Semaines(1, 4), 0, 19),
              2u * 2u * 2u);
    // No relation meets weeks 10-12, so nothing is added even though the course is placed.
    EXPECT_EQ(q.DureeCoursPlacesDeRessourceDansDomaineEtHoraires(EnsembleCardinal{salle}, B::Semaines(10, 12), 0, 19),
              0u);
}

TEST(PresenceDesRessources, SemainesTotalementIndisponibles)
{
    B b;
    const uint32_t prof = b.Ressource(TypeGenreRessource::Professeur, QStringLiteral("P"));
    // The place just below NONPLACE serves as the last one of the week, so 0 to derniere covers
    // the week entirely.
    const uint32_t derniere = b.C.Temps->NONPLACE() - 1;
    const auto indispo = [&](TypeGenreDisponibilite AGenre, uint32_t ADebut, uint32_t AFin, const TypeDomaine& AD) {
        TypeDisponibiliteRessource d;
        d.Genre = AGenre;
        d.NumeroRessource = prof;
        d.PlaceDebut = ADebut;
        d.PlaceFin = AFin;
        d.DomaineDisponibilite = AD;
        b.DisponibilitesRessources.CreerCS(d);
    };
    // Weeks 2-3: two unavailabilities that overlap and cover the week; week 4: a wish only;
    // week 5: one place free.
    indispo(TypeGenreDisponibilite::GRDisponibilite, 0, 70, B::Semaines(2, 5));
    indispo(TypeGenreDisponibilite::GRDisponibilite, 60, derniere, B::Semaines(2, 3));
    indispo(TypeGenreDisponibilite::GRVoeu, 0, derniere, B::Semaines(4, 4));
    // With the first record ending at 70 and this one starting at 72, place 71 stays free, which
    // is enough to keep week 5 out of the result.
    indispo(TypeGenreDisponibilite::GRDisponibilite, 72, derniere, B::Semaines(5, 5));
    EXPECT_EQ(b.RequetesDisponibilite->DomaineRessourceTotalementIndisponible(prof), B::Semaines(2, 3));
    EXPECT_TRUE(b.RequetesDisponibilite->DomaineRessourceTotalementIndisponible(999).EstVide());
}
