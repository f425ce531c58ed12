/*
 * Checks, through a minimal derived class, that the constructor keeps the name and the inherited
 * stream method answers false.
 */
#include "core/serialisation/CompresseurZip.h"
#include "core/serialisation/Stream.h"

#include <gtest/gtest.h>

using namespace orv;

TEST(TCompresseurZip, LaBaseNAjouteRien)
{
    class TZipEssai : public TCompresseurZip
    {
    public:
        using TCompresseurZip::TCompresseurZip;
        // Pure in the base, so it must be defined before an object can exist.
        bool AjouterFichier(const QString&, bool) override { return false; }
    };
    TZipEssai z("archive.zip");
    EXPECT_EQ(z.NomFichierZip(), "archive.zip");
    TMemoryStream m;
    EXPECT_FALSE(z.AjouterFichierDepuisStream("a.txt", &m, false));
}
