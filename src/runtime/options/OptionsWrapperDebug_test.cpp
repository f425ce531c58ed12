/*
 * Checks the debug option set against a temporary options folder: the start values
 * InitialiserOptionsDebug gives for each value of its argument, a file that names a single switch,
 * and the option list and file that the wrapper itself produces. The options folder, the
 * unattended mode and the record behind OptionsDebug() are shared by the whole process, so the
 * fixture redirects the first two before each test and puts all three back afterwards.
 */
#include "runtime/options/OptionsWrapperDebug.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

class OptionsWrapperDebugTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp skips the test body, but TearDown still runs, so the shared
        // settings are put back either way.
        ASSERT_TRUE(FDossier.isValid());
        DefinirRepertoireOptions(FDossier.path());
        DefinirExecutionSansSurveillance(true);
    }
    void TearDown() override
    {
        DefinirRepertoireOptions(QString());
        DefinirExecutionSansSurveillance(std::nullopt);
        OptionsDebug() = TypeOptionsDebug();
    }

    QTemporaryDir FDossier;
};

TEST_F(OptionsWrapperDebugTest, SansFichierValeursDeDepart)
{
    InitialiserOptionsDebug(false);
    EXPECT_EQ(OptionsDebug(), TypeOptionsDebug());

    // The record is not reset between the two calls, so the second one must itself replace the
    // values left by the first.
    InitialiserOptionsDebug(true);
    const TypeOptionsDebug& o = OptionsDebug();
    EXPECT_TRUE(o.NumeroCoursDansColonne && o.NumeroCoursDansBloc && o.NumeroCoursDansFicheCours);
    EXPECT_TRUE(o.AncienneGrilleVisible && o.PageDebogageServiceWeb);
    EXPECT_EQ(o.LimiteNbMessagesNouveauCalculateur, 2);
    EXPECT_FALSE(o.SauvegardeEnMinutes || o.NumeroMemoCours || o.AvecDemandeReservation
                 || o.GrillesHebdoSelectionnentGabaritsCustom);
}

TEST_F(OptionsWrapperDebugTest, UnFichierNeChangeQueLesInterrupteursQuIlNomme)
{
    QFile f(FDossier.filePath(QStringLiteral("Options OV Debug.xml")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The start value of this switch is true after InitialiserOptionsDebug(true), so a false can
    // only come from the file.
    f.write(R"(<?xml version="1.0"?><Options><Boolean nom="NumeroCoursDansBloc" val="0"/></Options>)");
    // QFile buffers its writes; closing puts the text on disk before the options are read.
    f.close();

    InitialiserOptionsDebug(true);
    // Comparing the whole record, rather than the one switch, also catches a field that the file
    // did not name but that changed.
    TypeOptionsDebug attendu = TypeOptionsDebug::Developpeur();
    attendu.NumeroCoursDansBloc = false;
    EXPECT_EQ(OptionsDebug(), attendu);
}

TEST_F(OptionsWrapperDebugTest, OptionsEtFichierEcrit)
{
    TOptionsWrapperDebug w;
    EXPECT_EQ(QFileInfo(w.FichierSauvegarde()).fileName(), QStringLiteral("Options OV Debug.xml"));
    w.Initialiser();

    // Listed in the trees' name order, which is the file's order too.
    struct Cas
    {
        const char* Chemin;
        const char* Type;
        const char* Description;
    };
    const Cas cas[] = {
        {"AncienneGrilleVisible", "Boolean", "Affiche les anciennes grilles"},
        {"AvecDemandeReservation", "Boolean", "Affiche l'onglet demande de réservation en monoposte"},
        {"GrillesHebdoSelectionnentGabaritsCustom", "Boolean", "Utiliser Ctrl-Clic pour allumer les gabarits"},
        {"LimiteNbMessagesNouveauCalculateur", "Integer",
         "Limite le nb de messages (place, semaine) si l'évaluation diffère entre ancien et nouveau"},
        {"NumeroCoursDansBloc", "Boolean", "Ajoute dans chaque bloc le numéro du cours"},
        {"NumeroCoursDansColonne", "Boolean", "Active une colonne dans la liste avec le numéro du cours"},
        {"NumeroCoursDansFicheCours", "Boolean",
         "Ajoute le numéro du cours et la place du gabarit dans le titre de la fiche cours"},
        {"NumeroMemoCours", "Boolean", "Affiche le numéro article du mémo cours dans la cellule mémo avant le mémo"},
        {"PageDebogageServiceWeb", "Boolean", "Active ou désactive la page de débogage du service web sous /debug"},
        {"SauvegardeEnMinutes", "Boolean",
         "Remplace les heures par des minutes dans les fréquences des sauvegardes (monoposte et serveur)"},
    };
    // This must be fatal: the loop uses i as an index into cas, and a longer option list would
    // read past its end.
    ASSERT_EQ(w.NbOptions(), int(std::size(cas)));
    for (int i = 0; i < w.NbOptions(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w.CheminOption(i), QString::fromUtf8(cas[i].Chemin));
        EXPECT_EQ(w.TypeOption(i), QString::fromUtf8(cas[i].Type));
        EXPECT_EQ(w.DescriptionOption(i), QString::fromUtf8(cas[i].Description));
        EXPECT_TRUE(w.EstValeurParDefaut(i));
    }

    ASSERT_TRUE(w.ToFile());
    QFile f(w.FichierSauvegarde());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray contenu = f.readAll();
    // Every option still has its default here, so this also shows that default values are written
    // to the file, with false as "0".
    EXPECT_TRUE(contenu.contains(R"(<Boolean nom="NumeroCoursDansBloc" val="0"/>)")) << contenu.toStdString();
    EXPECT_TRUE(contenu.contains("<Options>"));
}

} // namespace
