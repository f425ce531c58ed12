#include "core/serialisation/SXFactoryGUID.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace orv;

TEST(TSXFactoryGUID, FormesDesGuids)
{
    const QRegularExpression hexa("^[0-9A-F]{32}$");
    const QRegularExpression accolades("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$");
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(hexa.match(TSXFactoryGUID::CreateGUIDHexa()).hasMatch());
        EXPECT_TRUE(accolades.match(TSXFactoryGUID::CreateGUID()).hasMatch());
    }
    EXPECT_NE(TSXFactoryGUID::CreateTGUID(), TSXFactoryGUID::CreateTGUID());
    EXPECT_EQ(TSXFactoryGUID::GUIDEnHexa(TGUID::Parse("{00112233-4455-6677-8899-AABBCCDDEEFF}")),
              "33221100554477668899AABBCCDDEEFF");
}
