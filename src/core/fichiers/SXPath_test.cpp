#include "core/fichiers/SXPath.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace orv;

TEST(SXPath, Make)
{
    struct Cas
    {
        QString dossier, nom, attendu;
    };
    const std::vector<Cas> cas = {
        {"/data", "base.orv", "/data/base.orv"},
        {"/data/", "base.orv", "/data/base.orv"},
        {"/data", "/autre/x.orv", "/autre/x.orv"},
        {"/data", "D:\\x.orv", "D:\\x.orv"},
        {"/data", "\\\\serveur\\partage\\x.orv", "\\\\serveur\\partage\\x.orv"},
        {"", "base.orv", "base.orv"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TPath::Make(c.dossier, c.nom), c.attendu) << c.nom.toStdString();
    EXPECT_EQ(TPath::Make("sous", "x.orv", true), QDir::currentPath() + "/sous/x.orv");
}

TEST(SXPath, CheminComplet)
{
    EXPECT_EQ(TPath::GetFullPath("/a/b/../c/./d.orv"), "/a/c/d.orv");
    EXPECT_EQ(TPath::GetFullPath("x.orv"), QDir::currentPath() + "/x.orv");
    EXPECT_TRUE(TPath::Exists(QDir::tempPath()));
    EXPECT_FALSE(TPath::Exists(QString()));
}

TEST(SXPath, VariablesDEnvironnement)
{
    qputenv("ORV_TEST_DOSSIER", "/srv/orv");
    qunsetenv("ORV_TEST_ABSENTE");
    EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement("%ORV_TEST_DOSSIER%/bases/%ORV_TEST_ABSENTE%/x"),
              "/srv/orv/bases/%ORV_TEST_ABSENTE%/x");
    EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement("100% sûr"), "100% sûr");
}
