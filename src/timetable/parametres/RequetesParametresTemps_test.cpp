/*
 * Checks the timetable's time-grid queries: minutes to places, a place to its working day, a
 * duration to text, and the positions and intervals a factory ties to one shared context. The
 * query objects hold the address of the fixture's grid, and several tests change that grid after
 * building them, so the expected values hold only if it is read at call time. Table-driven tests
 * print the inputs of a failing case. The two factory tests also need hour labels, initialised
 * once the grid is filled.
 */
#include "timetable/parametres/RequetesParametresTemps.h"

#include "core/serialisation/NetException.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/parametres/LibelleHeure.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace orv;

namespace {

class RequetesParametresTemps : public ::testing::Test
{
protected:
    // Sets only the two sizes; the working days keep their current value. Places per hour follow
    // by division, so 20 places over 10 hours make half-hour places.
    void Grille(uint32_t APlaces, uint32_t AHeures)
    {
        FGrille.FPlacesParJour = APlaces;
        FGrille.FHeuresParJour = AHeures;
    }
    TParametresTemps FGrille;
};

} // namespace

TEST_F(RequetesParametresTemps, MinutesEnPlaces)
{
    TRequetesParametresTemps requetes(&FGrille);
    const struct
    {
        uint32_t Places, Heures;
        int32_t Minutes;
        // Expected whole places, the remainder dropped: at 2 places an hour 45 minutes are 1.5
        // places and give 1, and at 6 an hour 25 minutes are 2.5 and give 2.
        uint32_t Duree;
    } cas[] = {{20, 10, 45, 1}, {20, 10, 60, 2}, {60, 10, 25, 2}, {10, 10, 59, 0}, {40, 10, 15, 1}};
    for (const auto& c : cas) {
        Grille(c.Places, c.Heures);
        EXPECT_EQ(requetes.MinutesEnDuree(c.Minutes), c.Duree) << c.Places << " " << c.Minutes;
    }
}

// A grid without whole places an hour would divide by zero: refused.
TEST_F(RequetesParametresTemps, GrilleSansPlaceParHeureRefusee)
{
    TRequetesParametresTemps requetes(&FGrille);
    // 20 places over 30 hours is 0 in whole numbers, though neither size is zero.
    Grille(20, 30);
    EXPECT_THROW((void)requetes.MinutesEnDuree(60), EExceptionParametresTemps);
    // Here the places themselves are zero, and the search for a day, which divides by the places
    // of a day, must refuse too.
    Grille(0, 10);
    EXPECT_THROW((void)requetes.PlaceDansLaGrilleEnJourOV(3), EExceptionParametresTemps);
}

TEST_F(RequetesParametresTemps, JourDUnePlace)
{
    TRequetesParametresTemps requetes(&FGrille);
    Grille(10, 10);
    // Places count from 0 and days from 1, so with 10 places a day, 0 to 9 are day 1 and 10 opens
    // day 2.
    EXPECT_EQ(requetes.PlaceDansLaGrilleEnJourOV(0), 1);
    EXPECT_EQ(requetes.PlaceDansLaGrilleEnJourOV(9), 1);
    EXPECT_EQ(requetes.PlaceDansLaGrilleEnJourOV(10), 2);
    // Wednesday off: the third day of the grid is Thursday.
    FGrille.JoursOuvres().SetValeur(TypeEnsembleJoursOV{1, 2, 4, 5});
    // 25 / 10 = 2 full days passed, which leads to the third working day of {1, 2, 4, 5}, day 4.
    EXPECT_EQ(requetes.PlaceDansLaGrilleEnJourOV(25), 4);
}

