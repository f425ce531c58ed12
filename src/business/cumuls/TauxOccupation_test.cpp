/*
 * Builds small timetables in an empty test base and checks the availability, course volumes and
 * formatted rates computed from them against totals worked out by hand. The fixture helpers write
 * courses, unavailabilities, holidays and settings into the base, and the tests then call the
 * calculation functions on chosen weeks. Two pieces of shared state steer the results: the
 * occupancy settings of the base, and the cursors of the resource and course tables. Functions
 * that receive neither a resource nor a course number work on the current one, so a test has to
 * place the cursor before calling them. Volumes are in minutes and availability is in places.
 */
#include "business/cumuls/TauxOccupation.h"

#include "business/cumuls/Module.h"
#include "business/cumuls/ParametresOccupation.h"
#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/DateTime.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresDemiPension.h"

#include <gtest/gtest.h>

#include <QBuffer>

namespace orv {
namespace {

using E = TypeEtatCours;
using Semaines = test::TBaseEssaiVide;

// The grid of the test base: Monday to Saturday, 20 places a day, 2 places an hour (120 places,
// 60 hours a week). Durand teaches in week 5 (Monday 28 September 2026).
class TauxOccupationEssai : public ::testing::Test
{
protected:
    // Runs once, before the first fixture is constructed; F is then built anew for each test, so
    // courses and settings do not carry over from one test to the next.
    static void SetUpTestSuite() { InitialiserModule_business_cumuls(); }
    void SetUp() override
    {
        Durand = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
        Semaine5.Ajouter(5);
        Parametres().FOccupationTotale = false;
    }

    TBaseXiOV& B() { return *F.Base; }
    TParametresOccupation& Parametres() { return ParametresOccupation(B()); }
    // Leaves the place of the week out of every occupancy figure.
    void Exclure(uint32_t APlace)
    {
        TypeOccupation& places = Parametres().FDisponibiliteTauxOccupationSalle;
        // The word holding the place must exist before its bit is set. Resizing to the same length
        // keeps the bits already there, so successive calls add up.
        places.resize(size_t(B().ParametresTemps()->BitsetsParSemaine()));
        TMethodesBitSet::IncludeBit(places, uint16_t(APlace));
    }

    void ModifierDurand(const std::function<void(TypeRessource&)>& AChangement)
    {
        // Get fills a local copy, so the change reaches the table only through ModifierCS.
        TypeRessource r = B().XiRessource()->Get(Durand);
        AChangement(r);
        B().XiRessource()->ModifierCS(Durand, r);
    }
    // The course and its link to the resource cover the same weeks. Places run through the week,
    // 20 a day: 0 is the first of Monday and 20 the first of Tuesday.
    uint32_t CoursDe(uint32_t ARessource, E AEtat, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines)
    {
        const uint32_t c = F.Cours(TypeParenteCours::CoursSimple, AEtat, APlace, ADuree, ASemaines);
        F.RelationCours(c, ARessource, ASemaines);
        return c;
    }
    // Both bounds are included: 8 to 11 is four places, 0 to 119 the whole week.
    void Indisponible(uint32_t ARessource, uint32_t ADebut, uint32_t AFin, const TypeDomaine& ASemaines)
    {
        TypeDisponibiliteRessource d;
        // Initialised before the fields are filled, so that this call cannot overwrite them.
        B().XiDisponibiliteRessource()->InitialiserArticle(d);
        d.Genre = TypeGenreDisponibilite::GRDisponibilite;
        d.NumeroRessource = ARessource;
        d.PlaceDebut = ADebut;
        d.PlaceFin = AFin;
        d.DomaineDisponibilite = ASemaines;
        B().XiDisponibiliteRessource()->CreerCS(d);
    }
    // Must return void, because a failing ASSERT_TRUE does a plain return.
    void SurDurand() { ASSERT_TRUE(B().XiRessource()->_Courant()->Acceder(Durand)); }
    // The break from place 8 to 12 of each day, 2 places long, for teachers.
    void DemiPension()
    {
        TParametresDemiPension* dp = B().DemiPension();
        dp->FDebut = 8;
        // The end is excluded: the window is made of places 8 to 11, twice as long as the break
        // itself.
        dp->FFin = 12;
        dp->FDuree = 2;
        dp->FGenresRessources.Inclure(GenreRessourceEnGenreRessourceEx(TypeGenreRessource::Professeur));
    }

