/*
 * Builds generated bases of several sizes and checks that they repeat for a seed, match recorded
 * fingerprints and hold a timetable without clashes. Each test makes a TBaseEssaiGeneree, then
 * reads the base back through its article tables, using the resource and course numbers the
 * generator listed. EmpreinteBaseGeneree reduces a base to one number for comparison,
 * FautesBaseGeneree lists the rules it breaks, and RemplissageProfesseurs measures how full it is.
 * The generated base is the open base of rank 0, so every generator lives in a loop body, a lambda
 * or a single test and is gone before the next one is built.
 */
#include "business/testing/GenerateurBaseEssai.h"

#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/Module.h"
#include "timetable/tables/RelationRessources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace orv {
namespace {

class GenerateurBaseEssai : public ::testing::Test
{
protected:
    // googletest runs this once before the first test of the suite, so the module is initialised
    // before a base is built.
    static void SetUpTestSuite() { InitialiserModule_timetable_base(); }
};

// A 64-bit FNV-1a over what a generated base holds: its resources, its courses (place,
// duration, weeks, state) and course relations (course, resource, weeks), in creation order.
uint64_t EmpreinteBaseGeneree(const test::TBaseEssaiGeneree& AGeneree)
{
    // The recorded fingerprints depend on this start value, on the multiplier and on the order of
    // the melanger calls below; a change to one of them means recording all four again.
    uint64_t h = 1469598103934665603ull;
    // Takes the value as eight bytes, lowest first, so the result does not depend on the byte
    // order of the machine: 0x0102 gives 02, 01, then six zero bytes. The product wraps modulo
    // 2^64, which is well defined for an unsigned type.
    const auto melanger = [&h](uint64_t AValeur) {
        for (int i = 0; i < 8; ++i) {
            h ^= (AValeur >> (i * 8)) & 0xFF;
            h *= 1099511628211ull;
        }
    };
    TBaseXiOV& b = *AGeneree.Base;
    for (uint32_t r : AGeneree.Ressources)
        melanger(r);
    // The course number goes in along with its contents, so the same courses made under other
    // numbers give another fingerprint.
    for (uint32_t c : AGeneree.Cours) {
        const TypeCours cours = b.XiCours()->Get(c);
        melanger(c);
        melanger(cours.Place);
        melanger(cours.Duree);
        melanger(cours.DomaineCours.Masquee());
        melanger(uint64_t(cours.Etat));
        // Relations enter in the order this index answers them, so a change of that order alone
        // changes the fingerprint.
        for (uint32_t rel : b.XiRelationCours()->NumerosArticlesDeCoursNumero(c)) {
            const TypeRelationCours r = b.XiRelationCours()->Get(rel);
            melanger(r.NumeroRessource);
            melanger(r.DomaineRelation.Masquee());
        }
    }
    // An abandoned course leaves no article behind, so only these totals can show it.
    melanger(AGeneree.NombreRelations);
    melanger(AGeneree.CoursAbandonnes);
    return h;
}

// Benches and tests compare figures across changes: with its options at their defaults the
// generator makes the same bases as it always did.
TEST_F(GenerateurBaseEssai, LesOptionsParDefautGardentLesBasesDeToujours)
{
    // Seed and size of a base, with the fingerprint recorded for it.
    struct Cas
    {
        uint32_t Graine, Relations;
        uint64_t Empreinte;
    };
    for (const Cas& c : {Cas{1, 400, 16674403190617159679ull}, Cas{11, 1500, 2530868193408434685ull},
                         Cas{1, 700, 3462241113342997450ull}, Cas{1, 5600, 7358328087272264566ull}}) {
        // Destroyed at the end of each pass, before the next case opens its own base.
        test::TBaseEssaiGeneree g({.Graine = c.Graine, .NombreRelationsVisees = c.Relations});
        EXPECT_EQ(EmpreinteBaseGeneree(g), c.Empreinte) << "graine " << c.Graine << ", " << c.Relations << " relations";
    }
}

TEST_F(GenerateurBaseEssai, ChaqueCoursEstPlaceSansConflitSurSesRessources)
{
    // 1500 relations asked give 1500 * 2 / 7 = 428 courses; the relation count is only
    // approximate, hence the margin of 300 on either side below.
    test::TBaseEssaiGeneree g({.Graine = 11, .NombreRelationsVisees = 1500});
    TBaseXiOV& b = *g.Base;
    EXPECT_EQ(g.CoursAbandonnes, 0u);
    EXPECT_GT(g.NombreRelations, 1200u);
    EXPECT_LT(g.NombreRelations, 1800u);
    // The generator's own count must equal the whole table, so no relation was stored without
    // being counted.
    EXPECT_EQ(b.XiRelationCours()->NombreArticles(), g.NombreRelations);
    const uint32_t nonPlace = b.ParametresTemps()->NONPLACE();
    uint32_t paires = 0;
    // Goes resource by resource, because a clash is two courses holding the same resource at the
    // same time.
    for (uint32_t r : g.Ressources) {
        std::vector<TypeCours> cours;
        for (uint32_t rel : b.XiRelationCours()->NumerosArticlesDeRessourceNumero(r))
            cours.push_back(b.XiCours()->Get(b.XiRelationCours()->Get(rel).NumeroCours));
        for (size_t i = 0; i < cours.size(); ++i) {
            // Asserted before the overlap test, since the place of an unplaced course is a marker
            // and not a position in the week.
            ASSERT_NE(cours[i].Place, nonPlace);
            ASSERT_EQ(cours[i].Etat, TypeEtatCours::Pose);
            // Within one day.
            ASSERT_LE(cours[i].Place % 20 + cours[i].Duree, 20u);
            for (size_t j = i + 1; j < cours.size(); ++j) {
                // Both spans exclude their end: a two-place course at 10 and another at 12 do not
                // overlap, since 12 < 12 is false, while one at 11 does.
                const bool places = cours[i].Place < cours[j].Place + cours[j].Duree &&
                                    cours[j].Place < cours[i].Place + cours[i].Duree;
                // Sharing places is allowed when no week is common, as with two courses on
                // alternate weeks.
                const bool semaines = !(cours[i].DomaineCours & cours[j].DomaineCours).EstVide();
                EXPECT_FALSE(places && semaines) << "ressource " << r;
                ++paires;
            }
        }
    }
    // Proves that pairs were really compared; with at most one course per resource the loop above
    // would pass without testing anything.
    EXPECT_GT(paires, 0u);
}

TEST_F(GenerateurBaseEssai, LaMemeGraineDonneLaMemeBase)
{
    // Returns plain values, not the generator, so that the first base is destroyed before the
    // second call builds its own.
    const auto empreinte = [](uint32_t AGraine) {
        test::TBaseEssaiGeneree g({.Graine = AGraine, .NombreRelationsVisees = 400});
        std::vector<uint32_t> e;
        for (uint32_t c : g.Cours) {
            const TypeCours cours = g.Base->XiCours()->Get(c);
            e.push_back(cours.Place);
            e.push_back(cours.Duree);
            // The shift drops bit 0 and the cast keeps at most the 32 bits that follow.
            e.push_back(uint32_t(cours.DomaineCours.Masquee() >> 1));
        }
        e.push_back(g.NombreRelations);
        return e;
    };
    EXPECT_EQ(empreinte(3), empreinte(3));
    // Guards against a generator that ignores its seed, which the equality above would not notice.
    EXPECT_NE(empreinte(3), empreinte(4));
}

// What a tight base must still be: every course placed within one day, no resource (nor a
// class with one of its parts) taken twice at one place in one week, no course on an
// unavailability of one of its resources; with AMembresDesGroupes, every course on a group also
// holds each member of the group (the easy base does not). Answers the faults found, empty when
// none.
std::vector<std::string> FautesBaseGeneree(const test::TBaseEssaiGeneree& AGeneree, bool AMembresDesGroupes)
{
    TBaseXiOV& b = *AGeneree.Base;
    // Read from the base instead of assuming 20, since PlacesParJour can shorten the day.
    const uint32_t placesParJour = b.ParametresTemps()->FPlacesParJour;
    const uint32_t nonPlace = b.ParametresTemps()->NONPLACE();
    std::vector<std::string> fautes;
    // True when two courses share at least one place and at least one week; touching ends do not
    // count.
    const auto chevauche = [](const TypeCours& A, const TypeCours& B) {
        return A.Place < B.Place + B.Duree && B.Place < A.Place + A.Duree
            && !(A.DomaineCours & B.DomaineCours).EstVide();
    };
    const auto coursDe = [&](uint32_t ARessource) {
        std::vector<TypeCours> cours;
        for (uint32_t rel : b.XiRelationCours()->NumerosArticlesDeRessourceNumero(ARessource))
            cours.push_back(b.XiCours()->Get(b.XiRelationCours()->Get(rel).NumeroCours));
        return cours;
    };
    // The unplaced case comes first, so the day test is applied only to real places. With 6 places
    // a day, place 10 and duration 2 give 4 + 2 = 6, which fits; place 11 gives 7, which runs into
    // the next day.
    for (uint32_t c : AGeneree.Cours) {
        const TypeCours cours = b.XiCours()->Get(c);
        if (cours.Etat != TypeEtatCours::Pose || cours.Place == nonPlace)
            fautes.push_back("cours " + std::to_string(c) + " non placé");
        else if (cours.Place % placesParJour + cours.Duree > placesParJour)
            fautes.push_back("cours " + std::to_string(c) + " sur deux jours");
    }
    // Starting j at i + 1 reports each clashing pair once and never compares a course with itself.
    for (uint32_t r : AGeneree.Ressources) {
        const std::vector<TypeCours> cours = coursDe(r);
        for (size_t i = 0; i < cours.size(); ++i)
            for (size_t j = i + 1; j < cours.size(); ++j)
                if (chevauche(cours[i], cours[j]))
                    fautes.push_back("ressource " + std::to_string(r) + " prise deux fois");
    }
    // A class's courses against those of its two parts (made in that order).
    for (size_t k = 0; k < AGeneree.Classes.size(); ++k)
        for (const TypeCours& x : coursDe(AGeneree.Classes[k]))
            for (uint32_t td : {AGeneree.TDs[2 * k], AGeneree.TDs[2 * k + 1]})
                for (const TypeCours& y : coursDe(td))
                    if (chevauche(x, y))
                        fautes.push_back("classe " + std::to_string(AGeneree.Classes[k]) + " et sa partie prises ensemble");
    // A course on a group also holds each member of the group: the members are what the
    // placement checks.
    for (uint32_t groupe : AMembresDesGroupes ? AGeneree.Groupes : std::vector<uint32_t>{})
        for (uint32_t rel : b.XiRelationCours()->NumerosArticlesDeRessourceNumero(groupe)) {
            const uint32_t c = b.XiRelationCours()->Get(rel).NumeroCours;
            // The links are those where the group is the first resource; one that leads back to
            // the group itself is passed over, as it names no other member.
            for (uint32_t lien : b.XiRelationRessources()->NumerosArticlesDeRessource1Numero(groupe)) {
                const uint32_t membre = b.XiRelationRessources()->Get(lien).NumeroRessource2;
                if (membre != groupe && b.XiRelationCours()->NumerosArticlesDeCoursEtRessource(c, membre).empty())
                    fautes.push_back("cours " + std::to_string(c) + " sans le membre " + std::to_string(membre));
            }
        }
    for (uint32_t r : AGeneree.Ressources)
        for (uint32_t n : b.XiDisponibiliteRessource()->NumerosArticlesDeRessourceNumero(r)) {
            // PlaceFin is included in the range, unlike the end of a course. A course at 4 lasting
            // 2 takes 4 and 5: it meets a range starting at 5 but not one starting at 6.
            const TypeDisponibiliteRessource d = b.XiDisponibiliteRessource()->Get(n);
            for (const TypeCours& x : coursDe(r))
                if (x.Place <= d.PlaceFin && d.PlaceDebut < x.Place + x.Duree
                    && !(x.DomaineCours & d.DomaineDisponibilite).EstVide())
                    fautes.push_back("cours sur une indisponibilité de " + std::to_string(r));
        }
    return fautes;
}

// The share of the week of the teachers the courses and unavailabilities take, over the year.
double RemplissageProfesseurs(const test::TBaseEssaiGeneree& AGeneree)
{
    TBaseXiOV& b = *AGeneree.Base;
    double pris = 0;
    for (uint32_t r : AGeneree.Professeurs)
        for (uint32_t rel : b.XiRelationCours()->NumerosArticlesDeRessourceNumero(r)) {
            const TypeCours c = b.XiCours()->Get(b.XiRelationCours()->Get(rel).NumeroCours);
            // Weighted by the weeks held: a two-place course on 26 weeks counts as 2 * 26 / 52 = 1
            // place of the week.
            pris += double(c.Duree) * double(c.DomaineCours.NombreSemaines()) / 52.0;
        }
    // Rooms also have unavailabilities, so only those of teachers are kept. They hold every week
    // and include both ends, so their length counts in full: places 3 to 5 add 3.
    for (const test::TypeIndisponibiliteGeneree& i : AGeneree.Indisponibilites)
        if (std::find(AGeneree.Professeurs.begin(), AGeneree.Professeurs.end(), i.Ressource) != AGeneree.Professeurs.end())
            pris += double(i.PlaceFin - i.PlaceDebut + 1);
    return pris / (double(AGeneree.Professeurs.size()) * double(b.ParametresTemps()->PlacesParSemaine()));
}

struct CasBaseSerree
{
    const char* Nom;
    test::TypeTaillesBaseGeneree Tailles;
    double RemplissageMinimal; // of the teachers' weeks
};

// The minimum is set below the fill asked, for example 0.6 for 85 percent; 0.0 leaves the easy
// base free.
const CasBaseSerree CasBasesSerrees[] = {
    {"facile", {.Graine = 5, .NombreRelationsVisees = 1400}, 0.0},
    {"remplie", {.Graine = 5, .NombreRelationsVisees = 1400, .RemplissageVise = 85}, 0.6},
    {"indisponibilites",
     {.Graine = 5, .NombreRelationsVisees = 1400, .RemplissageVise = 85, .PourcentIndisponible = 30},
     0.7},
    {"petite grille longs cours",
     {.Graine = 6, .NombreRelationsVisees = 2800, .RemplissageVise = 90, .PlacesParJour = 8, .PourcentDeuxPlaces = 80},
     0.7},
    {"tout ensemble",
     {.Graine = 11,
      .NombreRelationsVisees = 1400,
      .RemplissageVise = 95,
      .PlacesParJour = 6,
      .PourcentDeuxPlaces = 70,
      .PourcentIndisponible = 50},
     0.8},
};

TEST_F(GenerateurBaseEssai, UneBaseSerreeResteUnEmploiDuTempsComplet)
{
    for (const CasBaseSerree& c : CasBasesSerrees) {
        // Adds the case name to each failure reported in this pass.
        SCOPED_TRACE(c.Nom);
        test::TBaseEssaiGeneree g(c.Tailles);
        // The number of courses asked is made, whatever the fill.
        EXPECT_EQ(g.Cours.size(), c.Tailles.NombreRelationsVisees * 2 / 7);
        // The easy base stores no relation to the members of a group, so that check applies only
        // when a fill is asked.
        const std::vector<std::string> fautes = FautesBaseGeneree(g, c.Tailles.RemplissageVise != 0);
        // googletest evaluates the streamed message only on failure, so front() is not called on
        // an empty list.
        EXPECT_TRUE(fautes.empty()) << fautes.size() << " fautes, dont " << fautes.front();
        EXPECT_GE(RemplissageProfesseurs(g), c.RemplissageMinimal);
        // Ranges must exist exactly when a percentage is asked, and the table must hold one
        // article for each range listed.
        EXPECT_EQ(g.Indisponibilites.empty(), c.Tailles.PourcentIndisponible == 0);
        EXPECT_EQ(g.Base->XiDisponibiliteRessource()->NombreArticles(), g.Indisponibilites.size());
    }
}

TEST_F(GenerateurBaseEssai, UneBaseSerreeDependDeSaGraineSeulement)
{
    const auto empreinte = [](uint32_t AGraine) {
        test::TBaseEssaiGeneree g({.Graine = AGraine,
                                   .NombreRelationsVisees = 700,
                                   .RemplissageVise = 90,
                                   .PlacesParJour = 10,
                                   .PourcentDeuxPlaces = 70,
                                   .PourcentIndisponible = 40});
        // The fingerprint covers neither the kinds of resources nor the unavailabilities, so their
        // numbers and ranges are added here.
        std::vector<uint64_t> e{EmpreinteBaseGeneree(g), g.Professeurs.size(), g.Classes.size(), g.Salles.size()};
        for (const test::TypeIndisponibiliteGeneree& i : g.Indisponibilites) {
            e.push_back(i.Ressource);
            e.push_back(i.PlaceDebut);
            e.push_back(i.PlaceFin);
        }
        return e;
    };
    EXPECT_EQ(empreinte(3), empreinte(3));
    EXPECT_NE(empreinte(3), empreinte(4));
}

} // namespace
} // namespace orv
