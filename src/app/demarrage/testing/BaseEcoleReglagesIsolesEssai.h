#pragma once
// The fixture of the program tests that open the base of school size and count what its opening
// writes: the base's path, and the machine and user settings in a temporary folder of the test's
// own (given back to the defaults at the end), so that a count of settings writes starts from a
// machine that has none and no test sees another's.

#include "business/testing/BaseEcoleEssai.h"
#include "platform/system/MagasinReglages.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv::test {

class TBaseEcoleReglagesIsoles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Source = CheminBaseEcole();
        ASSERT_FALSE(Source.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
        ASSERT_TRUE(QFile::exists(Source)) << Source.toStdString() << ": build orv_base_ecole_fichier";
        TMagasinReglages::DefinirRacines(FReglages.filePath("machine"), FReglages.filePath("user"));
    }
    void TearDown() override { TMagasinReglages::DefinirRacines(QString(), QString()); }

    QString Source;

private:
    QTemporaryDir FReglages;
};

} // namespace orv::test
