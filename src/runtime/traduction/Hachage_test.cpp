/*
 * Checks digests of empty, file and memory streams, the restoring of positions, and the errors for
 * an unknown algorithm or a wrong size.
 */
#include "runtime/traduction/Hachage.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryFile>

using namespace orv;

TEST(Hachage, MD5DuFluxVide)
{
    QBuffer b;
    b.open(QIODevice::ReadOnly);
    EXPECT_EQ(OctetsEnHexa(HacherFluxMD5(b)), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
}

TEST(Hachage, FichierHacheEnEntierEtPositionGardee)
{
    // 16,385 bytes: two blocks, the last of one byte.
    QByteArray octets(16385, '\0');
    for (int i = 0; i < octets.size(); ++i)
        octets[i] = static_cast<char>(i * 7);
    QTemporaryFile f;
    ASSERT_TRUE(f.open());
    f.write(octets);
    // Both streams start away from 0, at different positions, so hashing from the current position
    // would make the digests differ. The file takes the block path and the buffer the in-place
    // one.
    f.seek(5000);

    QBuffer memoire;
    memoire.setData(octets);
    memoire.open(QIODevice::ReadOnly);
    memoire.seek(12);

    const TypeMD5 dFichier = HacherFluxMD5(f);
    const TypeMD5 dMemoire = HacherFluxMD5(memoire);
    EXPECT_TRUE(MD5Egaux(dFichier, dMemoire));
    EXPECT_EQ(f.pos(), 5000);
    EXPECT_EQ(memoire.pos(), 12);
}

TEST(Hachage, ErreursSignalees)
{
    const char a = 'a';
    EXPECT_THROW(HacherBuffer(0x1234, &a, 1, 16), Exception);
    try {
        // The algorithm is valid but gives 20 bytes, so only the size check can raise here.
        HacherBuffer(CALG_SHA1, &a, 1, 16);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("La valeur de hachage n'a pas la taille attendue"));
    }
    EXPECT_EQ(HacherBuffer(CALG_SHA_256, &a, 1, 32).size(), 32);
}
