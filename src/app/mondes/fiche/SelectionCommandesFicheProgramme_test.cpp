// The selection dialog as the sheet's edit commands read it in the program: the rooms' options
// kept per genre in the selection state, a partition's resources of one genre over the open
// base, and no dialog answering "cancelled".

#include "app/mondes/fiche/MondeCreationCoursProgramme.h"
#include "app/mondes/fiche/SelectionCommandesFicheProgramme.h"

#include "business/testing/BaseEssaiRelations.h"
#include "timetable/testing/BaseOVEssai.h"
#include "domain/temps/ParametresTemps.h"
#include "domain/testing/ReferentielEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "screens/selection/FicheSelection.h"
#include "rules/selection/EtatSelection.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using R = TypeGenreRessource;

class SelectionCommandesFicheProgrammeTest : public ::testing::Test
{
protected:
    // The base the selection reads (none until a test hands one in), and the test's own dialog
    // over its own state (Ouvert null: no dialog).
    TBaseXiOV* Base = nullptr;
    TEtatSelection Etat;
    TFicheSelection Dialogue{Etat};
    TFicheSelection* Ouvert = &Dialogue;
    TSelectionCommandesFicheProgramme Selection{[this] { return Base; }, [this] { return Ouvert; }};
};

TEST_F(SelectionCommandesFicheProgrammeTest, TheRoomsOptionsAreTheRoomsOnly)
{
    Etat.OptionsSelectionParGenre[size_t(TypeGenreSelection::SelectionProfesseurs)].UniquementLibres = false;
    Selection.DefinirOptionsSalles(false, true);
    EXPECT_TRUE(Selection.UniquementLibres(R::Salle));
    EXPECT_FALSE(Selection.UniquementLibres(R::Professeur));
    EXPECT_FALSE(Etat.OptionsSelectionParGenre[size_t(TypeGenreSelection::SelectionSalles)]
                     .BtnTotalementEtPartiellementLibreEnabled);
    // Without a value "only free" stays as it was.
    Selection.DefinirOptionsSalles(true, std::nullopt);
    EXPECT_TRUE(Selection.UniquementLibres(R::Salle));
    EXPECT_TRUE(Etat.OptionsSelectionParGenre[size_t(TypeGenreSelection::SelectionSalles)]
                    .BtnTotalementEtPartiellementLibreEnabled);
    Etat.OptionsSelectionParGenre[size_t(TypeGenreSelection::SelectionClasses)].ListeFamille = {4, 7};
    EXPECT_EQ(Selection.FamillesChoisies(R::Classe), (std::vector<uint32_t>{4, 7}));
    EXPECT_TRUE(Selection.FamillesChoisies(R::Salle).empty());
}

TEST_F(SelectionCommandesFicheProgrammeTest, APartitionsResourcesOfTheGenreAsked)
{
    test::TBaseEssaiRelations b;
    Base = b.Base;
    EXPECT_EQ(Selection.RessourcesDePartition(b.PartitionGroupes6A, R::TD), (std::vector<uint32_t>{b.TD6AG1, b.TD6AG2}));
    EXPECT_TRUE(Selection.RessourcesDePartition(b.PartitionGroupes6A, R::Option).empty());
}

// The sheet commands' collaborators read the base they are handed: over a second base, while
// the fixture's base is the process's open one, each answers the second base's rows and leaves
// the open base as it was.
TEST_F(SelectionCommandesFicheProgrammeTest, TheCollaboratorsReadTheBaseHandedIn)
{
    test::TBaseEssaiRelations b;
    test::TBaseEssaiSeconde seconde(b);
    TBaseXiOV* autre = seconde.Base;
    test::TRemplissageBaseEssai& remplir = seconde;
    const uint32_t classe = remplir.Ressource(R::Classe, QStringLiteral("Terminale"));
    const uint32_t groupe = remplir.Ressource(R::TD, QStringLiteral("Terminale G1"));
    const uint32_t option = remplir.Ressource(R::Option, QStringLiteral("Terminale Latin"));
    const uint32_t partition = remplir.Partition(classe, QStringLiteral("Groupes"), {groupe, option});
    autre->ParametresTemps()->SetDomaineVerrouillage(test::TBaseEssaiVide::Semaines(30, 31));
    const TypeDomaine verrouilleesOuverte = b.Base->ParametresTemps()->DomaineVerrouillage();
    Base = autre;
    TMondeCreationCoursProgramme creation([autre] { return autre; }, {}, {});
    const struct
    {
        const char* Cas;
        std::function<std::vector<uint32_t>()> Lire;
        std::vector<uint32_t> Attendu;
    } cas[] = {
        {"a partition's parts of one genre", [&] { return Selection.RessourcesDePartition(partition, R::TD); },
         {groupe}},
        {"a partition's options", [&] { return Selection.RessourcesDePartition(partition, R::Option); }, {option}},
        {"the locked weeks the creation form keeps out",
         [&] {
             return creation.DomaineVerrouillage().EnTableau();
         },
         {30, 31}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        EXPECT_EQ(c.Lire(), c.Attendu);
    }
    EXPECT_EQ(b.Base->ParametresTemps()->DomaineVerrouillage(), verrouilleesOuverte) << "the open base's weeks stay";
    Base = nullptr;
    EXPECT_TRUE(Selection.RessourcesDePartition(partition, R::TD).empty()) << "no base handed in: no parts";
}

TEST_F(SelectionCommandesFicheProgrammeTest, WithoutTheDialogNothingIsChosen)
{
    Ouvert = nullptr;
    EXPECT_NE(Selection.Ouvrir(TParametresOuvertureFiche{}), 1);
    EXPECT_TRUE(Selection.LignesChoisies().empty());
    Selection.Masquer();
}

} // namespace
} // namespace orv
