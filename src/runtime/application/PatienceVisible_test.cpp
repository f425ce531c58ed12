#include "runtime/application/PatienceVisible.h"
#include "runtime/application/ProceduresAttente.h"

#include "runtime/testing/ApplicationEssai.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace orv {
namespace {

// The box is up for the life of the object and hidden when it goes, also over a work that raised;
// no box, nothing to show.
TEST(PatienceVisible, LaBoiteVitAutantQueLObjet)
{
    test::TFauxDialogues dialogues;
    {
        const TPatienceVisible patience(dialogues.CreerFichePatience(QStringLiteral("Suppression"), QString(), false,
                                                                     false, true));
        EXPECT_EQ(dialogues.Traces.last(), QStringLiteral("<afficher>"));
    }
    EXPECT_EQ(dialogues.Traces.last(), QStringLiteral("<masquer>"));

    dialogues.Traces.clear();
    const auto travail = [&] {
        const TPatienceVisible patience(dialogues.CreerFichePatience(QStringLiteral("Placement"), QString(), false,
                                                                     false, true));
        throw std::runtime_error("panne");
    };
    EXPECT_THROW(travail(), std::runtime_error);
    EXPECT_EQ(dialogues.Traces.last(), QStringLiteral("<masquer>")) << "not left up over a work that raised";

    dialogues.Traces.clear();
    { const TPatienceVisible sans(nullptr); }
    EXPECT_TRUE(dialogues.Traces.isEmpty());
}

// A calculation is busy while it runs, behind the waiting handed in or else the procedure in place,
// and free again after, also when it raised: a later refresh may start it again.
TEST(PatienceVisible, LeCalculSeLibereMemeQuandIlLeve)
{
    ReinitialiserProceduresAttente();
    bool enCours = false;
    bool pendant = false;
    int attentes = 0;
    const std::function<void(const TTravailProgression&)> attente = [&](const TTravailProgression& ATravail) {
        ++attentes;
        ATravail(nullptr);
    };
    ExecuterCalculAvecProgression(attente, [&](IProgression*) { pendant = enCours; }, enCours);
    EXPECT_TRUE(pendant);
    EXPECT_FALSE(enCours);
    EXPECT_EQ(attentes, 1);

    pendant = false;
    ExecuterCalculAvecProgression({}, [&](IProgression*) { pendant = enCours; }, enCours);
    EXPECT_TRUE(pendant) << "without a waiting handed in, the procedure in place runs it";
    EXPECT_EQ(attentes, 1);

    EXPECT_THROW(ExecuterCalculAvecProgression(
                     attente, [](IProgression*) { throw std::runtime_error("panne"); }, enCours),
                 std::runtime_error);
    EXPECT_FALSE(enCours) << "a calculation that raised must not stay busy";
    ReinitialiserProceduresAttente();
}

} // namespace
} // namespace orv
