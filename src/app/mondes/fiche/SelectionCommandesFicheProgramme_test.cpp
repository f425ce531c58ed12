// The selection dialog as the sheet's edit commands read it in the program: the rooms' options
// kept per genre in the selection state, a partition's resources of one genre over the open
// base, and no dialog answering "cancelled".

#include "app/mondes/fiche/SelectionCommandesFicheProgramme.h"

#include "business/testing/BaseEssaiRelations.h"
#include "screens/selection/FicheSelection.h"
#include "rules/selection/EtatSelection.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using R = TypeGenreRessource;

class SelectionCommandesFicheProgrammeTest : public ::testing::Test
{
protected:
    void SetUp() override { ReinitialiserOptionsSelection(); }
    void TearDown() override { ReinitialiserOptionsSelection(); }

    TSelectionCommandesFicheProgramme Selection;
};

TEST_F(SelectionCommandesFicheProgrammeTest, TheRoomsOptionsAreTheRoomsOnly)
{
    EtatSelection().OptionsSelectionParGenre[size_t(TypeGenreSelection::SelectionProfesseurs)].UniquementLibres = false;
    Selection.DefinirOptionsSalles(false, true);
    EXPECT_TRUE(Selection.UniquementLibres(R::Salle));
    EXPECT_FALSE(Selection.UniquementLibres(R::Professeur));
    EXPECT_FALSE(EtatSelection().OptionsSelectionParGenre[size_t(TypeGenreSelection::SelectionSalles)]
                     .BtnTotalementEtPartiellementLibreEnabled);
    // Without a value "only free" stays as it was.
    Selection.DefinirOptionsSalles(true, std::nullopt);
    EXPECT_TRUE(Selection.UniquementLibres(R::Salle));
    EXPECT_TRUE(EtatSelection().OptionsSelectionParGenre[size_t(TypeGenreSelection::SelectionSalles)]
                    .BtnTotalementEtPartiellementLibreEnabled);
    EtatSelection().OptionsSelectionParGenre[size_t(TypeGenreSelection::SelectionClasses)].ListeFamille = {4, 7};
    EXPECT_EQ(Selection.FamillesChoisies(R::Classe), (std::vector<uint32_t>{4, 7}));
    EXPECT_TRUE(Selection.FamillesChoisies(R::Salle).empty());
}

TEST_F(SelectionCommandesFicheProgrammeTest, APartitionsResourcesOfTheGenreAsked)
{
    test::TBaseEssaiRelations b;
    EXPECT_EQ(Selection.RessourcesDePartition(b.PartitionGroupes6A, R::TD), (std::vector<uint32_t>{b.TD6AG1, b.TD6AG2}));
    EXPECT_TRUE(Selection.RessourcesDePartition(b.PartitionGroupes6A, R::Option).empty());
}

TEST_F(SelectionCommandesFicheProgrammeTest, WithoutTheDialogNothingIsChosen)
{
    ASSERT_EQ(FicheSelection(), nullptr);
    EXPECT_NE(Selection.Ouvrir(TParametresOuvertureFiche{}), 1);
    EXPECT_TRUE(Selection.LignesChoisies().empty());
    Selection.Masquer();
}

} // namespace
} // namespace orv
