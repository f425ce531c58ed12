/*
 * Lays small hand-made course lists out in a test grid and checks the blocks, lanes, shown slots
 * and hours, legend runs, time texts and inserts that come out. The fixture owns the options that
 * the layout reads, so a test changes them first, then calls Positionner, which fills the course
 * table and positions it, and then walks the result with CoursSuivant or questions its
 * coordinates. Expected values are written out by hand in tables, mostly keyed by course number
 * because the walk follows slot and place. The last test leaves the fixture's grid aside and
 * checks the grid source and availability matrix base classes through small local subclasses.
 */
#include "platform/rtl/Possede.h"
#include "printing/grille/CoordsUtilesGrille.h"
#include "printing/grille/CoursDansGrille.h"
#include "printing/grille/MatriceDisponibilites.h"
#include "printing/grille/OptionsImprimableGrille.h"
#include "printing/grille/SourcesGrilles.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/testing/CanevasImpEssai.h"
#include "printing/testing/GrilleEssai.h"
#include "printing/testing/PolicesEssai.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace orv {

namespace {

// The course with its chronological rank, which orders the courses of a block for the lanes.
TypeCoursImp AvecRang(TypeCoursImp ACours, uint32_t ARangChrono)
{
    // The rank is compared after block and fortnight but before place, so a course with a lower
    // rank takes its lane first even when it starts later in the day. The parameter is a copy,
    // which lets calls nest directly in an initialiser list.
    ACours.RangChrono = ARangChrono;
    return ACours;
}

// Shared ground for the layout tests: print fonts loaded, a unit converter in place, and options
// showing hours 0 to 9 of days 0 to 4. A new fixture object is built for each test, so option
// changes made in one test do not reach another.
class ModeleGrilleEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so sizes are not measured without
        // the test fonts.
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        FOptions.RenduGrille.HeureDebut = 0;
        FOptions.RenduGrille.HeureFin = 9;
        // Together with ten places per day this admits places 0 to 49; place 23 is day 2, hour 3.
        FOptions.RenduGrille.JoursUtiles = {0, 1, 2, 3, 4};
    }

    // The courses laid out in a grid of 5 days of 10 places, one slot per day.
    Possede<test::TCoursDansGrilleEssai> Positionner(std::vector<TypeCoursImp> ACours,
                                                              uint32_t APlacesParJour = 10)
    {
        // Zero places per day gives a grid without days, where a place is an hour common to the
        // slots.
        auto cours = FairePossede<test::TCoursDansGrilleEssai>(APlacesParJour, TypeArrayTranchesImp{0, 1, 2, 3, 4},
                                                               std::move(ACours));
        // The table has to be filled before it is positioned, since positioning reads the courses
        // back from it. False asks for all the courses, not just enough to tell whether the grid
        // is empty.
        cours->InitialiserCours(FOptions, false);
        // Useful slots and hours are fixed during this call, so options changed afterwards do not
        // alter the returned grid's coordinates. The walk is left before the first course.
        cours->PositionnerCoursDansGrille(FOptions);
        return cours;
    }

    // The declaration order matters: FPublication is constructed from the converter, so the
    // converter must be initialised before it and destroyed after it.
    TConvertisseurUnitesImp FConvertisseur{QSize(600, 600)};
    TPublicationConvertisseur FPublication{FConvertisseur};
    TOptionsImprimableGrille FOptions{FairePossede<TRenduCours>()};
};

// What the layout should give one course. Both the expected tables and the collected results fill
// it by position, so reordering the fields would silently change what each value means.
struct TCoucheAttendue
{
    // Blocks are numbered from 1 across the whole grid, in the order of slot and place, not from 1
    // again in each slot.
    uint32_t IdBloc;
    bool SeulCours;
    uint32_t NombreCouloirs;
    uint32_t Couloir;
    // Start and width are fractions of the slot: lane 2 of 3 starts at 1/3 and is 1/3 wide.
    long double Debut;
    long double Taille;
};

} // namespace