// The places of a week begin with its first working day, whichever it is: with Monday off the
// first place lies on Tuesday and the last one on the last working day.
TEST_F(RequetesParametresTemps, JourDUnePlaceSansLundi)
{
    TRequetesParametresTemps requetes(&FGrille);
    Grille(10, 10);
    const struct
    {
        TypeEnsembleJoursOV Jours;
        // The place divided by 10 gives the rank of the day in the set: 19 has rank 1, so day 3 of
        // {2, 3, 4, 5, 6}, and 29 has rank 2, so day 7 of {3, 5, 7}.
        uint32_t Place;
        TypeJourOV Jour;
    } cas[] = {{TypeEnsembleJoursOV{2, 3, 4, 5, 6}, 0, 2},  {TypeEnsembleJoursOV{2, 3, 4, 5, 6}, 19, 3},
               {TypeEnsembleJoursOV{2, 3, 4, 5, 6}, 49, 6}, {TypeEnsembleJoursOV{3, 5, 7}, 0, 3},
               {TypeEnsembleJoursOV{3, 5, 7}, 10, 5},       {TypeEnsembleJoursOV{3, 5, 7}, 29, 7}};
    for (const auto& c : cas) {
        FGrille.JoursOuvres().SetValeur(c.Jours);
        EXPECT_EQ(requetes.PlaceDansLaGrilleEnJourOV(c.Place), c.Jour) << int(c.Jours.Octet) << " " << c.Place;
    }
    // Counted from a later first day, the grid skips the working days before it.
    FGrille.JoursOuvres().SetValeur(TypeEnsembleJoursOV{2, 3, 4, 5, 6});
    // Place 0 now belongs to day 4, and days 2 and 3 are passed over; place 10 then falls on day
    // 5.
    EXPECT_EQ(requetes.PlaceDansLaGrilleEnJourOVAvec1erJourDeGrille(0, 4), 4);
    EXPECT_EQ(requetes.PlaceDansLaGrilleEnJourOVAvec1erJourDeGrille(10, 4), 5);
}

TEST_F(RequetesParametresTemps, TexteDUneDuree)
{
    TRequetesVisuParametresTemps visu(&FGrille);
    const struct
    {
        uint32_t PlacesParHeure;
        // The expected texts match 60 * Duree / (2 * PlacesParHeure) minutes, cut to the minute:
        // 13 at 4 places an hour is 97.5 minutes, hence 1h37. An empty separator stands for "h",
        // and hours below 10 are padded with a space.
        uint32_t Duree;
        const char* Separateur;
        bool Longue;
        const char* Texte;
    } cas[] = {{4, 0, "", false, " 0h00"},          {6, 150, ":", false, "12:30"},
               {2, 7, "", false, " 1h45"},          {4, 13, "", false, " 1h37"},
               {1, 3, "", false, " 1h30"},          {2, 4936, "", false, "1234h00"},
               {2, 4936, "", true, "1 234h00"},     {2, 4938270, "", true, "1 234 567h30"},
               {2, 40, "", true, "10h00"},          {3, 12, "", false, ""},
               {6, 11, " h ", false, " 0 h 55"}};
    for (const auto& c : cas) {
        Grille(10 * c.PlacesParHeure, 10);
        // The old text must be replaced even when the result is empty, as in the case with 3
        // places an hour.
        QString texte = QStringLiteral("ancien");
        if (c.Longue)
            visu.LongueDureeEnChaine(c.Duree, texte, QString::fromUtf8(c.Separateur));
        else
            visu.DureeEnChaine(c.Duree, texte, QString::fromUtf8(c.Separateur));
        EXPECT_EQ(texte, QString::fromUtf8(c.Texte)) << c.PlacesParHeure << " " << c.Duree;
    }
}

