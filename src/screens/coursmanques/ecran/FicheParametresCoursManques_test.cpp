// The dialog of the missed-courses levels, offscreen on the real transfer control: what it starts
// with, the moves it refuses (never no level, never five), validation and cancelling.

#include "screens/coursmanques/ecran/FicheParametresCoursManques.h"

#include "controls/selection/SXSkinTransfert.h"
#include "controls/socle/TypesBoiteMessage.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using CNiv = TypeColonneCoursManques;

TEST(FicheParametresCoursManques, NiveauxEtPassages)
{
    TFicheParametresCoursManques f;
    // Nothing stored reads as the four default levels.
    f.Preparer({});
    EXPECT_EQ(f.Niveaux(), (TColonnesCumulCoursManques{CNiv::ColCoursManquesEtudiant, CNiv::ColCoursManquesMatiere,
                                                       CNiv::ColCoursManquesType, CNiv::ColCoursManquesEnseignant}));
    EXPECT_EQ(f.OzMSelectionColonnes->EnsembleOrigine.CopierVersTableau(),
              std::vector<uint32_t>{uint32_t(CNiv::ColCoursManquesPromotion)});
    // Four levels: no fifth.
    EXPECT_FALSE(f.PassageAutorise(uint32_t(CNiv::ColCoursManquesPromotion)));
    EXPECT_TRUE(f.PassageAutorise(uint32_t(CNiv::ColCoursManquesType)));

    // One level: it cannot leave, the others may join.
    f.Preparer({CNiv::ColCoursManquesEnseignant});
    EXPECT_FALSE(f.PassageAutorise(uint32_t(CNiv::ColCoursManquesEnseignant)));
    EXPECT_TRUE(f.PassageAutorise(uint32_t(CNiv::ColCoursManquesEtudiant)));
    EXPECT_EQ(f.OzMSelectionColonnes->EnsembleOrigine.Count(), 4);

    // The moves of the buttons follow the same rule.
    f.OzMSelectionColonnes->PasserToutVersOrigine();
    EXPECT_EQ(f.Niveaux().size(), 1u);
    f.OzMSelectionColonnes->PasserToutVersDestination();
    EXPECT_LE(f.Niveaux().size(), 4u);
    EXPECT_GE(f.Niveaux().size(), 1u);
}

TEST(FicheParametresCoursManques, ValiderEtAnnuler)
{
    TFicheParametresCoursManques f;
    f.Preparer({CNiv::ColCoursManquesPromotion, CNiv::ColCoursManquesEtudiant});
    f.Valider();
    EXPECT_EQ(f.ResultatModal(), mrOk);
    EXPECT_EQ(f.Niveaux(), (TColonnesCumulCoursManques{CNiv::ColCoursManquesPromotion, CNiv::ColCoursManquesEtudiant}));
    f.Annuler();
    EXPECT_EQ(f.ResultatModal(), mrCancel);
}

} // namespace
} // namespace orv
