#include "domain/temps/JoursOuvres.h"

#include "runtime/testing/TraductionsEssai.h"
#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {
// Monday 4 September 2023.
TDateTime LundiRentree()
{
    return EncodeDate(2023, 9, 4);
}
} // namespace

TEST(JourOV, JourDUneDateEtDateDansSaSemaine)
{
    const TDateTime lundi = LundiRentree();
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(TJourOV::JourOVDuJourDeDate(TDateTime(lundi + i + 0.75)), TypeJourOV(i % 7 + 1)) << i;
    EXPECT_EQ(TJourOV::IJourOVEnIJourOuvreDesLibrairies(1), 0);
    EXPECT_EQ(TJourOV::IJourOVEnIJourOuvreDesLibrairies(7), 6);

    // From a Thursday at 10:00: the Monday before and the Sunday after, at 10:00.
    const TDateTime jeudi(lundi + 3 + 10.0 / 24);
    EXPECT_DOUBLE_EQ(TJourOV::DateDuJourOVDeLaMemeSemaineQueDate(1, jeudi), lundi + 10.0 / 24);
    EXPECT_DOUBLE_EQ(TJourOV::DateDuJourOVDeLaMemeSemaineQueDate(7, jeudi), lundi + 6 + 10.0 / 24);
    EXPECT_DOUBLE_EQ(TJourOV::DateDuJourOVDeLaMemeSemaineQueDate(4, jeudi), jeudi);
    // A Sunday belongs to the week that began the Monday before.
    EXPECT_DOUBLE_EQ(TJourOV::DateDuJourOVDeLaMemeSemaineQueDate(1, TDateTime(lundi + 6)), lundi);
}

TEST(JourOV, DateDuJourDUneSemaineDeLAnnee)
{
    const TDateTime p = LundiRentree();
    EXPECT_DOUBLE_EQ(TJourOV::DateDuJourOVEtDeLaSemaineNumero(5, 3, p), p + 18);
    EXPECT_DOUBLE_EQ(TJourOV::DateDuJourOVEtDeLaSemaineNumero(1, 1, p), p);
    EXPECT_DOUBLE_EQ(TJourOV::DateDuJourOVEtDeLaSemaineNumero(6, 52, p), p + 51 * 7 + 5);
    // Another first date, then the first again: each answer follows the date asked.
    const TDateTime autre = EncodeDate(2024, 9, 2);
    EXPECT_DOUBLE_EQ(TJourOV::DateDuJourOVEtDeLaSemaineNumero(5, 3, autre), autre + 18);
    EXPECT_DOUBLE_EQ(TJourOV::DateDuJourOVEtDeLaSemaineNumero(5, 3, p), p + 18);
    // A first date that is not a Monday: the days of its week, Monday first.
    const TDateTime mercredi(p + 2);
    EXPECT_DOUBLE_EQ(TJourOV::DateDuJourOVEtDeLaSemaineNumero(1, 2, mercredi), p + 7);
    // The day count 0 (30/12/1899, a Saturday) is a first date like any other.
    EXPECT_DOUBLE_EQ(TJourOV::DateDuJourOVEtDeLaSemaineNumero(6, 1, TDateTime(0.0)), 0.0);
    EXPECT_DOUBLE_EQ(TJourOV::DateDuJourOVEtDeLaSemaineNumero(1, 1, TDateTime(0.0)), -5.0);
}

TEST(JourOV, NomsDesJours)
{
    TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger(TraductionsJours()));
    EXPECT_EQ(TJourOV::JourToStr(3, true, false, false), QStringLiteral("mercredi"));
    EXPECT_EQ(TJourOV::JourToStr(3, true, false, true), QStringLiteral("Mercredi"));
    EXPECT_EQ(TJourOV::JourToStr(3, true, true, true), QStringLiteral("MERCREDI"));
    EXPECT_EQ(TJourOV::JourToStr(7, false, false, true), QStringLiteral("Dim."));
    EXPECT_EQ(TJourOV::JourToStr(1, false, false, false), QStringLiteral("lun."));
    EXPECT_EQ(TJourOV::JourToStr(8, true, false, true), QString());
    EXPECT_EQ(TJourOV::JourToStr(0, false, true, false), QString());
}

