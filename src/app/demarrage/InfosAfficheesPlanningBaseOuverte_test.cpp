// The planning display fields on a base the program opened: each opened base carries the
// section of the user's settings file that holds them, its table is what the course grids'
// block source is handed, and a change of that table written when the base is saved is read
// back at the next opening.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/fichiers/FabriqueGestionnaireFichier.h"
#include "app/fichiers/GestionnaireFichier.h"
#include "screens/planning/grille/InfoAfficheePlanning.h"
#include "screens/planning/grille/SectionInfosAfficheesPlanning.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"

#include <gtest/gtest.h>

#include <optional>

using namespace orv;

namespace {

// The row the test changes: the memo line of a teacher's block.
std::optional<TypeInfoAfficheePlanning> LigneMemoProfesseur(TNetBaseTrans& ANet)
{
    auto* net = dynamic_cast<TSupNetBaseUtilisateur*>(&ANet);
    TXiInfoAfficheePlanning* table = net ? InfosAfficheesPlanning(*net) : nullptr;
    if (!table)
        return std::nullopt;
    const TypeInfoAfficheePlanning* ligne =
        table->Chercher(TypeGenreRessourceEx::ProfesseurEx, TypeGenreAAfficher::AffMemo);
    return ligne ? std::optional(*ligne) : std::nullopt;
}

} // namespace

TEST(InfosAfficheesPlanningBaseOuverte, UnChangementEnregistreEstReluALOuvertureSuivante)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());

    std::optional<TypeInfoAfficheePlanning> avant;
    bool enregistree = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV&) {
        avant = LigneMemoProfesseur(ANet);
        ASSERT_TRUE(avant.has_value()) << "aucune table des informations affichées sur la base ouverte";
        auto* net = dynamic_cast<TSupNetBaseUtilisateur*>(&ANet);
        TypeInfoAfficheePlanning change = *avant;
        change.Visible = !change.Visible;
        ASSERT_TRUE(InfosAfficheesPlanning(*net)->Stocker(change));
        enregistree = CreerGestionnaireFichier(QString(), NetBaseCourante())->EnregistrerLaBaseCourante();
    });
    ASSERT_TRUE(programme.BaseOuverte);
    ASSERT_TRUE(avant.has_value());
    EXPECT_TRUE(enregistree);

    std::optional<TypeInfoAfficheePlanning> relue;
    (void)programme.Executer(programme.Base,
                             [&](TNetBaseTrans& ANet, TBaseXiOV&) { relue = LigneMemoProfesseur(ANet); });
    ASSERT_TRUE(programme.BaseOuverte);
    ASSERT_TRUE(relue.has_value());
    EXPECT_EQ(relue->Visible, !avant->Visible);
    EXPECT_EQ(relue->RangAffiche, avant->RangAffiche);
}
