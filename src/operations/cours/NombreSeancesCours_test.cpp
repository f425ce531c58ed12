/*
 * Exercises the change of the number of lessons through a fake editor whose journal records the
 * calls it receives. The tests set the editor's current value and bounds, run the change or the
 * menu command, then read the journal, the recorded sorts and the screen calls to see what was
 * done.
 */
#include "operations/cours/NombreSeancesCours.h"

#include "operations/testing/OperationsCoursEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

class NombreSeancesEssai : public ::testing::Test
{
protected:
    // A failed ASSERT here keeps the test body from running on a world that was not set up.
    void SetUp() override { ASSERT_TRUE(M.Cles); }

    test::TMondeOperationsCoursEssai M;
    // F and O are bound to parts of M, so M has to stay declared before them.
    test::TBaseEssaiRelations& F = M.Base;
    test::TOperationsCoursEssai& O = M.Ops;
};

TEST_F(NombreSeancesEssai, NeufCentQuatreVingtDixNeufGardeLaValeurDeLEditeur)
{
    O.Edition.Courante = 4;
    // The list is sorted first on the lesson-number column, the case where a changed number could
    // call for a new sort; with nothing set, no sort may follow.
    O.Tri.Premiere = TypeColonneCours::ColCoursNbSeance;
    EXPECT_FALSE(ModifierNombreSeancesCours(O.Contexte, {F.Mobile}, KNombreSeancesEditeur));
    // The edit is opened and closed even though no course was set.
    EXPECT_EQ(O.Edition.Journal, (QStringList{QStringLiteral("Edition"), QStringLiteral("Fin")}));
    EXPECT_TRUE(O.Tri.Tris.empty());
}

TEST_F(NombreSeancesEssai, SeulsLesCoursMobilesNonPeresDansLesBornesSontModifies)
{
    struct
    {
        int32_t Courante, Min, Max, Nombre;
        bool Attendu;
    } cas[] = {
        {4, -1, -1, 6, true},
        {0, -1, -1, KNombreSeancesEditeur, true}, // an editor without value takes 999 as it is
        {4, 5, -1, 3, false},                     // below the minimum
        {4, -1, 10, 12, false},                   // above the maximum
        {6, -1, -1, 6, false},                    // the editor's value already
    };
    for (const auto& k : cas) {
        // The journal is emptied so that a Definir left by an earlier case can't satisfy the next
        // one.
        O.Edition.Journal.clear();
        O.Edition.Courante = k.Courante;
        O.Edition.Min = k.Min;
        O.Edition.Max = k.Max;
        EXPECT_EQ(ModifierNombreSeancesCours(O.Contexte, {F.Mobile, F.MathsA, F.EPSPere}, k.Nombre), k.Attendu)
            << k.Nombre;
        EXPECT_EQ(O.Edition.Journal.contains(QStringLiteral("Definir(%1,%2)").arg(F.Mobile).arg(k.Nombre)), k.Attendu);
        // The fixed course and the parent are never set.
        EXPECT_EQ(O.Edition.Journal.filter(QStringLiteral("Definir")).size(), k.Attendu ? 1 : 0);
    }
    // The waiting box counts the three courses.
    EXPECT_TRUE(O.Ecrans.Appels.contains(QStringLiteral("Patience(3)")));
}

TEST_F(NombreSeancesEssai, LaCommandeProposeLeNombreCommunEtDemandeLeDroit)
{
    O.Parametres.Modification = false;
    EXPECT_FALSE(CommandeNombreSeancesCours(O.Contexte));
    EXPECT_EQ(O.Dialogues.Textes.size(), 1);
    // The fake screen still holds -2, which shows that the refusal came before the input was asked
    // for.
    EXPECT_EQ(O.Ecrans.NombrePropose, -2) << "no input without the right";

    O.Parametres.Modification = true;
    O.Fiche.AjouterLesCours({F.Mobile});
    O.Ecrans.Nombre = 3;
    // The current value 13 differs from the typed 3, so the command has a real change to make and
    // answers true.
    O.Edition.Courante = 13;
    EXPECT_TRUE(CommandeNombreSeancesCours(O.Contexte));
    EXPECT_EQ(O.Ecrans.NombrePropose, int32_t(F.Base->XiCours()->Get(F.Mobile).NombreSemaines));
    EXPECT_TRUE(O.Ecrans.Appels.contains(QStringLiteral("ReafficherSelection")));
}

} // namespace
} // namespace orv
