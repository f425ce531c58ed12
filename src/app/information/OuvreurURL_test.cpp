/*
 * Checks which addresses reach the opener, by putting a recording lambda in its place so that no
 * desktop program starts.
 */
#include "app/information/OuvreurURL.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

class OuvreurURL : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HookOuvreurURL() = [this](const QUrl& AUrl) {
            FOuvertes << AUrl;
            return true;
        };
    }
    // The lambda holds this fixture's address and the hook outlives the fixture, so it must be
    // emptied before the object goes.
    void TearDown() override { HookOuvreurURL() = {}; }
    QList<QUrl> FOuvertes;
};

TEST_F(OuvreurURL, SeulsLesSchemasPermisSontOuverts)
{
    struct Cas
    {
        const char* Url;
        bool Web;
        bool WebEtMail;
    };
    const Cas cas[] = {
        {"http://exemple.fr/page", true, true},
        {"HTTPS://exemple.fr/", true, true},
        {"mailto:contact@exemple.fr", false, true},
        {"file:///etc/passwd", false, false},
        {"javascript:alert(1)", false, false},
        {"ftp://exemple.fr/setup.exe", false, false},
        {"/usr/bin/xterm", false, false},
        {"http:sans-hote", false, false},
        {"", false, false},
    };
    for (const Cas& c : cas) {
        FOuvertes.clear();
        const QUrl url(QString::fromUtf8(c.Url));
        EXPECT_EQ(OuvrirURLAutorisee(url, SchemasWeb()), c.Web) << c.Url;
        EXPECT_EQ(OuvrirURLAutorisee(url, SchemasWebEtMail()), c.WebEtMail) << c.Url;
        // Both calls record into the same list: the http row gives 1 + 1 = 2, the mailto row 0 + 1
        // = 1, a refused row 0.
        EXPECT_EQ(FOuvertes.size(), int(c.Web) + int(c.WebEtMail)) << c.Url;
    }
}

} // namespace
} // namespace orv
