// The colour of a key repeated from an outer level: halfway between the background and the text
// that reads on it, channel by channel.

#include "presentation/cellules/CouleurRepetee.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

struct TCasCouleur
{
    const char* Nom;
    int32_t Fond;
    int32_t Attendue;
};

TEST(CouleurRepetee, AMiCheminEntreLeFondEtSonTexte)
{
    const TCasCouleur cas[] = {
        // Black text on white, white text on black: the same mid grey.
        {"fond blanc", 0xFFFFFF, 0x7F7F7F},
        {"fond noir", 0x000000, 0x7F7F7F},
        // A light yellow (black text): each channel halved on its own, no carry into the next.
        {"fond jaune clair", 0x80FFFF, 0x407F7F},
        // A dark blue (white text): each channel halfway up to 0xFF.
        {"fond bleu fonce", 0x800000, 0xBF7F7F},
    };
    for (const TCasCouleur& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(CouleurRepetee(c.Fond), c.Attendue);
    }
}

} // namespace
} // namespace orv
