// The developer option files at start-up: the libraries' file decides whether the program's
// debug switches start from their developer values and whether the course grids' file is read
// at all; the common options' file is read in either case.

#include "app/demarrage/OptionsDeveloppeurDemarrage.h"

#include "display/parametres/OptionsCommunProduits.h"
#include "printing/rapport/OptionsWrapperImpressionOV.h"
#include "runtime/application/CmdLine.h"
#include "runtime/application/OptionsLibrairies.h"
#include "runtime/options/OptionsWrapper.h"
#include "runtime/options/OptionsWrapperDebug.h"
#include "screens/planning/grille/OptionsGrilleDebug.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Points the options folder at a temporary one, so that a test reads just the files it writes
// itself. The options are shared by the whole process, hence the reset both before and after each
// test.
class OptionsDeveloppeurDemarrage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDossier.isValid());
        Reinitialiser();
        DefinirRepertoireOptions(FDossier.path());
        DefinirExecutionSansSurveillance(true);
    }
    void TearDown() override
    {
        Reinitialiser();
        DefinirRepertoireOptions(QString());
        DefinirExecutionSansSurveillance(std::nullopt);
    }
    // Also called at each turn of the loops, since values loaded in one turn would otherwise still
    // be there in the next. The command line is emptied too, which drops a "-TestsAutomatiques"
    // set earlier.
    static void Reinitialiser()
    {
        ReinitialiserOptionsLibrairies();
        OptionsDebug() = TypeOptionsDebug();
        OptionsGrilleDebug() = TypeOptionsGrilleDebug();
        OptionsCommunProduits() = {};
        OptionsImpressionOV() = TypeOptionsImpressionOV();
        TCmdLine::DefinirArguments({});
    }
    // AContenu is just the inner elements; the XML header and root are added here. Opening with
    // WriteOnly truncates, so a second call with the same name replaces the file.
    void Ecrire(const char* ANom, const QByteArray& AContenu)
    {
        QFile f(QDir(FDossier.path()).filePath(QString::fromUtf8(ANom)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"(<?xml version="1.0"?><Options>)" + AContenu + "</Options>");
    }

    QTemporaryDir FDossier;
};

TEST_F(OptionsDeveloppeurDemarrage, LeDebugDesLibrairiesDecideDesOptionsQuiLeSuivent)
{
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        Reinitialiser();
        // Booleans are stored as "-1" for true and "0" for false.
        Ecrire("Options Librairies.xml", QByteArray(R"(<Boolean nom="debug" val=")") + (debug ? "-1" : "0") + R"("/>)");
        Ecrire("Options OV Debug.xml", R"(<Boolean nom="SauvegardeEnMinutes" val="-1"/>)");
        Ecrire("Options Grille OV Debug.xml", R"(<Boolean nom="AACouleurDebugActif" val="-1"/>)");
        Ecrire("Options CommunProduits.xml", R"(<Proprietes nom="SMS"><Boolean nom="Envoyer" val="0"/></Proprietes>)");

        ChargerOptionsDeveloppeur();

        EXPECT_EQ(OptionsLibrairies().debug, debug);
        // The file is applied over the starting values: SauvegardeEnMinutes ends true in both
        // turns, while the other switches come from Developpeur() or from the plain defaults.
        TypeOptionsDebug attendu = debug ? TypeOptionsDebug::Developpeur() : TypeOptionsDebug();
        attendu.SauvegardeEnMinutes = true;
        EXPECT_EQ(OptionsDebug(), attendu);
        // The grids' colours are a developer's alone: their file counts only in debug.
        EXPECT_EQ(OptionsGrilleDebug().AACouleurDebugActif, debug);
        EXPECT_FALSE(OptionsCommunProduits().SMS.Envoyer);
    }
}

TEST_F(OptionsDeveloppeurDemarrage, SansFichierLesValeursDeDepart)
{
    // Changed beforehand to show that the load puts the switches back to their starting values
    // even when there is no file.
    OptionsDebug().NumeroMemoCours = true;
    ChargerOptionsDeveloppeur();
    EXPECT_FALSE(OptionsLibrairies().debug);
    EXPECT_EQ(OptionsDebug(), TypeOptionsDebug());
    EXPECT_EQ(OptionsGrilleDebug(), TypeOptionsGrilleDebug());
    EXPECT_TRUE(OptionsCommunProduits().SMS.Envoyer);
}

TEST_F(OptionsDeveloppeurDemarrage, LesOptionsDImpressionSaufEnTestsAutomatiques)
{
    // Written once for both turns, so the command line alone makes the difference: TraceCadre is
    // true in the first turn and false in the second.
    Ecrire("Options OV Impression.xml", R"(<Boolean nom="TraceCadre" val="-1"/>)");
    for (const bool automatiques : {false, true}) {
        SCOPED_TRACE(automatiques);
        Reinitialiser();
        if (automatiques)
            TCmdLine::DefinirArguments({QStringLiteral("orvanel"), QStringLiteral("-TestsAutomatiques")});
        ChargerOptionsDeveloppeur();
        EXPECT_EQ(OptionsImpressionOV().TraceCadre, !automatiques);
        // Not named in the file, so it stays off in both turns.
        EXPECT_FALSE(OptionsImpressionOV().ReinitialisationParametres);
    }
}

} // namespace
