/*
 * Checks the lunch break block against small time grids: its defaults, the correction of
 * misfitting values, the change of grid, the search for noon and the sending and replay of
 * commands. The fixture links a real grid and real hour labels to the block and records its
 * commands in a fake persistence. Tests write the public fields directly to set up a state, which
 * leaves that record empty.
 */
#include "timetable/parametres/ParametresDemiPension.h"

#include "core/serialisation/NetException.h"
#include "domain/testing/ParametresEssai.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "timetable/parametres/LibelleHeure.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// The grid is declared first and so destroyed last, after the labels and the block that point to
// it.
class ParametresDemiPension : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FLibelles = FairePossede<TParametresLibelleHeure>(&FGrille);
        FBloc = Creer<TParametresDemiPension>(&FGrille, FLibelles.get());
        FPersistance = LierPersistanceFactice(*FBloc);
        // The grid is filled before Initialiser, which derives the defaults from it.
        Grille(20, 10);
        FBloc->Initialiser();
    }
    void TearDown() override { FBloc->SetPersistanceParametresBase(nullptr); }
    // The labels are rebuilt with each grid so that they follow it; the block is not, and a test
    // that wants new defaults calls Initialiser itself.
    void Grille(uint32_t APlaces, uint32_t AHeures)
    {
        FGrille.FPlacesParJour = APlaces;
        FGrille.FHeuresParJour = AHeures;
        FLibelles->Initialiser();
    }

    TParametresTemps FGrille;
    Possede<TParametresLibelleHeure> FLibelles;
    Possede<TParametresDemiPension> FBloc;
    TPersistanceParametresFactice* FPersistance = nullptr;
};

} // namespace

TEST_F(ParametresDemiPension, ValeursParDefautSelonLaGrille)
{
    const struct
    {
        // The last row reaches the limits: in a day of 2 places at 2 an hour the end goes from 3
        // down to 2, and the length from 2 to 0, then up to 1.
        uint32_t Places, Heures, Debut, Fin, Duree;
    } cas[] = {{20, 10, 8, 12, 2}, {10, 10, 4, 6, 1}, {40, 10, 16, 24, 4}, {2, 1, 1, 2, 1}};
    for (const auto& c : cas) {
        Grille(c.Places, c.Heures);
        FBloc->Initialiser();
        EXPECT_EQ(FBloc->Debut(), c.Debut) << c.Places;
        EXPECT_EQ(FBloc->Fin(), c.Fin) << c.Places;
        EXPECT_EQ(FBloc->DureeService(), c.Duree) << c.Places;
    }
    EXPECT_FALSE(FBloc->Activation());
    // 47 is 1 + 2 + 4 + 8 + 32, the five default kinds; the absent 16 is SalleEx.
    EXPECT_EQ(TMethodesGenresRessources::GenresRessourcesExEnCardinal(FBloc->GenresRessources()), 47u);
    for (int32_t n = 1; n <= 4; ++n) {
        EXPECT_FALSE(FBloc->GetPauseActive(n));
        EXPECT_EQ(FBloc->GetPausePlace(n), 0);
    }
    EXPECT_TRUE(FPersistance->Commandes.isEmpty());
}

TEST_F(ParametresDemiPension, CorrectionDesSeulesValeursIncoherentes)
{
    // A span of 3 places with a meal of 3 fits exactly, so nothing moves, and the activation
    // survives a correction.
    FBloc->FDebut = 6;
    FBloc->FFin = 9;
    FBloc->FDuree = 3;
    FBloc->FActivation = true;
    FBloc->InitialiserAvecCorrection(true);
    EXPECT_EQ(FBloc->Debut(), 6u);
    EXPECT_EQ(FBloc->Fin(), 9u);
    EXPECT_EQ(FBloc->DureeService(), 3u);
    EXPECT_TRUE(FBloc->Activation());

    // The new start of 8 leaves the end at 9 valid but shrinks the span to 1, which forces the
    // length down to 1.
    FBloc->FDebut = 0;
    FBloc->FPlaceDemiJournee = 30;
    FBloc->InitialiserAvecCorrection(true);
    EXPECT_EQ(FBloc->Debut(), 8u);
    EXPECT_EQ(FBloc->Fin(), 9u);
    EXPECT_EQ(FBloc->DureeService(), 1u);
    EXPECT_EQ(FBloc->PlaceDemiJournee(), 10u);
}

