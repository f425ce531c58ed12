/*
 * Checks the site parameters in three steps: the default breaks for several grids, the commands
 * sent by the setters and replayed on a second block, and the SQL description. The second test
 * also replays commands with numbers out of range and compares the result with a copy taken
 * beforehand.
 */
#include "timetable/parametres/ParametresSite.h"

#include "domain/testing/ParametresEssai.h"
#include "domain/temps/ParametresTemps.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

TEST(ParametresSite, PausesParDefautSelonLaGrille)
{
    const struct
    {
        // Grids of 20 and 40 places follow the length of the day, while 4 places reach both lower
        // limits: 4 / 2 = 2 is raised to 3, and the last break becomes 3 + 3 - 1 = 5.
        uint32_t Places, P1, P2, P3;
    } cas[] = {{20, 1, 10, 19}, {4, 1, 3, 5}, {40, 1, 20, 39}};
    for (const auto& c : cas) {
        TParametresTemps grille;
        grille.FPlacesParJour = c.Places;
        TParametresSite site(&grille);
        site.Initialiser();
        EXPECT_EQ(site.Pause1Position(), c.P1);
        EXPECT_EQ(site.Pause2Position(), c.P2);
        EXPECT_EQ(site.Pause3Position(), c.P3);
        EXPECT_FALSE(site.Pause2Activation());
        EXPECT_FALSE(site.SitesActifs());
        EXPECT_EQ(site.MaxChangementsProf(), 3u);
        EXPECT_EQ(site.MaxChangementsEleves(), 3u);
    }
}

TEST(ParametresSite, CommandesEnvoyeesEtRejouees)
{
    TParametresTemps grille;
    auto site = Creer<TParametresSite>(&grille);
    TPersistanceParametresFactice* persistance = LierPersistanceFactice(*site);
    site->Initialiser();
    site->SetGenreActivation(TypeGenreActivation::ToutMoment);
    EXPECT_TRUE(site->SitesActifs());
    EXPECT_FALSE(site->SitesActifsSurPause());
    site->SetGenreActivation(TypeGenreActivation::SurPauses);
    EXPECT_TRUE(site->SitesActifs());
    EXPECT_TRUE(site->SitesActifsSurPause());
    site->SetPause2Activation(true);
    site->SetPause3Position(17);
    site->SetMaxChangementsEleves(1);
    // The same value again on purpose: six setter calls must leave five commands.
    site->SetMaxChangementsEleves(1);
    ASSERT_EQ(persistance->Commandes.size(), 5);
    // Index 4 is the students' maximum, the last command sent; GRES 1 marks the students.
    const auto max = TPersistanceParametresFactice::Dictionnaire(persistance->Commandes[4]);
    EXPECT_EQ(max.GetCardinal(QStringLiteral("GRES")), 1u);
    EXPECT_EQ(max.GetCardinal(QStringLiteral("MAX")), 1u);

    TParametresSite autre(&grille);
    autre.Initialiser();
    // Order counts here: the mode was set twice, and the later command must win.
    for (const auto& c : persistance->Commandes)
        EXPECT_TRUE(autre.TraiterCommandeModification(c.Identifiant, TPersistanceParametresFactice::Dictionnaire(c)));
    EXPECT_EQ(autre.GenreActivation(), TypeGenreActivation::SurPauses);
    EXPECT_TRUE(autre.Pause2Activation());
    EXPECT_EQ(autre.Pause3Position(), 17u);
    EXPECT_EQ(autre.MaxChangementsEleves(), 1u);
    EXPECT_EQ(autre.MaxChangementsProf(), 3u);

    // A break or a kind that does not exist changes nothing.
    TDictionnaireParametres d;
    // One dictionary serves both commands, since each reads its own names: PAU and ACT for the
    // break, GRES and MAX for the maximum. Break 4 and kind 2 are each one past the last valid
    // number.
    d.AjouterParametres({TParametresBase::MakeCardinal(4, QStringLiteral("PAU")),
                         TParametresBase::MakeBoolean(true, QStringLiteral("ACT")),
                         TParametresBase::MakeCardinal(2, QStringLiteral("GRES")),
                         TParametresBase::MakeCardinal(9, QStringLiteral("MAX"))});
    // Snapshot taken before the invalid commands, to compare the maximums afterwards.
    TParametresSite avant(&grille);
    avant.Assign(autre);
    // True is expected although nothing is applied, because the command number itself is known.
    EXPECT_TRUE(autre.TraiterCommandeModification(TParametresSite::cModifPauseActivation, d));
    EXPECT_TRUE(autre.TraiterCommandeModification(TParametresSite::cModifMaxChangements, d));
    EXPECT_FALSE(autre.Pause1Activation());
    EXPECT_FALSE(autre.Pause3Activation());
    EXPECT_EQ(autre.MaxChangementsEleves(), avant.MaxChangementsEleves());
    EXPECT_EQ(autre.MaxChangementsProf(), avant.MaxChangementsProf());
    site->SetPersistanceParametresBase(nullptr);
}

TEST(ParametresSite, DescriptionSQL)
{
    TParametresTemps grille;
    TParametresSite site(&grille);
    site.Initialiser();
    // The stored field is set directly, without going through a command.
    site.FActivation = TypeGenreActivation::SurPauses;
    const TDescriptionSQL d = DecrireEnSQL(site);
    EXPECT_EQ(d.Table, QStringLiteral("ORV_PARAM_BASES_SITE"));
    ASSERT_EQ(d.Colonnes.size(), 9);
    EXPECT_TRUE(d.Colonnes[1].startsWith(QStringLiteral("PAUSE1ACTIVATION ")));
    EXPECT_EQ(d.Valeurs[0], QStringLiteral("ACTIVATION='SurPauses'"));
    // Index 4 comes after the mode, the two columns of break 1 and the activation of break 2. The
    // value 10 is half the places of a day in the default grid.
    EXPECT_EQ(d.Valeurs[4], QStringLiteral("PAUSE2POSITION=10"));
}
