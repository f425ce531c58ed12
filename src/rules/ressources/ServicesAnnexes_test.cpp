#include "rules/ressources/ServicesAnnexes.h"

#include "values/testing/OutilsTypesEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// The obsolete half-board block is 20 bytes: the value written after it reads right; a stream
// with fewer bytes left answers false at its end, nothing read.
TEST(BlocDemiPensionObsolete, VingtOctetsIgnores)
{
    for (int octets : {20, 19, 0}) {
        test::FluxBinaire f;
        for (int i = 0; i < octets; ++i)
            f.F->WriteByte(uint8_t(0xA0 + i));
        if (octets == 20)
            f.F->WriteCardinal(1234);
        f.Rembobiner();
        EXPECT_EQ(IgnorerBlocParametresDemiPensionObsolete(f.F), octets == 20) << octets;
        if (octets == 20) {
            uint32_t suivant = 0;
            f.F->ReadCardinal(suivant);
            EXPECT_EQ(suivant, 1234u);
        }
        EXPECT_EQ(f.Flux.GetPosition(), f.Flux.GetSize()) << octets;
    }
}

} // namespace
} // namespace orv
