/*
 * Runs the options through a settings store and back. States are written raw, read by Lire and
 * compared in display order together with their count; then a full set of options is saved and
 * read into a fresh object, after the two detail flags have been followed through a series of
 * changes.
 */
#include "screens/impression/listecours/OptionsImpCoursListe.h"

#include "core/proprietes/Proprietes.h"

#include <gtest/gtest.h>

#include <vector>

using namespace orv;

TEST(OptionsImpCoursListe, EtatsImprimesLusDesReglages)
{
    using E = TypeEtatCours;
    using TypeEtats = TOptionsImpCoursListe::TypeEtats;
    // Stocke says whether the key is written at all, as a missing set and an empty one give
    // different results.
    struct Cas {
        const char* Nom;
        bool Stocke;
        TypeEtats Stockes;
        std::vector<E> Attendus;
        const char* Texte;
    };
    // Without the key the default pair stays (2/5); an empty set becomes Pose alone (1/5). The
    // order in which the other states are given has no effect on the expected one.
    const Cas cas[] = {
        {"sans reglage", false, {}, {E::Pose, E::Impose}, "2/5"},
        {"ensemble vide stocke", true, {}, {E::Pose}, "1/5"},
        {"trois etats", true, {E::Impose, E::EnEchec, E::NonPlacable}, {E::EnEchec, E::NonPlacable, E::Impose}, "3/5"},
        {"tous", true, {E::EnEchec, E::Impose, E::Pose, E::APoser, E::NonPlacable},
         {E::Pose, E::APoser, E::EnEchec, E::NonPlacable, E::Impose}, "5/5"},
    };
    for (const Cas& c : cas) {
        TProprietes reglages;
        if (c.Stocke)
            reglages.AffecterSet(QStringLiteral("EtatsCoursImprimes"), c.Stockes.Octets.data(), int(c.Stockes.Octets.size()));
        TOptionsImpCoursListe options;
        options.Lire(reglages);
        EXPECT_EQ(EtatsImprimesEnOrdre(options.EtatsCoursImprimes), c.Attendus) << c.Nom;
        EXPECT_EQ(TexteNombreEtatsImprimes(options.EtatsCoursImprimes), QString::fromUtf8(c.Texte)) << c.Nom;
    }
}

TEST(OptionsImpCoursListe, ReglagesRelusEtDetailsExclusifs)
{
    TOptionsImpCoursListe options;
    EXPECT_TRUE(options.AvecSigneCapacite);
    options.SetAvecCoursParPeriode(true);
    options.SetAvecCoursParSeance(true);
    EXPECT_TRUE(options.AvecCoursParSeance);
    EXPECT_FALSE(options.AvecCoursParPeriode);
    options.SetAvecCoursParPeriode(true);
    EXPECT_FALSE(options.AvecCoursParSeance);
    options.SetAvecCoursParPeriode(false);
    EXPECT_FALSE(options.AvecCoursParSeance); // unchecking one checks nothing
    // Apart from the period flag, each value saved below differs from its default, so a key not
    // written or not read would show.
    options.SetAvecCoursParSeance(true);
    options.AvecSigneCapacite = false;
    options.AvecRedondance = true;
    options.EtatsCoursImprimes = {TypeEtatCours::APoser};

    TProprietes reglages;
    options.Ecrire(reglages);
    TOptionsImpCoursListe relues;
    relues.Lire(reglages);
    EXPECT_FALSE(relues.AvecSigneCapacite);
    EXPECT_TRUE(relues.AvecCoursParSeance);
    EXPECT_FALSE(relues.AvecCoursParPeriode);
    EXPECT_TRUE(relues.AvecRedondance);
    EXPECT_EQ(relues.EtatsCoursImprimes, (TOptionsImpCoursListe::TypeEtats{TypeEtatCours::APoser}));
}
