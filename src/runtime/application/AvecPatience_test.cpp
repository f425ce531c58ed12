#include "runtime/application/AvecPatience.h"

#include "runtime/testing/ApplicationEssai.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace orv {
namespace {

// The program's box is shown around the work and hidden after it, even when the work raises;
// without a box the work runs alone.
TEST(AvecPatience, LaBoiteEntoureLeTravailEtTombeAvecLui)
{
    test::TFauxDialogues dialogues;
    const TAvecPatience patience = AvecPatienceDes(dialogues);
    QStringList pendant;
    ExecuterSousPatience(patience, QStringLiteral("Tri en cours"), [&] { pendant = dialogues.Traces; });
    EXPECT_EQ(pendant, (QStringList{QStringLiteral("Tri en cours"), QString(), QStringLiteral("<afficher>")}));
    EXPECT_EQ(dialogues.Traces.last(), QStringLiteral("<masquer>"));

    dialogues.Traces.clear();
    EXPECT_THROW(
        ExecuterSousPatience(patience, QStringLiteral("Vérification"), [] { throw std::runtime_error("panne"); }),
        std::runtime_error);
    EXPECT_EQ(dialogues.Traces.last(), QStringLiteral("<masquer>")) << "not left up over a work that raised";

    dialogues.Traces.clear();
    int travaux = 0;
    ExecuterSousPatience(TAvecPatience(), QStringLiteral("Tri en cours"), [&] { ++travaux; });
    EXPECT_EQ(travaux, 1);
    EXPECT_TRUE(dialogues.Traces.isEmpty()) << "no box handed in, none shown";
}

} // namespace
} // namespace orv
