// The access mode around successive connections: each connection sets it from its kind and
// announces it; the hook before the next connection puts back the mode it replaced.

#include "users/ecrans/CrochetsConnexionModeAcces.h"
#include "users/parametres/EtatSession.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

class CrochetsConnexion : public ::testing::Test
{
protected:
    void SetUp() override { ReinitialiserEtatSession(); }
    void TearDown() override { ReinitialiserEtatSession(); }
};

TEST_F(CrochetsConnexion, ModeDAccesSuccessif)
{
    DefinirModeAcces(ModeAccesModification);
    int annonces = 0;
    TCrochetsConnexion c = CrochetsConnexionModeAcces([&] { ++annonces; });

    // A consultation connection after a modification one, then a reconnection for modification.
    const struct { bool Modification; uint8_t ModeAvant, ModeApres; } etapes[] = {
        {false, ModeAccesModification, ModeAccesConsultation},
        {true, ModeAccesModification, ModeAccesModification},
        {false, ModeAccesModification, ModeAccesConsultation},
    };
    int n = 0;
    for (const auto& e : etapes) {
        c.AvantConnexion();
        EXPECT_EQ(ModeAcces(), e.ModeAvant) << n;
        c.ApresConnexion(e.Modification);
        EXPECT_EQ(ModeAcces(), e.ModeApres) << n;
        EXPECT_EQ(annonces, ++n);
    }
    // The mode replaced by the last connection (modification) comes back before the next one.
    c.AvantConnexion();
    EXPECT_EQ(ModeAcces(), ModeAccesModification);

    // Without a listener the mode is still set.
    TCrochetsConnexion muets = CrochetsConnexionModeAcces({});
    muets.ApresConnexion(false);
    EXPECT_EQ(ModeAcces(), ModeAccesConsultation);
}

} // namespace
} // namespace orv