TEST(JourOV, DecalageDansLaSemaine)
{
    struct Cas
    {
        TypeJourOV Jour;
        int32_t Delta;
        TypeJourOV Premier;
        TypeJourOV Attendu;
        int32_t Applique;
    };
    const Cas cas[] = {
        {3, 10, 1, 7, 4}, {3, -5, 1, 1, -2}, {3, 0, 1, 3, 0}, {3, 2, 1, 5, 2},
        {3, -1, 1, 2, -1}, {5, 3, 4, 8, 3}, {5, 9, 4, 10, 5}, {5, -3, 4, 4, -1},
    };
    for (const Cas& c : cas) {
        int32_t applique = 99;
        EXPECT_EQ(TJourOV::JourOVDecaleDeDeltaJoursMemeSemaine(c.Jour, c.Delta, c.Premier, applique), c.Attendu)
            << int(c.Jour) << " " << c.Delta;
        EXPECT_EQ(applique, c.Applique) << int(c.Jour) << " " << c.Delta;
    }
}

TEST(JourOV, EnsemblesDeJours)
{
    EXPECT_EQ(TJourOV::CompterJours(JoursLundiASamedi), 6u);
    EXPECT_EQ(TJourOV::CompterJours(TypeEnsembleJoursOV()), 0u);
    // Bit 0 is never a member, whatever the byte holds.
    EXPECT_EQ(TJourOV::CompterJours(TypeEnsembleJoursOV(uint8_t(0xFF))), 7u);
    EXPECT_FALSE(TypeEnsembleJoursOV(uint8_t(0xFF)).Contient(0));
    EXPECT_FALSE(TypeEnsembleJoursOV(uint8_t(0xFF)).Contient(8));
    EXPECT_EQ((TypeEnsembleJoursOV{1, 2, 3, 4, 5}), JoursLundiAVendredi);

    EXPECT_EQ(TJourOV::ChercherLePremierJour(TypeEnsembleJoursOV{3, 6}), 3);
    EXPECT_EQ(TJourOV::ChercherLeDernierJour(TypeEnsembleJoursOV{3, 6}), 6);
    EXPECT_EQ(TJourOV::ChercherLePremierJour(TypeEnsembleJoursOV()), 1);
    EXPECT_EQ(TJourOV::ChercherLeDernierJour(TypeEnsembleJoursOV()), 1);

    // The stored form keeps the byte, every byte.
    for (uint32_t octet = 0; octet < 256; ++octet) {
        const TypeEnsembleJoursOV s = TJourOV::CardinalEnEnsembleJoursOV(octet);
        EXPECT_EQ(TJourOV::EnsembleJoursOVEnCardinal(s), octet);
        EXPECT_EQ(TJourOV::CardinalEnEnsembleJoursOV(TJourOV::EnsembleJoursOVEnCardinal(s)), s);
    }
    EXPECT_EQ(TJourOV::EnsembleJoursOVEnCardinal(JoursLundiASamedi), 126u);
    EXPECT_EQ(TJourOV::CardinalEnEnsembleJoursOV(0x13E), JoursLundiAVendredi);
}

TEST(JoursOuvres, LundiAVendredi)
{
    TJoursOuvres j;
    EXPECT_EQ(j.Valeur(), JoursLundiASamedi);
    EXPECT_EQ(j.Count(), 6);
    j.SetValeur(JoursLundiAVendredi);
    EXPECT_EQ(j.Count(), 5);
    j.SetValeur(JoursLundiAVendredi);
    EXPECT_EQ(j.Count(), 5);
    EXPECT_EQ(j.RecupererLePremierJourOuvre(), 1);
    EXPECT_EQ(j.RecupererLeDernierJourOuvre(), 5);
    EXPECT_EQ(j.IJourDansLaGrilleEnIJourOV(2), 3);
    EXPECT_EQ(j.IJourDansLaGrilleEnIJourOV(5), 1);
    EXPECT_EQ(j.IJourDansLaGrilleEnIJourOV(-1), 1);
    EXPECT_EQ(j.IJourOVEnIJourDansLaGrille(4, 1), 3);
    EXPECT_EQ(j.IJourOVEnIJourDansLaGrille(7, 1), 5);
    EXPECT_EQ(j.IJourOVEnIJourDansLaGrille(1, 3), -2);
    EXPECT_EQ(j.IJourOVEnIJourDansLaGrille(3, 3), 0);
    EXPECT_TRUE(j.EstUnJourOuvre(TypeJourOV(5)));
    EXPECT_FALSE(j.EstUnJourOuvre(TypeJourOV(6)));
    EXPECT_FALSE(j.EstUnJourOuvre(TypeJourOV(0)));
    EXPECT_TRUE(j.EstUnJourOuvre(TDateTime(LundiRentree() + 4.5)));
    EXPECT_FALSE(j.EstUnJourOuvre(TDateTime(LundiRentree() + 5)));

    // With every day off, both ends fall back to Monday.
    j.SetValeur(TypeEnsembleJoursOV());
    EXPECT_EQ(j.Count(), 0);
    EXPECT_EQ(j.RecupererLePremierJourOuvre(), 1);
    EXPECT_EQ(j.RecupererLeDernierJourOuvre(), 1);
}