    test::TBaseEssaiVide F;
    uint32_t Durand = 0;
    TypeDomaine Semaine5;
};

TEST_F(TauxOccupationEssai, DixHeuresSurUneSemaineDeTrenteCinqHeures)
{
    // The maximum is counted in places: 70 places of 30 minutes are the 35 hours expected below.
    ModifierDurand([](TypeRessource& r) { r.MaxHeuresHebdo = 70; });
    CoursDe(Durand, E::Pose, 0, 12, Semaine5);  // Monday, 6 hours
    CoursDe(Durand, E::Pose, 20, 8, Semaine5);  // Tuesday, 4 hours
    // 12 + 8 = 20 places of 30 minutes, hence 600 minutes.
    const int32_t volume = VolumeRessourceSemaine(B(), 5, Durand);
    EXPECT_EQ(volume, 600);
    SurDurand();
    EXPECT_EQ(PlacesDisponiblesDuDomaine(B(), Semaine5), 70u) << "capped by MaxHeuresHebdo";
    // 600 minutes out of 2100 is 28.57 %, rounded to 29 and padded to three characters.
    EXPECT_EQ(FormaterValeurPonderee(B(), Durand, volume, Semaine5, QString(), false, false, ModeTaux),
              QStringLiteral(" 29 %"));
    EXPECT_EQ(FormaterValeurPonderee(B(), Durand, volume, Semaine5, QString(), false, false, ModeValeurSurDisponible),
              QStringLiteral("10h00/35h00"));
    EXPECT_EQ(FormaterValeurPonderee(B(), Durand, volume, Semaine5, QString(), false, false, 2),
              QStringLiteral("10h00"));
    // A zero volume gives an empty text even though time is available, whereas a volume without
    // available time gives a dash.
    EXPECT_EQ(FormaterValeurPonderee(B(), Durand, 0, Semaine5, QString(), false, false, ModeTaux), QString());
    EXPECT_EQ(FormaterValeurPonderee(B(), Durand, volume, DomaineVide, QString(), false, false, ModeTaux),
              QStringLiteral("-"))
        << "no available time";
}

TEST_F(TauxOccupationEssai, LeTauxArrondiLesMoitiesAuPair)
{
    ModifierDurand([](TypeRessource& r) { r.MaxHeuresHebdo = 80; });
    TypeDomaine deux = Semaines::Semaines(5, 6);
    // 80 places a week over two weeks = 80 hours = 288000 seconds; x × 6000 / 288000 = x / 48.
    struct Cas
    {
        int32_t Minutes;
        QString Attendu;
    };
    // The first four values fall exactly on a half, where rounding halves up would give 1, 2, 3
    // and 4 instead of 0, 2, 2 and 4.
    const Cas cas[] = {
        {24, QStringLiteral("  0 %")},   // 0.5 → 0
        {72, QStringLiteral("  2 %")},   // 1.5 → 2
        {120, QStringLiteral("  2 %")},  // 2.5 → 2
        {168, QStringLiteral("  4 %")},  // 3.5 → 4
        {4800, QStringLiteral("100 %")},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(FormaterValeurPonderee(B(), Durand, c.Minutes, deux, QString(), false, false, ModeTaux), c.Attendu)
            << c.Minutes;
}

TEST_F(TauxOccupationEssai, UnJourFerieEstExcluAvecSesCours)
{
    F.Ferie(EncodeDate(2026, 9, 28), EncodeDate(2026, 9, 28)); // the Monday of week 5
    CoursDe(Durand, E::Pose, 0, 12, Semaine5);                 // Monday
    CoursDe(Durand, E::Pose, 20, 8, Semaine5);                 // Tuesday
    SurDurand();
    EXPECT_EQ(PlacesExcluesSemaine(B(), Semaine5), 20u);
    EXPECT_EQ(PlacesDisponiblesDuDomaine(B(), Semaine5), 100u);
    // Only Tuesday's 8 places remain: 8 × 30 = 240 minutes.
    EXPECT_EQ(VolumeRessourceSemaine(B(), 5, Durand), 240) << "the Monday course does not count";

    // Counting holidays gives Monday's 20 places back to the availability, while the weekly volume
    // stays at 240. The last check makes sure that the calls above left the setting as it was.
    Parametres().FOccupationCompterJoursFeries = true;
    EXPECT_EQ(PlacesExcluesSemaine(B(), Semaine5), 0u);
    EXPECT_EQ(VolumeRessourceSemaine(B(), 5, Durand), 240) << "the week's volume never counts holidays";
    EXPECT_TRUE(Parametres().FOccupationCompterJoursFeries) << "the setting is given back";
}

TEST_F(TauxOccupationEssai, LaPauseEstCompteeUneFoisParSaDuree)
{
    DemiPension();
    Indisponible(Durand, 8, 11, Semaine5); // the whole window of Monday
    SurDurand();
    // Monday: 4 unavailable places, 2 of them absorbed by the break; the break adds 2 places on
    // each of the 6 days.
    EXPECT_EQ(PlacesIndisponibles(B(), Semaine5), 2u + 12u);
    EXPECT_EQ(PlacesDisponiblesDuDomaine(B(), Semaine5), 120u - 14u);

    // Places left out within the window are absorbed the same way.
    Exclure(8);
    Exclure(9);
    Exclure(10);
    EXPECT_EQ(PlacesExcluesSemaine(B(), Semaine5), 1u);

    // A room is never concerned by the break.
    const uint32_t salle = F.Salle(QStringLiteral("101"));
    Indisponible(salle, 8, 11, Semaine5);
    // The cursor moves from the teacher to the room, because the same calls now have to answer for
    // a resource whose kind is not among those of the break. Nothing is absorbed: all 3 excluded
    // places count.
    ASSERT_TRUE(B().XiRessource()->_Courant()->Acceder(salle));
    EXPECT_EQ(PlacesIndisponibles(B(), Semaine5), 1u) << "places 8 to 10 are left out, 11 counts";
    EXPECT_EQ(PlacesExcluesSemaine(B(), Semaine5), 3u);
}

TEST_F(TauxOccupationEssai, EnModeTotalSeulesLesPlacesExcluesComptent)
{
    DemiPension();
    // The cap of 10 places, the unavailable Monday, the Tuesday holiday and the break would each
    // change the figure in the other mode. In total mode just the four excluded places are taken
    // off: 120 − 4 = 116 a week, and 2 × 116 = 232 over two weeks.
    ModifierDurand([](TypeRessource& r) { r.MaxHeuresHebdo = 10; });
    Indisponible(Durand, 0, 19, Semaine5);
    F.Ferie(EncodeDate(2026, 9, 29), EncodeDate(2026, 9, 29));
    for (uint32_t p = 8; p < 12; ++p)
        Exclure(p);
    Parametres().FOccupationTotale = true;
    SurDurand();
    EXPECT_EQ(PlacesDisponiblesDuDomaine(B(), Semaine5), 116u) << "no cap, no break, holidays available";
    EXPECT_EQ(PlacesDisponiblesDuDomaine(B(), Semaines::Semaines(1, 2)), 232u);
}

TEST_F(TauxOccupationEssai, UneSemaineEntierementIndisponibleNeRetranchePas)
{
    Indisponible(Durand, 0, 119, Semaine5);
    // Place 0 is both left out and unavailable. It must be taken off once: 120 − 1 − 119 = 0 for
    // week 5. Taken off twice without a floor at zero, it would give −1 and bring the total down
    // to 118.
    Exclure(0);
    SurDurand();
    // Week 4: 119 places (one left out); week 5 adds nothing, it takes nothing away either.
    EXPECT_EQ(PlacesDisponiblesDuDomaine(B(), Semaines::Semaines(4, 5)), 119u);
}

TEST_F(TauxOccupationEssai, LeVolumeDesCoursNonPlacesSeRepartitSurLesSemainesPotentielles)
{
    // 4 places an hour: a course of 4 places lasts an hour.
    B().ParametresTemps()->FHeuresParJour = 5;
    const TypeDomaine potentielles = Semaines::Semaines(1, 4);
    const uint32_t c = CoursDe(Durand, E::APoser, 0, 4, potentielles);
    TypeCours cours = B().XiCours()->Get(c);
    // One hour in each of 3 weeks is 180 minutes, spread over 4 potential weeks at 45 minutes
    // each.
    cours.NombreSemaines = 3;
    B().XiCours()->ModifierCS(c, cours);
    ASSERT_TRUE(B().XiCours()->_Courant()->Acceder(c));
    EXPECT_EQ(VolumeCoursCourantSurDomaine(B(), potentielles, true, true), 180);
    EXPECT_EQ(VolumeCoursCourantSurDomaine(B(), Semaines::Semaines(1, 1), true, true), 45);
    // With the third argument false, a course that is not placed contributes nothing.
    EXPECT_EQ(VolumeCoursCourantSurDomaine(B(), potentielles, false, true), 0);

    // 5 potential weeks: 180 / 5 = 36, no remainder; 7: 25 a week and 5 weeks of 26.
    cours.DomainePotentiel = Semaines::Semaines(1, 7);
    B().XiCours()->ModifierCS(c, cours);
    ASSERT_TRUE(B().XiCours()->_Courant()->Acceder(c));
    EXPECT_EQ(VolumeCoursCourantSurDomaine(B(), Semaines::Semaines(1, 7), true, true), 180);
    EXPECT_EQ(VolumeCoursCourantSurDomaine(B(), Semaines::Semaines(6, 7), true, true), 50);
    EXPECT_EQ(VolumeCoursCourantSurDomaine(B(), Semaines::Semaines(1, 1), true, true), 26);
}

TEST_F(TauxOccupationEssai, LesPlacesExcluesRetranchentLeursMinutesDesCoursPlaces)
{
    const uint32_t c = CoursDe(Durand, E::Pose, 0, 4, Semaines::Semaines(1, 10));
    Exclure(1);
    ASSERT_TRUE(B().XiCours()->_Courant()->Acceder(c));
    // The course runs over 10 weeks but 4 are asked for: 4 × 120 minutes, less 30 minutes a week
    // for place 1. With the last argument false, the excluded place is not taken off.
    EXPECT_EQ(VolumeCoursCourantSurDomaine(B(), Semaines::Semaines(1, 4), true, true), 4 * 120 - 4 * 30);
    EXPECT_EQ(VolumeCoursCourantSurDomaine(B(), Semaines::Semaines(1, 4), true, false), 4 * 120);
    // 3 × 4 = 12 places of 30 minutes are 360 minutes.
    EXPECT_EQ(MinutesDePlaces(B(), 3, 4), 360);
    EXPECT_EQ(MinutesDePlaces(B(), 0, 4), 0);
}

TEST_F(TauxOccupationEssai, UnGroupeDeSallesSeMesureEnSalles)
{
    const uint32_t labo = F.Salle(QStringLiteral("Labo"), 3);
    const uint32_t labo1 = F.Salle(QStringLiteral("Labo 1"));
    const uint32_t labo2 = F.Salle(QStringLiteral("Labo 2"));
    F.Relier(labo, labo1);
    F.Relier(labo, labo2);
    // The two courses cover places 0 to 3 and 2 to 5. The group's figure is the highest number of
    // bookings at one place, not a duration, which is why it is formatted as a plain count even in
    // rate mode.
    CoursDe(labo1, E::Pose, 0, 4, Semaine5);
    CoursDe(labo2, E::Pose, 2, 4, Semaine5);
    SurDurand();
    EXPECT_EQ(VolumeRessourceSemaine(B(), 5, labo), 2) << "places 2 and 3: one room each";
    EXPECT_EQ(FormaterValeurPonderee(B(), labo, 2, Semaine5, QString(), false, false, ModeTaux), QStringLiteral(" 2"));
    // Every booking counts: a room taken by two courses at one place counts for two rooms, as
    // the group's occupation grid counts it.
    CoursDe(labo2, E::Pose, 3, 1, Semaine5);
    EXPECT_EQ(VolumeRessourceSemaine(B(), 5, labo), 3);
    EXPECT_EQ(VolumeRessourceSemaine(B(), 6, labo), 0);
    // Without places 2 and 3, the remaining places hold one booking each.
    Exclure(2);
    Exclure(3);
    EXPECT_EQ(VolumeRessourceSemaine(B(), 5, labo), 1) << "the places in common are left out";
    EXPECT_EQ(B().XiRessource()->_Courant()->Numero(), Durand) << "the resource cursor is put back";
}

TEST_F(TauxOccupationEssai, LeTexteDeCalculSuitLesReglages)
{
    // No translations: each key gives an empty text, the joints remain.
    EXPECT_EQ(TexteCalculTauxOccupation(B(), true, true), QStringLiteral("\r\n -  - "));
    EXPECT_EQ(TexteCalculTauxOccupation(B(), false, false), QStringLiteral("\r\n"));
}

TEST_F(TauxOccupationEssai, LectureDuBlocDesPlacesExclues)
{
    struct Cas
    {
        uint32_t Taille;
        int OctetsSuivants;
        bool Attendu;
        bool Lues;
    };
    const Cas cas[] = {
        {1008, 1008, true, true},
        {7, 1008, true, true},    // the size is not checked: the next 1008 bytes are the places
        {1008, 10, false, false}, // short: moved past the record, which the stream does not hold
        {7, 10, false, false},
    };
    for (const Cas& c : cas) {
        // Settings are reset for each case; otherwise place 3 read by an earlier case would still
        // be there when a short block is refused.
        Parametres() = TParametresOccupation{};
        QByteArray octets;
        // The size goes first, as four bytes with the least significant one first.
        for (int i = 0; i < 4; ++i)
            octets.append(char((c.Taille >> (8 * i)) & 0xFF));
        QByteArray places(c.OctetsSuivants, 0);
        // Index 150 exists only in the long blocks. There is one byte per place, and the values 1
        // and 7 are both non-zero.
        if (c.OctetsSuivants > 200) {
            places[3] = 1;
            places[150] = 7; // beyond the 120 places of a week: ignored
        }
        octets.append(places);
        QBuffer flux(&octets);
        ASSERT_TRUE(flux.open(QIODevice::ReadOnly));
        EXPECT_EQ(LirePlacesExcluesTauxOccupation(B(), flux, 120), c.Attendu) << c.Taille << " " << c.OctetsSuivants;
        const TypeOccupation& lues = Parametres().FDisponibiliteTauxOccupationSalle;
        EXPECT_EQ(TMethodesBitSet::BitIsIncluded(lues, 3), c.Lues);
        EXPECT_FALSE(TMethodesBitSet::BitIsIncluded(lues, 150));
        // The words of a week of 120 places, when read.
        EXPECT_EQ(lues.size(), c.Lues ? 4u : 0u);
    }
}

} // namespace
} // namespace orv
