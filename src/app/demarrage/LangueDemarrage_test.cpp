// The language module fetched at start-up: a user who cancels the fetch keeps the language the
// program has, and no module is written.

#include "app/demarrage/LangueDemarrage.h"

#include "runtime/traduction/ChangementDeLangue.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Gives each test its own temporary program folder, where Config.lng names fr.lng as the default
// module and sets an update address. The module itself is absent, so loading it has to go through
// the fetch.
class LangueDemarrage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDossier.isValid());
        QFile f(FDossier.filePath(QStringLiteral("Config.lng")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Defaut=fr.lng\r\nCheminMiseAJour=http://serveur/maj/\r\n");
        f.close();
        TChangementDeLangue::DefinirDossierProgramme(FDossier.path());
    }
    void TearDown() override { TChangementDeLangue::Reinitialiser(); }

    QTemporaryDir FDossier;
};

} // namespace

TEST_F(LangueDemarrage, UnTransfertAnnuleGardeLaLangue)
{
    // The server answers only once the fetch is abandoned, as a slow one would.
    std::atomic<int> demandes{0};
    // Runs on the worker thread, hence the atomic counter. Capturing locals by reference holds
    // because ChargerLangueDemarrage joins that thread before it returns.
    TChangementDeLangue::DefinirTransport([&](const QUrl&, const TLimitesTransfert& ALimites) -> std::optional<QByteArray> {
        ++demandes;
        while (!(ALimites.Abandon && ALimites.Abandon->load()))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return std::nullopt;
    });
    // Compared with the state after the call, so the test does not depend on whether a module was
    // loaded beforehand.
    const bool chargeAvant = ModuleDeRessourcesCharge();
    bool boiteMontree = false;
    const bool charge = ChargerLangueDemarrage(std::nullopt, [&](const std::function<bool()>& ATermine,
                                                                 std::atomic<bool>& AAbandon) {
        boiteMontree = true;
        AAbandon = true;
        // Unlike the program's dialog, which leaves its loop as soon as it is cancelled, this
        // keeps polling, so the test also requires the worker to end once abandoned.
        while (!ATermine())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    EXPECT_TRUE(boiteMontree);
    EXPECT_FALSE(charge);
    EXPECT_GE(demandes.load(), 1);
    EXPECT_EQ(ModuleDeRessourcesCharge(), chargeAvant);
    EXPECT_FALSE(QFile::exists(FDossier.filePath(QStringLiteral("fr.lng"))));
}

// With no CheminMiseAJour line the address is empty, so the fetch branch is skipped: the callback
// is not called, boiteMontree stays false, and loading the absent fr.lng directly gives the false
// result.
TEST_F(LangueDemarrage, SansAdresseNiModuleRienNEstCharge)
{
    QFile f(FDossier.filePath(QStringLiteral("Config.lng")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("Defaut=fr.lng\r\n");
    f.close();
    TChangementDeLangue::DefinirDossierProgramme(FDossier.path());
    bool boiteMontree = false;
    EXPECT_FALSE(ChargerLangueDemarrage(std::nullopt, [&](const std::function<bool()>&, std::atomic<bool>&) {
        boiteMontree = true;
    }));
    EXPECT_FALSE(boiteMontree);
}