TEST_F(RequetesParametresTemps, PositionsLieesAuContexteDeLaFabrique)
{
    Grille(20, 10);
    FGrille.FPremiereDate = EncodeDate(2024, 9, 2);
    TParametresLibelleHeure libelles(&FGrille);
    libelles.Initialiser();
    TRequetesParametresTemps requetes(&FGrille);
    TFactoryTypeSemaineEtPlace fabrique(&FGrille, &requetes, &libelles);
    TParametresSemaineEtPlace* contexte = fabrique.ParametresSemaineEtPlace();
    // 6 working days of 20 places: the grid's default week, which this test leaves as it is.
    EXPECT_EQ(contexte->PlacesParSemaine(), 120u);
    EXPECT_EQ(contexte->PlacesParJour(), 20u);
    EXPECT_EQ(contexte->PremiereDate().Valeur(), EncodeDate(2024, 9, 2).Valeur());
    // With half-hour places, place 1 is the second of the day and ends one hour after the day
    // starts.
    EXPECT_EQ(contexte->LibelleHeures(TypePositionPlage::H_Fin, 1), QStringLiteral("09h00"));
    EXPECT_EQ(contexte->FuncPlaceDansLaGrilleEnJourOV(45), 3);
    // The address is compared, not the content: the context shares the grid's own set, so a later
    // change of working days reaches it.
    EXPECT_EQ(contexte->FJoursOuvres, &FGrille.JoursOuvres());

    const TypeSemaineEtPlace p = fabrique.GetSemaineEtPlace(3, 45);
    EXPECT_EQ(p.Parametres, contexte);
    EXPECT_EQ(p.Semaine, 3u);
    EXPECT_EQ(p.Place, 45u);
    EXPECT_EQ(fabrique.GetSemaineEtPlace().Semaine, 0u);

    // Wednesday of week 2 at 15:00: the first place of its day.
    const TypeSemaineEtPlace d = fabrique.GetSemaineEtPlace(TDateTime(EncodeDate(2024, 9, 11).Valeur() + 0.625));
    EXPECT_EQ(d.Semaine, 2u);
    // Two working days of 20 places come before Wednesday; the 0.625 of a day, 15 hours out of 24,
    // adds nothing to the place.
    EXPECT_EQ(d.Place, 40u);

    const TypeIntervalSemaineEtPlace a = fabrique.GetIntervalSemaineEtPlace(1, 10, 3, 0);
    TypeIntervalSemaineEtPlace b;
    // This interval carries no context, yet the intersection must come back with the factory's
    // context on itself and on both ends.
    b.Initialiser(2, 5, 4, 0, nullptr);
    const TypeIntervalSemaineEtPlace i = fabrique.GetIntersectionIntervals(a, b);
    EXPECT_EQ(i.FParametres, contexte);
    EXPECT_EQ(i.Du.Parametres, contexte);
    EXPECT_EQ(i.Au.Parametres, contexte);
    // The later start, (2, 5), and the earlier end, (3, 0), bound the result; weeks are compared
    // before places.
    EXPECT_EQ(i.Du.Semaine, 2u);
    EXPECT_EQ(i.Du.Place, 5u);
    EXPECT_EQ(i.Au.Semaine, 3u);
    EXPECT_EQ(i.Au.Place, 0u);
}

// A date read as a position and that position read back as a date give the same day, on a
// grid whose first working day is not Monday as on any other.
TEST_F(RequetesParametresTemps, DateEtPositionAllerRetour)
{
    Grille(20, 10);
    FGrille.FPremiereDate = EncodeDate(2024, 9, 2);
    TParametresLibelleHeure libelles(&FGrille);
    libelles.Initialiser();
    TRequetesParametresTemps requetes(&FGrille);
    TFactoryTypeSemaineEtPlace fabrique(&FGrille, &requetes, &libelles);
    const struct
    {
        TypeEnsembleJoursOV Jours;
        int Jour; // of September 2024
        // The rank of the day among the working days, times 20: Saturday the 14th has rank 4 in
        // {2, 3, 4, 5, 6}, hence 80, and Friday the 13th rank 1 in {3, 5}, hence 20.
        uint32_t Place;
    } cas[] = {{TypeEnsembleJoursOV{1, 2, 3, 4, 5, 6}, 11, 40}, {TypeEnsembleJoursOV{2, 3, 4, 5, 6}, 10, 0},
               {TypeEnsembleJoursOV{2, 3, 4, 5, 6}, 14, 80}, {TypeEnsembleJoursOV{3, 5}, 13, 20}};
    for (const auto& c : cas) {
        FGrille.JoursOuvres().SetValeur(c.Jours);
        const TDateTime date = EncodeDate(2024, 9, uint16_t(c.Jour));
        const TypeSemaineEtPlace p = fabrique.GetSemaineEtPlace(date);
        EXPECT_EQ(p.Semaine, 2u) << c.Jour;
        EXPECT_EQ(p.Place, c.Place) << c.Jour;
        // Dates are whole numbers of days with the time as fraction, so the floor leaves the day
        // alone. Both the start and the end of the place must fall on it.
        EXPECT_EQ(std::floor(p.EnDateHeure(TypePositionPlage::H_Debut).Valeur()), date.Valeur()) << c.Jour;
        EXPECT_EQ(std::floor(p.EnDateHeure(TypePositionPlage::H_Fin).Valeur()), date.Valeur()) << c.Jour;
    }
}
