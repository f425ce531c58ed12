#include "core/serialisation/Stream.h"

#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <limits>

using namespace orv;

TEST(TMemoryStream, EcritureLectureEtPositions)
{
    TMemoryStream m;
    EXPECT_EQ(m.Write("abcdef", 6), 6);
    EXPECT_EQ(m.GetPosition(), 6);
    EXPECT_EQ(m.Seek(-4, TSeekOrigin::soEnd), 2);
    char b[8] = {};
    EXPECT_EQ(m.Read(b, 8), 4); // short read at the end answers what moved
    EXPECT_EQ(QByteArray(b, 4), "cdef");
    EXPECT_EQ(m.Seek(-1, TSeekOrigin::soBeginning), -1);
    EXPECT_EQ(m.GetPosition(), 6) << "a refused seek keeps the position";
    EXPECT_EQ(m.TailleRestante(), 0);
}

TEST(TMemoryStream, EcritureAuDelaDeLaFinRemplitDeZeros)
{
    TMemoryStream m;
    m.Write("ab", 2);
    m.SetPosition(5);
    m.Write("z", 1);
    EXPECT_EQ(m.Donnees(), QByteArray("ab\0\0\0z", 6));
    m.SetSize(3);
    EXPECT_EQ(m.GetPosition(), 3) << "shrinking below the position pulls it back";
}

TEST(TStream, CopyFromSansCompteCopieToutDepuisLeDebut)
{
    TMemoryStream source(QByteArray("0123456789"));
    source.SetPosition(7);
    TMemoryStream cible;
    EXPECT_EQ(cible.CopyFrom(source, 0), 10);
    EXPECT_EQ(cible.Donnees(), "0123456789");
    source.SetPosition(2);
    TMemoryStream partiel;
    EXPECT_EQ(partiel.CopyFrom(source, 3), 3);
    EXPECT_EQ(partiel.Donnees(), "234");
}

TEST(TFileStream, CreationOuvertureEtErreurs)
{
    QTemporaryDir dir;
    const QString nom = dir.filePath("f.bin");
    EXPECT_THROW(TFileStream(nom, fmOpenRead), EFOpenError) << "opening never creates";
    {
        TFileStream f(nom, fmCreate);
        EXPECT_EQ(f.Write("xyz", 3), 3);
    }
    TFileStream f(nom, fmOpenRead);
    EXPECT_EQ(f.GetSize(), 3);
    EXPECT_EQ(f.LireTout(), "xyz");
    EXPECT_EQ(f.Write("a", 1), 0) << "a read-only file accepts no byte";
    EXPECT_THROW(TFileStream(dir.filePath("absent/x.bin"), fmCreate), EFCreateError);
}