// Overlap blocks, lanes and the share of the slot each course is drawn in.
TEST_F(ModeleGrilleEssai, BlocsEtCouloirs)
{
    struct Cas
    {
        const char* Nom;
        std::vector<TypeCoursImp> Cours;
        // By course number.
        std::map<uint32_t, TCoucheAttendue> Attendus;
    };
    // The arguments of CoursImpEssai are number, slot, place and duration, then fortnight, link
    // and given lane, 0 meaning none. A given lane is counted but not occupied: course 1 given
    // lane 2 leaves lane 1 free for course 2, and the block has max(1, 1, 2) = 2 lanes. Linked
    // [0,2) and [2,4) share a block because the second starts right where the first ends; without
    // a link, place 2 is not below the end 2 and a new block opens.
    const std::vector<Cas> cas = {
        {"fin contre début : deux blocs",
         {test::CoursImpEssai(1, 0, 0, 2), test::CoursImpEssai(2, 0, 2, 2)},
         {{1, {1, true, 1, 1, 0, 1}}, {2, {2, true, 1, 1, 0, 1}}}},
        {"fin contre début liés : un bloc, un couloir",
         {test::CoursImpEssai(1, 0, 0, 2, 0, 7), test::CoursImpEssai(2, 0, 2, 2, 0, 7)},
         {{1, {1, false, 1, 1, 0, 1}}, {2, {1, false, 1, 1, 0, 1}}}},
        {"[0,4) [1,2) [2,5) : deux couloirs",
         {test::CoursImpEssai(1, 0, 0, 4), test::CoursImpEssai(2, 0, 1, 1), test::CoursImpEssai(3, 0, 2, 3)},
         {{1, {1, false, 2, 1, 0, 0.5L}}, {2, {1, false, 2, 2, 0.5L, 0.5L}}, {3, {1, false, 2, 2, 0.5L, 0.5L}}}},
        {"quinzaine 2 : moitié droite", {test::CoursImpEssai(1, 1, 3, 2, 2)}, {{1, {1, true, 1, 1, 0.5L, 0.5L}}}},
        {"quinzaine 1 : moitié gauche", {test::CoursImpEssai(1, 1, 3, 2, 1)}, {{1, {1, true, 1, 1, 0, 0.5L}}}},
        {"couloir donné : ne bloque pas les autres",
         {test::CoursImpEssai(1, 0, 0, 4, 0, 0, 2), test::CoursImpEssai(2, 0, 1, 2)},
         {{1, {1, false, 2, 2, 0.5L, 0.5L}}, {2, {1, false, 2, 1, 0, 0.5L}}}},
        {"deux jours : deux blocs",
         {test::CoursImpEssai(1, 0, 0, 4), test::CoursImpEssai(2, 1, 10, 4)},
         {{1, {1, true, 1, 1, 0, 1}}, {2, {2, true, 1, 1, 0, 1}}}},
        {"[0,4) puis [1,2) [2,3) [3,4) bout à bout : un second couloir",
         {test::CoursImpEssai(1, 0, 0, 4), test::CoursImpEssai(2, 0, 1, 1), test::CoursImpEssai(3, 0, 2, 1), test::CoursImpEssai(4, 0, 3, 1)},
         {{1, {1, false, 2, 1, 0, 0.5L}},
          {2, {1, false, 2, 2, 0.5L, 0.5L}},
          {3, {1, false, 2, 2, 0.5L, 0.5L}},
          {4, {1, false, 2, 2, 0.5L, 0.5L}}}},
        {"même début : [0,2) [0,3) puis [2,4) contre le premier",
         {test::CoursImpEssai(1, 0, 0, 2), test::CoursImpEssai(2, 0, 0, 3), test::CoursImpEssai(3, 0, 2, 2)},
         {{1, {1, false, 2, 1, 0, 0.5L}}, {2, {1, false, 2, 2, 0.5L, 0.5L}}, {3, {1, false, 2, 1, 0, 0.5L}}}},
        // By rank: [0,1) and [3,4) first, then [0,4), then [1,3) in the gap of the first lane,
        // then [0,2) meets both lanes.
        {"un trou entre deux cours du premier couloir",
         {AvecRang(test::CoursImpEssai(1, 0, 0, 1), 1), AvecRang(test::CoursImpEssai(2, 0, 3, 1), 2), AvecRang(test::CoursImpEssai(3, 0, 0, 4), 3),
          AvecRang(test::CoursImpEssai(4, 0, 1, 2), 4), AvecRang(test::CoursImpEssai(5, 0, 0, 2), 5)},
         {{1, {1, false, 3, 1, 0, 1.0L / 3}},
          {2, {1, false, 3, 1, 0, 1.0L / 3}},
          {3, {1, false, 3, 2, 1.0L / 3, 1.0L / 3}},
          {4, {1, false, 3, 1, 0, 1.0L / 3}},
          {5, {1, false, 3, 3, 2.0L / 3, 1.0L / 3}}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const auto cours = Positionner(c.Cours);
        // Keyed by course number because the walk gives slot and place order, while the
        // expectations are written per course.
        std::map<uint32_t, TCoucheAttendue> obtenus;
        while (cours->CoursSuivant()) {
            const TypeCoursImp& ci = cours->CoursCourant();
            // A course alone in its block with a fortnight takes half of its lane. For fortnight 2
            // the width is 1 / 2 = 0.5 and the drawn lane moves from 1 to 2, so the start is (2 -
            // 1) * 0.5 = 0.5; the recorded lane stays 1.
            const TypeCelluleCours cellule = cours->CalculerCellulesCoursCourant(FOptions);
            obtenus[ci.NumeroCours] = {ci.IdBlocHoraire, ci.SeulCours, ci.NombreCouloirs, ci.NumeroCouloir,
                                       cellule.DebutSegmentTranche, cellule.TailleSegmentTranche};
        }
        // Stops here on a missing or extra course, because the lookup below uses operator[], which
        // would insert a zeroed entry for an absent number.
        ASSERT_EQ(obtenus.size(), c.Attendus.size());
        for (const auto& [numero, attendu] : c.Attendus) {
            SCOPED_TRACE(numero);
            const TCoucheAttendue& o = obtenus[numero];
            EXPECT_EQ(o.IdBloc, attendu.IdBloc);
            EXPECT_EQ(o.SeulCours, attendu.SeulCours);
            EXPECT_EQ(o.NombreCouloirs, attendu.NombreCouloirs);
            EXPECT_EQ(o.Couloir, attendu.Couloir);
            // Compared with a tolerance of a few units in the last place, since thirds are not
            // exact: the code computes 2 * (1.0L / 3) where the table says 2.0L / 3.
            EXPECT_DOUBLE_EQ(double(o.Debut), double(attendu.Debut));
            EXPECT_DOUBLE_EQ(double(o.Taille), double(attendu.Taille));
        }
    }
}

TEST_F(ModeleGrilleEssai, ParcoursEtCellules)
{
    // Given in reverse on purpose: the walk must start with course 4, in slot 0, whatever the
    // order of filling and the course numbers.
    const auto cours = Positionner({test::CoursImpEssai(5, 2, 23, 3), test::CoursImpEssai(4, 0, 1, 2)});
    EXPECT_FALSE(cours->EstVide());
    // Before the first CoursSuivant no course is current, and the number reads as 0.
    EXPECT_EQ(cours->NumeroCoursCourant(), 0u);
    ASSERT_TRUE(cours->CoursSuivant());
    EXPECT_EQ(cours->NumeroCoursCourant(), 4u);
    // Reads the current record without checking that there is one, so it may only follow a
    // CoursSuivant that returned true.
    TypeCelluleCours cellule = cours->CalculerCellulesCoursCourant(FOptions);
    EXPECT_EQ(cellule.IndexTranche, 0);
    EXPECT_EQ(cellule.IndexHoraire, 1);
    EXPECT_EQ(cellule.Duree, 2);
    ASSERT_TRUE(cours->CoursSuivant());
    EXPECT_EQ(cours->NumeroCoursCourant(), 5u);
    EXPECT_EQ(cours->TrancheCoursCourant(), 2);
    EXPECT_EQ(cours->DureeCoursCourant(), 3u);
    cellule = cours->CalculerCellulesCoursCourant(FOptions);
    EXPECT_EQ(cellule.IndexTranche, 2);
    // Days 0 to 4, ten hours each: place 23 is the 24th hour shown.
    EXPECT_EQ(cellule.IndexHoraire, 23);
    // Running off the end clears the current course, which is why the number falls back to 0.
    EXPECT_FALSE(cours->CoursSuivant());
    EXPECT_EQ(cours->NumeroCoursCourant(), 0u);
    cours->InitialiserParcours();
    ASSERT_TRUE(cours->CoursSuivant());
    EXPECT_EQ(cours->NumeroCoursCourant(), 4u);
}

// Which slots and hours a grid shows.
TEST_F(ModeleGrilleEssai, CoordonneesUtiles)
{
    struct Cas
    {
        const char* Nom;
        bool SeulementTranches;
        bool SeulementHoraires;
        // Matters when the grid has no course: with it the list of shown hours is empty, without
        // it whole days are shown.
        bool IgnorerLegendes;
        bool NonProportionnel;
        std::vector<TypeCoursImp> Cours;
        std::vector<TypeTrancheImp> Tranches;
        std::vector<uint32_t> Places;
    };
    // Hours 2 to 5, both ends included, of each of the five days: 2 to 5, 12 to 15, up to 42 to
    // 45.
    std::vector<uint32_t> semaine;
    for (uint32_t jour = 0; jour < 5; ++jour)
        for (uint32_t h = 2; h <= 5; ++h)
            semaine.push_back(jour * 10 + h);
    // In the filled-places case, course 1 covers 1 to 3 but hour 1 lies before the first hour
    // shown, place 14 is hour 4 of day 1, and place 60 belongs to day 6, which is not a useful
    // day: 2, 3 and 14 remain. In the first non-proportional case the courses cover 2 to 5, and 5,
    // the last place of the latest course, is left out.
    const std::vector<Cas> cas = {
        {"tranches utiles sans cours : toutes", true, false, false, false, {}, {0, 1, 2, 3, 4}, semaine},
        {"tranches utiles avec cours", true, false, false, false, {test::CoursImpEssai(1, 3, 32, 2)}, {3}, semaine},
        {"horaires utiles, grille vide ignorée", false, true, true, false, {}, {0, 1, 2, 3, 4}, {}},
        {"horaires utiles sans cours : journées entières", false, true, false, false, {}, {0, 1, 2, 3, 4}, semaine},
        {"horaires utiles : places remplies admissibles", false, true, false, false,
         {test::CoursImpEssai(1, 0, 1, 3), test::CoursImpEssai(2, 1, 14, 1), test::CoursImpEssai(3, 6, 60, 1)}, {0, 1, 2, 3, 4}, {2, 3, 14}},
        {"non proportionnel : la plus grande fin n'est pas ajoutée", false, true, false, true,
         {test::CoursImpEssai(1, 0, 2, 2), test::CoursImpEssai(2, 0, 4, 2)}, {0, 1, 2, 3, 4}, {2, 3, 4}},
        {"non proportionnel : la plus grande fin montrée quand un cours y commence", false, true, false, true,
         {test::CoursImpEssai(1, 0, 2, 2), test::CoursImpEssai(2, 0, 3, 1)}, {0, 1, 2, 3, 4}, {2, 3}},
    };
    FOptions.RenduGrille.HeureDebut = 2;
    FOptions.RenduGrille.HeureFin = 5;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        FOptions.RenduGrille.SeulementTranchesUtiles = c.SeulementTranches;
        FOptions.RenduGrille.SeulementHorairesUtiles = c.SeulementHoraires;
        FOptions.RenduGrille.IgnorerLegendesHorairesSiGrilleVide = c.IgnorerLegendes;
        FOptions.RenduGrille.NonProportionnel = c.NonProportionnel;
        std::vector<TypeCoursImp> cours = c.Cours;
        for (size_t i = 0; i < cours.size(); ++i)
            cours[i].NumeroCours = uint32_t(i + 1);
        // Positioning records the filled slots and places while it forms the blocks, and only then
        // chooses the useful ones, so the options of the case must be set before this call.
        const auto grille = Positionner(cours);
        EXPECT_EQ(grille->CoordsUtiles().TranchesUtiles(), c.Tranches);
        EXPECT_EQ(grille->CoordsUtiles().PlacesUtiles(), c.Places);
    }
}

TEST_F(ModeleGrilleEssai, SansJoursEtSegments)
{
    FOptions.RenduGrille.JoursUtiles = {0};
    FOptions.RenduGrille.SeulementHorairesUtiles = true;
    FOptions.RenduGrille.HeureDebut = 1;
    FOptions.RenduGrille.HeureFin = 8;
    // The courses fill places 0 to 2 and 6 to 9. The empty hours 3 to 5 between them are still
    // expected, unlike in a grid with days, where unfilled places drop out.
    const auto grille = Positionner({test::CoursImpEssai(1, 0, 0, 3), test::CoursImpEssai(2, 1, 6, 4)}, 0);
    const TCoordsUtilesGrille& coords = grille->CoordsUtiles();
    // From the first filled place (not before the first hour) to the last (not after the last).
    EXPECT_EQ(coords.PlacesUtiles(), (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(coords.Jour(3, 0), 3);
    // A slot of -1 asks for the day of an hour regardless of slot, the form used to find day
    // changes when times are written inside courses.
    EXPECT_EQ(coords.Jour(-1, 0), 0);
    EXPECT_FALSE(coords.BesoinLignePourJours());
    EXPECT_FALSE(coords.BesoinDifferencierHorairesDebutFin());
    TypeSegmentsHoraires segments;
    grille->CoordsUtiles().AjouterSegmentsHoraires(segments);
    ASSERT_EQ(segments.Count(), 8);
    // Types are bit masks, so comparing the whole value also checks that no other kind is set on
    // the run.
    EXPECT_EQ(segments.TypeSegments(0), (1u << tscuPremier));
    EXPECT_EQ(segments.TypeSegments(3), (1u << tscuIntermediaire));
    EXPECT_EQ(segments.TypeSegments(7), (1u << tscuDernier));
    // Places last half an hour from 8h00: place 1 starts at 8h30, and place 8, the last shown,
    // ends at 12h30.
    EXPECT_EQ(segments.TexteHoraireDebut(0), QStringLiteral("8h30"));
    EXPECT_EQ(segments.TexteHoraireFin(7), QStringLiteral("12h30"));
}

// With days, a run of the legend goes from a cut start to a cut end.
TEST_F(ModeleGrilleEssai, SegmentsDesJours)
{
    FOptions.RenduGrille.JoursUtiles = {0, 1};
    FOptions.RenduGrille.HeureDebut = 0;
    FOptions.RenduGrille.HeureFin = 3;
    // Two days of four hours give eight shown hours: indexes 0 to 3 are places 0 to 3, and 4 to 7
    // are places 10 to 13. The starts at 1 and 3 and the change of day at 4 cut them into four
    // runs.
    const auto grille = Positionner({test::CoursImpEssai(1, 0, 1, 2), test::CoursImpEssai(2, 0, 3, 1)});
    TypeSegmentsHoraires segments;
    grille->CoordsUtiles().AjouterSegmentsHoraires(segments);
    struct Attendu
    {
        int32_t Debut;
        int32_t Fin;
        QString TexteDebut;
        QString TexteFin;
        TypeSegmentsCoordsUtiles Types;
    };
    // Hour 0 is no cut end; 9h30 ends the first course where the second starts, written once.
    const std::vector<Attendu> attendus = {
        {0, 0, QStringLiteral("8h00"), QString(), 1u << tscuPremier},
        {1, 2, QStringLiteral("8h30"), QString(), 1u << tscuIntermediaire},
        {3, 3, QStringLiteral("9h30"), QStringLiteral("10h00"), 1u << tscuIntermediaire},
        {4, 7, QStringLiteral("8h00"), QStringLiteral("10h00"), 1u << tscuDernier},
    };
    ASSERT_EQ(segments.Count(), int32_t(attendus.size()));
    for (int32_t i = 0; i < segments.Count(); ++i) {
        SCOPED_TRACE(i);
        const Attendu& a = attendus[size_t(i)];
        EXPECT_EQ(segments.HoraireDebut(i), a.Debut);
        EXPECT_EQ(segments.HoraireFin(i), a.Fin);
        EXPECT_EQ(segments.TexteHoraireDebut(i), a.TexteDebut);
        EXPECT_EQ(segments.TexteHoraireFin(i), a.TexteFin);
        EXPECT_EQ(segments.TypeSegments(i), a.Types);
    }
    // Run 3 has both a start and an end text; run 0 has only its start, which is not enough.
    EXPECT_TRUE(segments.AvecTextes(3));
    EXPECT_FALSE(segments.AvecTextes(0));
}

// Times written inside a course: not at the start or end of a day, and the end carried over
// where the next hour is not continuous.
TEST_F(ModeleGrilleEssai, HabillageHoraires)
{
    // The time flags are computed during positioning only for this display mode, so it must be set
    // before the grid is made.
    FOptions.HorairesAffiches = TypeAffichageHorairesImp::impHorairesDansCours;
    FOptions.RenduGrille.SeulementHorairesUtiles = true;
    // The shown places are 0, 1, 4, 5 and 12, so days start at 0 and 12 and end at 5 and 12.
    // Course 4 covers place 1 and writes both its times, and its end is carried over because place
    // 2 is not shown. Course 3 covers only place 12, both a start and an end of day, and writes
    // neither.
    const auto grille = Positionner(
        {test::CoursImpEssai(1, 0, 0, 1), test::CoursImpEssai(4, 0, 1, 1), test::CoursImpEssai(2, 0, 4, 2), test::CoursImpEssai(3, 1, 12, 1)});
    struct Attendu
    {
        QString Debut;
        QString Fin;
        bool Deporter;
    };
    const std::map<uint32_t, Attendu> attendus = {
        {1, {QString(), QStringLiteral("8h30"), false}},
        {4, {QStringLiteral("8h30"), QStringLiteral("9h00"), true}},
        {2, {QStringLiteral("10h00"), QString(), true}},
        {3, {QString(), QString(), true}},
    };
    while (grille->CoursSuivant()) {
        SCOPED_TRACE(grille->NumeroCoursCourant());
        QString debut;
        QString fin;
        bool deporter = false;
        grille->HabillageHorairesCoursCourant(debut, fin, deporter);
        // Unlike operator[], at() throws for a number that has no expected row instead of
        // comparing with an empty one.
        const Attendu& a = attendus.at(grille->NumeroCoursCourant());
        EXPECT_EQ(debut, a.Debut);
        EXPECT_EQ(fin, a.Fin);
        EXPECT_EQ(deporter, a.Deporter);
    }
}

TEST_F(ModeleGrilleEssai, Inserts)
{
    const auto grille = Positionner({test::CoursImpEssai(1, 0, 0, 2)});
    auto page = test::PageEssai();
    TCanevasImp canevas(*page);

    // One hour still gets the room of four hours.
    const TRect cellule{0, 0, 2000, 240};
    const QString texte = QStringLiteral("10h30");
    const QSize une = grille->GetTailleTexte(canevas, cellule, texte, 0, 1, FOptions);
    const QSize quatre = grille->GetTailleTexte(canevas, cellule, texte, 0, 4, FOptions);
    // Zero hours gives a taller text than four, which shows that the four-hour room really made
    // the font smaller; otherwise the equality above would prove little.
    const QSize sans = grille->GetTailleTexte(canevas, cellule, texte, 0, 0, FOptions);
    EXPECT_EQ(une, quatre);
    EXPECT_GT(sans.height(), une.height());

    // A triangle with no room above and to the left of its box is drawn as a rectangle.
    TypeTaillesInsertsImp tailles{};
    // Empties the recorded operations so that the counts below concern a single insert.
    page->Vider();
    grille->EcrireInsert(canevas, TRect{100, 100, 700, 400}, texte, TypePositionInsert::impHautGauche,
                         TypeFormeInsert::impTriangleRectangle, clWhite, clBlack, 0, 2, FOptions, tailles);
    int polygones = 0;
    int rectangles = 0;
    for (const TOperationPage& op : page->Operations()) {
        // Each test yields 0 or 1, so the sums count the recorded operations of each kind.
        polygones += std::holds_alternative<TOpPolygone>(op);
        rectangles += std::holds_alternative<TOpRemplissage>(op) || std::holds_alternative<TOpRectangle>(op);
    }
    EXPECT_EQ(polygones, 0);
    EXPECT_GT(rectangles, 0);
    // Sizes are stored by corner, so the second insert below can reuse the same array without
    // touching this entry.
    const QSize rectangle = tailles[size_t(TypePositionInsert::impHautGauche)];
    EXPECT_GT(rectangle.width(), 0);

    // At the bottom right there is room: a triangle, whose recorded size is doubled.
    page->Vider();
    grille->EcrireInsert(canevas, TRect{100, 100, 1700, 1000}, texte, TypePositionInsert::impBasDroite,
                         TypeFormeInsert::impTriangleRectangle, clWhite, clBlack, 0, 2, FOptions, tailles);
    polygones = 0;
    for (const TOperationPage& op : page->Operations())
        polygones += std::holds_alternative<TOpPolygone>(op);
    EXPECT_EQ(polygones, 1);
    const QSize triangle = tailles[size_t(TypePositionInsert::impBasDroite)];
    // An even width and height are what doubling leaves, whatever the measured text size.
    EXPECT_EQ(triangle.width() % 2, 0);
    EXPECT_EQ(triangle.height() % 2, 0);
    // The canvas keeps its tools.
    EXPECT_EQ(canevas.Stylo, TStylo{});
}

TEST_F(ModeleGrilleEssai, GrilleVideEtMatrice)
{
    // A source with one fixed grid that never runs out and never advances: it serves questions
    // about the current grid, not a loop that waits for EstEpuise.
    class TSourcesEssai : public TSourcesGrilles
    {
    public:
        explicit TSourcesEssai(std::vector<TypeCoursImp> ACours) : FCours(std::move(ACours)) {}
        int32_t RemplirSourcesGrilles(const TOptionsImprimableGrille&) override { return 1; }
        void Vider() override {}
        Possede<TCoursDansGrille> CreerCoursDansGrilleCourante(const TOptionsImprimableGrille&) override
        {
            // Makes a new grid at each call and keeps FCours for the next one. This is the only
            // way the courses leave the stub, so the emptiness answers below depend on it.
            return FairePossede<test::TCoursDansGrilleEssai>(10, TypeArrayTranchesImp{0}, FCours);
        }
        int32_t NumeroCourant() const override { return 1; }
        bool EstEpuise() const override { return false; }
        void Avancer() override {}
        void AllerAuNumero(int32_t) override {}
        bool CourantDemandeSautPageAnticipe() const override { return false; }
        Possede<TMatriceDisponibilites> GetMatriceDisponibilites(const TOptionsImprimableGrille&,
                                                                 const TCoordsUtilesGrille&) override
        {
            return nullptr;
        }
        QString TexteJourFerie(TypeTrancheImp, int32_t, const TOptionsImprimableGrille&) const override { return {}; }
        QString TexteTranche(TypeTrancheImp ATranche, bool, const TOptionsImprimableGrille&) const override
        {
            return QStringLiteral("Tranche %1").arg(ATranche);
        }
        QString StrTitreGrilleCourante(const TOptionsImprimableGrille&, TypeLongueurLibelle, bool) const override
        {
            return {};
        }
        void AffecterNumeroPageDansGrilleCourante(int32_t) override {}

    private:
        std::vector<TypeCoursImp> FCours;
    };
    EXPECT_TRUE(TSourcesEssai({}).GrilleCouranteEstVide(FOptions));
    EXPECT_FALSE(TSourcesEssai({test::CoursImpEssai(1, 0, 0, 1), test::CoursImpEssai(2, 0, 3, 1)}).GrilleCouranteEstVide(FOptions));
    // The holiday text is empty in this stub, and the expected list holds the slot label alone,
    // with no blank second line.
    EXPECT_EQ(TSourcesEssai({}).TextesTranche(3, false, FOptions, false), QStringList{QStringLiteral("Tranche 3")});
    FOptions.StylePoliceLegendes = fsItalic;
    EXPECT_EQ(TSourcesEssai({}).StyleTexteTranche(3, FOptions), fsItalic);

    class TDisposEssai : public TDisposCelluleImp
    {
    };
    // Counts the cells created, to show that the matrix makes a cell at its first request and then
    // keeps it.
    class TMatriceEssai : public TMatriceDisponibilites
    {
    public:
        using TMatriceDisponibilites::TMatriceDisponibilites;
        int Creees = 0;

    protected:
        Possede<TDisposCelluleImp> CreerDispos() override
        {
            ++Creees;
            return FairePossede<TDisposEssai>();
        }
    };
    TMatriceEssai matrice(3, 4);
    EXPECT_EQ(matrice.Creees, 0);
    // The last cell of a 3 by 4 matrix: indexes run from 0 to 2 and from 0 to 3.
    TDisposCelluleImp* cellule = matrice.GetDispos(2, 3);
    ASSERT_NE(cellule, nullptr);
    // The second request must return the same object, and the count must stay at 1.
    EXPECT_EQ(matrice.GetDispos(2, 3), cellule);
    EXPECT_EQ(matrice.Creees, 1);
    // An index one past the end or below zero gives null rather than a new cell.
    EXPECT_EQ(matrice.GetDispos(3, 0), nullptr);
    EXPECT_EQ(matrice.GetDispos(0, -1), nullptr);
}

} // namespace orv