TEST_F(ParametresDemiPension, ConversionDeGrille)
{
    FBloc->FPlaceDemiJournee = 9;
    FBloc->ConvertirGrilleHoraire(4, 2);
    EXPECT_EQ(FBloc->Debut(), 16u);
    EXPECT_EQ(FBloc->Fin(), 24u);
    EXPECT_EQ(FBloc->DureeService(), 4u);
    EXPECT_EQ(FBloc->PlaceDemiJournee(), 18u);
    // 5 x 2 / 4 is 2.5, so this shows the remainder being dropped.
    FBloc->FDuree = 5;
    FBloc->ConvertirGrilleHoraire(2, 4);
    EXPECT_EQ(FBloc->DureeService(), 2u);
    EXPECT_EQ(FBloc->Debut(), 8u);
    // A grid without places an hour would divide by zero.
    EXPECT_THROW(FBloc->ConvertirGrilleHoraire(2, 0), EExceptionParametresTemps);
    EXPECT_THROW(FBloc->ConvertirGrilleHoraire(61, 2), EExceptionParametresTemps);
    // The two refused conversions have left the start untouched.
    EXPECT_EQ(FBloc->Debut(), 8u);
    EXPECT_TRUE(FPersistance->Commandes.isEmpty());
}

TEST_F(ParametresDemiPension, MidiSelonLesLibelles)
{
    // Place 8 differs from the middle, 10, so the answer does come from the labels. Labels
    // starting at 13h contain no noon, and the middle takes over.
    EXPECT_EQ(FBloc->CalculerPositionPlaceDemiJournee(), 8u);
    FLibelles->RemplirLibelleHeures(0, QStringLiteral("13h"));
    EXPECT_EQ(FBloc->CalculerPositionPlaceDemiJournee(), 10u);
}

TEST_F(ParametresDemiPension, CommandesEnvoyeesEtRejouees)
{
    FBloc->SetPauseActive(3, true);
    FBloc->SetPauseActive(3, true);
    FBloc->SetPausePlace(2, 300);
    FBloc->SetGenresRessources(TypeGenresRessourcesEx{TypeGenreRessourceEx::SalleEx});
    FBloc->SetDebut(8);
    FBloc->SetFin(13);
    // Six calls, four commands: the repeated break and the start already at 8 change nothing.
    ASSERT_EQ(FPersistance->Commandes.size(), 4);
    EXPECT_EQ(FPersistance->Commandes[0].Identifiant, TParametresDemiPension::cModifPauseActive);
    const auto pause = TPersistanceParametresFactice::Dictionnaire(FPersistance->Commandes[1]);
    EXPECT_EQ(pause.GetCardinal(QStringLiteral("APause")), 2u);
    // The place is kept in a byte.
    EXPECT_EQ(pause.GetCardinal(QStringLiteral("APlace")), 44u);
    EXPECT_EQ(TPersistanceParametresFactice::Dictionnaire(FPersistance->Commandes[2]).GetCardinal(QString()), 16u);

    TParametresTemps grille;
    // The replay target has its own grid and no labels, so what it ends up with beyond its
    // defaults comes from the commands alone.
    TParametresDemiPension autre(&grille, nullptr);
    autre.Initialiser();
    for (const auto& c : FPersistance->Commandes)
        EXPECT_TRUE(autre.TraiterCommandeModification(c.Identifiant, TPersistanceParametresFactice::Dictionnaire(c)));
    EXPECT_TRUE(autre.GetPauseActive(3));
    EXPECT_EQ(autre.GetPausePlace(2), 44);
    EXPECT_EQ(autre.GenresRessources(), TypeGenresRessourcesEx{TypeGenreRessourceEx::SalleEx});
    EXPECT_EQ(autre.Fin(), 13u);

    // A break that does not exist changes nothing.
    TDictionnaireParametres d;
    d.AjouterParametres({TParametresBase::MakeCardinal(5, QStringLiteral("APause")),
                         TParametresBase::MakeBoolean(true, QStringLiteral("AActive"))});
    EXPECT_TRUE(autre.TraiterCommandeModification(TParametresDemiPension::cModifPauseActive, d));
    EXPECT_THROW((void)autre.GetPauseActive(5), ERangeError);
}