TEST(JoursOuvres, PlagesDeJoursDansLaGrille)
{
    TJoursOuvres j;
    j.SetValeur(JoursLundiAVendredi);
    struct Cas
    {
        TypeJourOV Debut, Fin, Premier;
        bool Resultat;
        int32_t DebutGrille, FinGrille;
    };
    const Cas cas[] = {
        {6, 1, 1, true, 0, 0},  // Saturday..Monday: only Monday is worked
        {2, 4, 1, true, 1, 3},  // Tuesday..Thursday
        {6, 7, 1, false, 0, 0}, // the weekend
        {6, 6, 1, false, 0, 0}, // one day off
        {7, 6, 1, true, 0, 4},  // Sunday..Saturday: the working week
        {3, 9, 3, true, 0, 2},  // days above 7 are not worked
        {5, 2, 1, false, 4, 1}, // a range that runs backward gives an empty grid range
    };
    for (const Cas& c : cas) {
        int32_t debut = -9, fin = -9;
        const bool r = j.PlageJoursOVToPlageJoursGrille(c.Debut, c.Fin, c.Premier, debut, fin);
        EXPECT_EQ(r, c.Resultat) << int(c.Debut) << ".." << int(c.Fin);
        if (c.Resultat || c.DebutGrille != 0 || c.FinGrille != 0) {
            EXPECT_EQ(debut, c.DebutGrille) << int(c.Debut) << ".." << int(c.Fin);
            EXPECT_EQ(fin, c.FinGrille) << int(c.Debut) << ".." << int(c.Fin);
        }
    }

    // No working day at all and an end that the walk never meets: false, no endless walk.
    TJoursOuvres aucun;
    aucun.SetValeur(TypeEnsembleJoursOV());
    int32_t debut = 0, fin = 0;
    EXPECT_FALSE(aucun.PlageJoursOVToPlageJoursGrille(2, 9, 1, debut, fin));
    EXPECT_FALSE(aucun.PlageJoursOVToPlageJoursGrille(9, 9, 1, debut, fin));
}

TEST(JoursOuvres, PlagesDeNJours)
{
    TJoursOuvres j;
    j.SetValeur(JoursLundiAVendredi);
    int32_t debut = -9, fin = -9;
    EXPECT_FALSE(j.PlageJoursOVToPlageJoursGrille(0, true, 1, debut, fin));
    EXPECT_FALSE(j.PlageJoursOVToPlageJoursGrille(-3, false, 1, debut, fin));
    // Three days from Tuesday in a grid that begins on Tuesday.
    EXPECT_TRUE(j.PlageJoursOVToPlageJoursGrille(3, true, 2, debut, fin));
    EXPECT_EQ(debut, 0);
    EXPECT_EQ(fin, 2);
    // Two days backward from Monday + 6: Saturday and Sunday, not worked.
    EXPECT_FALSE(j.PlageJoursOVToPlageJoursGrille(2, false, 1, debut, fin));
    // Ten days are cut to a week: the whole working week.
    EXPECT_TRUE(j.PlageJoursOVToPlageJoursGrille(10, true, 1, debut, fin));
    EXPECT_EQ(debut, 0);
    EXPECT_EQ(fin, 4);
}

TEST(JoursOuvres, TexteDesJoursOuvres)
{
    TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger(TraductionsJours()));
    TJoursOuvres j;
    EXPECT_EQ(j.EnTexte(), QStringLiteral("lundi, mardi, mercredi, jeudi, vendredi, samedi"));
    j.SetValeur(TypeEnsembleJoursOV{2, 7});
    EXPECT_EQ(j.EnTexte(), QStringLiteral("mardi, dimanche"));
    j.SetValeur(TypeEnsembleJoursOV());
    EXPECT_EQ(j.EnTexte(), QString());
}
