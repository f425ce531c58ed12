/*
 * Runs the library option set through its whole cycle in a temporary folder: the complete option
 * list with types, default texts and descriptions, a change saved and read back, and a file with
 * bad entries. The wrapper works on the process-wide record returned by OptionsLibrairies().
 * Initialiser takes up the record's current values, Valider confirms edits before the record is
 * checked, and ToFile and FromFile exchange values with the XML file.
 */
#include "runtime/options/OptionsWrapperLibrairies.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <iterator>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The record, the options folder and the unattended mode are process-wide: each test starts
// from the start values and puts them back.
class OptionsWrapperLibrairiesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDossier.isValid());
        ReinitialiserOptionsLibrairies();
        DefinirRepertoireOptions(FDossier.path());
        DefinirExecutionSansSurveillance(true);
    }
    void TearDown() override
    {
        ReinitialiserOptionsLibrairies();
        DefinirRepertoireOptions(QString());
        DefinirExecutionSansSurveillance(std::nullopt);
    }

    // Returns void because the ASSERT macros leave the enclosing function with a plain return. The
    // local QFile closes on return, so the content is on disk before the caller reads it.
    void EcrireFichier(const QByteArray& AContenu)
    {
        QFile f(FDossier.filePath(QStringLiteral("Options Librairies.xml")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(AContenu);
    }

    QTemporaryDir FDossier;
};

// Every option of the record, in the window's order (the trees' name order, case ignored).
TEST_F(OptionsWrapperLibrairiesTest, ChaqueOptionAvecSonTypeSonDefautEtSaDescription)
{
    TOptionsWrapperLibrairies w;
    EXPECT_EQ(w.NomOptions(), QStringLiteral("Options Librairies"));
    EXPECT_EQ(QFileInfo(w.FichierSauvegarde()).fileName(), QStringLiteral("Options Librairies.xml"));
    w.Initialiser();
    struct Cas
    {
        const char* Chemin;
        const char* Type;
        const char* Defaut;
        const char* Description;
    };
    // Ignoring case matters within "xi": IgnoreCheckCurrent stands between decalagenumeros and
    // verifindexes, whereas a case-sensitive order would put it first.
    const Cas cas[] = {
        {"assertions.asm_int_3", "TypeOptionAssert", "cAssertStd", "point d'arrêt automatique sur assertion fausse"},
        {"debug", "Boolean", "FALSE", "active le mode de debug (accès aux menus + infos détaillées)"},
        {"netbase.affichageTrace", "Boolean", "FALSE", "Affichage du compte rendu de la lecture et écriture"},
        {"reseau.TaillePaquetsFlux", "Cardinal", "64", "Taille des \"paquets\" lors de l'envoi de flux (en Ko)"},
        {"reseau.TraceChargementBase", "Cardinal", "0", "Trace des temps de transfert de flux"},
        {"resultatbase.profondeurpileappels", "Integer", "-1",
         "Profondeur pile d'appels (-1 pour tracer la pile complète)"},
        {"resultatbase.tracer", "Boolean", "FALSE",
         "trace dans le journal d'évènements de debug la levée d'un résultat de base"},
        {"resultatbase.tracerpileappel", "Boolean", "FALSE", "trace aussi la pile d'appels"},
        {"serveurhttp.desactiverfiltrefichiers", "Boolean", "FALSE", "Désactiver le filtrage des fichiers Http"},
        {"trace.actif", "Boolean", "FALSE", "activation des traces"},
        {"xi.debugxi", "Boolean", "FALSE", "debug des xi"},
        {"xi.decalagenumeros", "Boolean", "FALSE", "décalage numéros articles des xi (désactivez pour cacher les bugs)"},
        {"xi.IgnoreCheckCurrent", "Boolean", "TRUE", "ignore interdiction usage article \"courant\""},
        {"xi.verifindexes", "Boolean", "FALSE", "vérification des indexes"},
        {"xi.verifximodifie", "Boolean", "FALSE", "vérification de non validation"},
    };
    // Fatal, because the loop indexes cas by option number. An option added to the record needs a
    // row here, at its sorted place.
    ASSERT_EQ(w.NbOptions(), int(std::size(cas)));
    for (int i = 0; i < w.NbOptions(); ++i) {
        SCOPED_TRACE(cas[i].Chemin);
        EXPECT_EQ(w.CheminOption(i), QString::fromUtf8(cas[i].Chemin));
        EXPECT_EQ(w.TypeOption(i), QString::fromUtf8(cas[i].Type));
        EXPECT_EQ(w.TexteValeurOption(i), QString::fromUtf8(cas[i].Defaut));
        EXPECT_EQ(w.DescriptionOption(i), QString::fromUtf8(cas[i].Description));
        // Holds because SetUp has just reset the record, so the current values equal those of the
        // new record used as defaults.
        EXPECT_TRUE(w.EstValeurParDefaut(i));
    }
}

// A value changed reaches the record, goes into the file, is reset, and comes back from the file.
TEST_F(OptionsWrapperLibrairiesTest, ValeurModifieeSauveeRemiseParDefautPuisRelue)
{
    TOptionsWrapperLibrairies w;
    w.Initialiser();
    // The option is found by its path, so the test does not depend on its position in the list. -1
    // means not found and stops the test before it is used as an index.
    int affichage = -1;
    for (int i = 0; i < w.NbOptions(); ++i)
        if (w.CheminOption(i) == QLatin1String("netbase.affichageTrace"))
            affichage = i;
    ASSERT_GE(affichage, 0);
    // For this Boolean the edit turns FALSE into TRUE, which the checks that follow rely on.
    ASSERT_TRUE(w.EditerOptionNumero(affichage, nullptr));
    EXPECT_FALSE(w.EstValeurParDefaut(affichage));
    w.Valider();
    EXPECT_TRUE(OptionsLibrairies().netbase.affichageTrace);
    // This writes to the record behind the wrapper's back. The Initialiser that follows makes the
    // wrapper take up 256 before it saves.
    OptionsLibrairies().reseau.TaillePaquetsFlux = 256;
    w.Initialiser();
    ASSERT_TRUE(w.ToFile());

    ASSERT_TRUE(w.AffecterValeurParDefautAOptionNumero(affichage));
    w.Valider();
    EXPECT_FALSE(OptionsLibrairies().netbase.affichageTrace);
    // Puts the packet size back to 64 as well, so the 256 expected below can come only from the
    // file.
    ReinitialiserOptionsLibrairies();

    TOptionsWrapperLibrairies relu;
    QStringList anomalies;
    // Reading the file fills the record directly: no Valider is needed before the checks.
    ASSERT_TRUE(relu.FromFile(&anomalies));
    EXPECT_TRUE(anomalies.isEmpty()) << anomalies.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(OptionsLibrairies().netbase.affichageTrace);
    EXPECT_EQ(OptionsLibrairies().reseau.TaillePaquetsFlux, 256u);
    // TRUE is the default of this option and was not edited, so it must survive the round trip
    // unchanged.
    EXPECT_TRUE(OptionsLibrairies().xi.IgnoreCheckCurrent);

    ASSERT_TRUE(relu.DeleteFile());
    EXPECT_FALSE(QFileInfo::exists(relu.FichierSauvegarde()));
}

// An unknown path and a malformed value are skipped; the other options are read; the file stays.
TEST_F(OptionsWrapperLibrairiesTest, FichierAvecCheminInconnuEtValeurIllisibleLuPourLeReste)
{
    // Two entries are wrong: "inconnue" matches no option and "beaucoup" is not a number. The rest
    // is valid, including the enumeration, which is given as an Integer element holding its
    // ordinal.
    EcrireFichier(R"(<?xml version="1.0"?>
<Options>
 <Boolean nom="debug" val="-1"/>
 <Boolean nom="inconnue" val="-1"/>
 <Proprietes nom="reseau">
  <Cardinal nom="TaillePaquetsFlux" val="beaucoup"/>
  <Cardinal nom="TraceChargementBase" val="3"/>
 </Proprietes>
 <Proprietes nom="assertions">
  <Integer nom="asm_int_3" val="2"/>
 </Proprietes>
</Options>
)");
    TOptionsWrapperLibrairies w;
    QStringList anomalies;
    // Bad entries do not make the read fail; they are reported through the list, one anomaly for
    // each of the two.
    EXPECT_TRUE(w.FromFile(&anomalies));
    EXPECT_EQ(anomalies.size(), 2) << anomalies.join(QLatin1Char('\n')).toStdString();
    const TypeOptionsLibrairies& o = OptionsLibrairies();
    EXPECT_TRUE(o.debug);
    // The unreadable value leaves the default of 64, while the next entry of the same section is
    // still read as 3.
    EXPECT_EQ(o.reseau.TaillePaquetsFlux, 64u);
    EXPECT_EQ(o.reseau.TraceChargementBase, 3u);
    // Ordinal 2 is the third name of the enumeration.
    EXPECT_EQ(o.assertions.asm_int_3, TypeOptionAssert::cAssertDialogue);
    EXPECT_TRUE(QFileInfo::exists(w.FichierSauvegarde())) << "a file with bad entries is kept";
}

} // namespace
